// Save and Save As, reading a memory file into the window, the file name box
// and the reopening of the last file.
#include "core/dialogs.h"
#include "core/memfile.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "memory/memgrid.h"
#include "memory/memtab.h"
#include "memory/table_check.h"
#include "ui_memtab.h"

// The name box holds Qt text, and the rest of the program uses CP1252 bytes, so both accessors
// convert.
std::string memtab::file_name() const { return to_cp1252(ui->fnaam->text()); }
void memtab::set_file_name(const std::string& name) { ui->fnaam->setText(from_cp1252(name)); }

namespace {
// This is a prefix test, so "Untitled2" also counts as untitled.
bool starts_untitled(const std::string& name) { return name.rfind("Untitled", 0) == 0; }

// table_modified is cleared only after a successful save. On failure a message is shown and the
// mark stays.
bool write_memory(const std::string& path) {
    if (save_memfile(path)) {
        table_modified = 0;
        return true;
    }
    msg_box("Problem in saving " + path + ". The data is not saved.", MsgButtons::Ok, MsgIcon::Critical);
    return false;
}
}  // namespace

bool memtab::save_command() {
    store_bank();
    check_table();
    const std::string current = file_name();
    // An untitled name asks for a path first. A cancelled dialog gives an empty path, so nothing
    // is written and false comes back.
    const std::string path = starts_untitled(current) ? ask_save_name() : current;
    return !path.empty() && write_memory(path);
}

bool memtab::save_as_command() {
    store_bank();
    check_table();
    const std::string path = ask_save_name();
    return !path.empty() && write_memory(path);
}

std::string memtab::ask_save_name() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = "Save As";
    request.filter = "TOLVEN/250 data files|*.mem";
    request.folder = opendir;
    std::string name = file_dialog(request);
    // Cancelling resets the name box to "Untitled".
    if (name.empty()) {
        set_file_name("Untitled");
        return "";
    }
    // ".mem" is added unless ".MEM" or ".mem" appears anywhere in the name. So "a.mem.bak" is kept
    // as it is, while "a.Mem" becomes "a.Mem.mem".
    if (name.find(".MEM") == std::string::npos && name.find(".mem") == std::string::npos) name += ".mem";
    set_file_name(name);
    repaint();
    return name;
}

void memtab::load_memfile(const std::string& path) {
    // The tags are cleared first and filled from the callback, one add per tag read from the file.
    tags_.clear();
    const MemfileRead result =
        read_memfile(path, [this](int bank, const std::string& tag) {
            std::string t = tag;
            tags_.add(t, bank);
        });
    if (result == MemfileRead::Ok) {
        show_bank_tags();
        set_file_name(path);
        last_read_single_bank = 0;
        redraw_bank();
        if (setup_settings.option9 == 1) fill_tag_combos();
    } else if (result == MemfileRead::Failed) {
        set_file_name("Untitled");
        redraw_bank();
    }
}

void memtab::reopen_last_file() {
    // The timer is stopped first, so the reopen runs once however the setting stands.
    Timer4->stop();
    if (setup_settings.loadlast != 1) return;
    const auto path = read_last_file();
    if (!path || path->empty()) return;
    load_memfile(*path);
}
