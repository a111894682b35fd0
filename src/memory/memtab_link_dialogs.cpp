// The dialogs that talk to the scanner through a port of their own: bank
// tags, priority channels, Easy Program, the general parameters and the range
// editor. Bank tags, priority channels and search ranges are kept in the
// memory file, so a dialog that changed them marks the table modified.
#include "core/tables.h"
#include "link/bc780set.h"
#include "link/sevent.h"
#include "memory/dialogs/banknamen.h"
#include "memory/dialogs/prio.h"
#include "memory/memtab.h"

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

void memtab::bank_tags_command() {
    const std::vector<std::string> before(std::begin(bank_tags), std::end(bank_tags));
    LinkDialog::run<banknamen>(this);
    if (!std::equal(before.begin(), before.end(), std::begin(bank_tags))) table_modified = 1;
    show_bank_tags("D: ");
}

void memtab::priority_channels_command() {
    const std::vector<int16_t> before(std::begin(priority_channels), std::end(priority_channels));
    LinkDialog::run<prio>(this);
    if (!std::equal(before.begin(), before.end(), std::begin(priority_channels))) table_modified = 1;
}

// The general parameters and the range editor need the port the panel holds.
void memtab::other_options_command() {
    if (refused_while_vc_runs()) return;
    LinkDialog::run<bc780set>(this);
}

void memtab::range_editor_command() {
    if (refused_while_vc_runs()) return;
    const auto before = search_range_fields();
    LinkDialog::run<sevent>(this);
    if (search_range_fields() != before) table_modified = 1;
}
