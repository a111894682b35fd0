// The dialogs that talk to the scanner through a port of their own: bank
// tags, priority channels, Easy Program, the general parameters and the range
// editor. Bank tags, priority channels and search ranges are kept in the
// memory file, so a dialog that changed them marks the table modified.
#include "core/tables.h"
#include "link/general_parameters_dialog.h"
#include "link/range_editor.h"
#include "memory/dialogs/bank_tags_dialog.h"
#include "memory/dialogs/priority_dialog.h"
#include "memory/main_window.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
std::vector<std::string> search_range_fields() {
    std::vector<std::string> fields;
    for (const auto& field : search_ranges) fields.insert(fields.end(), std::begin(field), std::end(field));
    return fields;
}
}  // namespace

void main_window::bank_tags_command() {
    const std::vector<std::string> before(std::begin(bank_tags), std::end(bank_tags));
    link_dialog::run<bank_tags_dialog>(this);
    if (!std::equal(before.begin(), before.end(), std::begin(bank_tags))) table_modified = 1;
    show_bank_tags("D: ");
}

void main_window::priority_channels_command() {
    const std::vector<int16_t> before(std::begin(priority_channels), std::end(priority_channels));
    link_dialog::run<priority_dialog>(this);
    if (!std::equal(before.begin(), before.end(), std::begin(priority_channels))) table_modified = 1;
}

// The general parameters and the range editor need the port the panel holds.
void main_window::other_options_command() {
    if (refused_while_vc_runs()) return;
    link_dialog::run<general_parameters_dialog>(this);
}

void main_window::range_editor_command() {
    if (refused_while_vc_runs()) return;
    const auto before = search_range_fields();
    link_dialog::run<range_editor>(this);
    if (search_range_fields() != before) table_modified = 1;
}
