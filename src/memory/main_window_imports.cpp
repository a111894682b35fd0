// The imports that work on the whole memory or on whole banks: the bank
// import from another memory file, Advanced Data Import and the older JORVEL
// memory files.
#include "core/dialogs.h"
#include "core/memfile_sections.h"
#include "core/settings.h"
#include "core/tables.h"
#include "import/advanced/advanced_import_dialog.h"
#include "import/jorvel/jorvel_file.h"
#include "import/memimport/bank_import_dialog.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"

#include <QComboBox>
#include <QFileInfo>

namespace {
// The folder the JORVEL open dialog showed last.
std::string jorvel_folder;
}  // namespace

void main_window::import_banks_command() {
    bool copied = false;
    run_table_writer([&] { copied = bank_import_dialog::run(this); });
    // A window that copied nothing leaves nothing to save.
    if (copied) table_modified = 1;
    grid().show();
}

// What it writes reaches the grid by the redraw timer, after messages that
// may follow the write.
void main_window::advanced_import_command() {
    store_bank();
    const grid_behind_table writing(*this);
    advanced_import_dialog(this).exec();
}

void main_window::open_jorvel_command() {
    if (!may_clear_table()) return;
    file_dialog_request request;
    request.kind = file_dialog_request::Open;
    request.title = "Open";
    request.filter = "Bank Files|*.mem|All Files|*.*";
    request.folder = jorvel_folder.empty() ? opendir : jorvel_folder;
    const std::string path = file_dialog(request);
    if (path.empty()) return;
    jorvel_folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    if (names_mem_file(path)) open_jorvel_file(path);
}

// The older files are no files of this program: what they gave is unsaved.
void main_window::open_jorvel_file(const std::string& path) {
    jorvel_hooks hooks;
    hooks.before_clear = [this] {
        clear_tag_combos();
        tags_.clear();
    };
    hooks.add_tag_history = [this](int bank, const std::string& tag) {
        std::string t = tag;
        tags_.add(t, bank);
    };
    // The grid's edits go into the table first, where they stay when the
    // file is refused before the table is touched.
    store_bank();
    jorvel_read_result result;
    {
        // Its messages may come after it wrote the table.
        const grid_behind_table reading(*this);
        result = read_jorvel_file(path, hooks);
    }
    if (result.read == jorvel_read_status::Refused) return;
    // A table read anew holds nothing that an undo of several banks knew.
    undo_.end_shared();
    if (result.bank_tags_read) show_bank_tags_but_dummy_tab();
    jorvel_file_ = result.read == jorvel_read_status::Ok ? path : "";
    set_file_name(result.read == jorvel_read_status::Ok ? path : "Untitled");
    last_read_single_bank = 0;
    table_modified = 1;
    redraw_bank();
    grid().show();
    if (setup_settings.option9 == 1) fill_tag_combos();
}
