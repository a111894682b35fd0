// New, Open, Save and Save As, reading a memory file into the window, the file
// name box, the reopening of the last file and the automatic backup.
#include "core/dialogs.h"
#include "core/memfile.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "import/jorvel/jorvel_file.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "memory/table_check.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>

// Paths are the file system's own UTF-8, not text of the files' code page.
std::string main_window::file_name() const { return controls_.file_name_box->text().toStdString(); }
void main_window::set_file_name(const std::string& name) { controls_.file_name_box->setText(QString::fromStdString(name)); }

namespace {
bool starts_untitled(const std::string& name) { return name.rfind("Untitled", 0) == 0; }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

bool main_window::may_clear_table() {
    if (table_modified != 1) return true;
    const std::string question =
        "This will clear your table." + crlf + "If not saved, data is lost!" + crlf + "Save data?";
    switch (msg_box(question, msg_buttons::YesNoCancel, msg_icon::Critical, "Warning")) {
    // A save that did not happen keeps the table.
    case msg_result::Yes: return save_command();
    case msg_result::No: return true;
    default: return false;
    }
}

void main_window::new_command() {
    if (!may_clear_table()) return;
    select_all_cells();
    clear_selection();
    grid().show();
    grid().select(1, 1, 1, 1);

    clear_tag_combos();
    table_modified = 0;
    tags_.clear();
    for (int b = 0; b <= kSearchMirrorBank; ++b) {
        for (int r = 0; r <= 100; ++r) {
            mem_table[kColNumber][r][b] = "";
            mem_table[kColFreq][r][b] = "0";
            for (int c = kColTag; c <= kColComment; ++c) mem_table[c][r][b] = " ";
        }
    }
    for (int b = 0; b <= 9; ++b) {
        trunk_type[b] = "0";
        for (auto& field : id_table)
            for (int id = 0; id <= 99; ++id) field[id][b].clear();
        for (int s = 0; s <= 10; ++s) trunk_settings[s][b].clear();
        for (auto& col : trunk_maps)
            for (auto& row : col) row[b].clear();
        for (int l = 0; l <= 9; ++l) id_list_tags[l][b].clear();
    }
    for (int f = 0; f <= 4; ++f)
        for (std::string& range : search_ranges[f]) range.clear();
    last_read_single_bank = 0;
    set_file_name("Untitled");

    if (setup_settings.cleartag == 1) {
        for (int b = 0; b < 10; ++b) bank_tags[b] = "Bank " + std::to_string(b + 1);
        bank_tags[10] = "Dummy";
        bank_tags[11] = "Search";
        show_bank_tags();
        // After New the tabs carry the tags alone, without their numbers.
        for (int b = 0; b < 10; ++b) set_tab_caption(b, bank_tags[b]);
    }
    show_empty_status();
    for (int b = 0; b <= 9; ++b) {
        scan_banks[b] = 0;
        search_banks[b] = 0;
        priority_channels[b] = static_cast<int16_t>(b * 100 + 1);
    }
}

void main_window::open_command() {
    if (!may_clear_table()) return;
    file_dialog_request request;
    request.kind = file_dialog_request::Open;
    request.title = "Open";
    request.filter = "TOLVEN/250 Data Files|*.mem|All Files|*.*";
    request.folder = opendir;
    const std::string path = file_dialog(request);
    if (path.empty()) return;
    if (!contains(path, ".R3C") && !contains(path, ".MEM") && !contains(path, ".mem")) return;
    load_memfile(path);
}

// A failed write says where and why, and leaves the file name and the
// modified mark as they were.
bool main_window::write_memory(const std::string& path, const std::string& old_name) {
    if (save_memfile(path)) {
        table_modified = 0;
        // Replaced knowingly through the save dialog: now a file of this program.
        if (path == jorvel_file_) jorvel_file_.clear();
        return true;
    }
    const std::string reason = last_write_error();
    set_file_name(old_name);
    msg_box(to_cp1252(QString::fromStdString("Problem in saving " + path + ": " + reason)) + crlf +
                "The data is not saved.",
            msg_buttons::Ok, msg_icon::Critical);
    return false;
}

bool main_window::save_command() {
    store_bank();
    check_table();
    const std::string current = file_name();
    std::string path = current;
    if (starts_untitled(current))
        path = ask_save_name(opendir);
    else if (current == jorvel_file_)
        path = ask_save_name(QFileInfo(QString::fromStdString(current)).absolutePath().toStdString());
    return !path.empty() && write_memory(path, current);
}

bool main_window::save_as_command() {
    store_bank();
    check_table();
    const std::string current = file_name();
    const std::string path = ask_save_name(opendir);
    return !path.empty() && write_memory(path, current);
}

std::string main_window::ask_save_name(const std::string& folder) {
    file_dialog_request request;
    request.kind = file_dialog_request::Save;
    request.title = "Save As";
    request.filter = "TOLVEN/250 data files|*.mem";
    request.folder = folder;
    std::string name = file_dialog(request);
    if (name.empty()) {
        set_file_name("Untitled");
        return "";
    }
    if (!contains(name, ".MEM") && !contains(name, ".mem")) {
        name += ".mem";
        // The dialog only asked about the name without the extension.
        if (!may_replace_file(name, "Save As")) {
            set_file_name("Untitled");
            return "";
        }
    }
    set_file_name(name);
    repaint();
    return name;
}

void main_window::clear_tag_combos() {
    controls_.tag_history_box->clear();
    for (QComboBox* box : controls_.bank_tag_history_boxes) box->clear();
}

void main_window::load_memfile(const std::string& path) {
    // The grid's edits go into the table first, where they stay when the
    // file is refused before the table is touched.
    store_bank();
    tags_.clear();
    clear_tag_combos();
    memfile_read_status result;
    {
        // Its messages may come after it wrote the table.
        const grid_behind_table reading(*this);
        result = read_memfile(
            path,
            [this](int bank, const std::string& tag) {
                std::string t = tag;
                tags_.add(t, bank);
            },
            [this] { show_bank_tags_but_dummy_tab(); });
    }
    // A table read anew holds nothing that an undo of several banks knew.
    if (result != memfile_read_status::NotCompatible) undo_.end_shared();
    if (result == memfile_read_status::Ok) {
        jorvel_file_.clear();
        set_file_name(path);
        last_read_single_bank = 0;
        redraw_bank();
        if (setup_settings.option9 == 1) fill_tag_combos();
    } else if (result == memfile_read_status::Failed) {
        set_file_name("Untitled");
        redraw_bank();
    }
}

void main_window::reopen_last_file() {
    reopen_timer_->stop();
    if (setup_settings.loadlast != 1) return;
    const auto path = read_last_file();
    if (!path || path->empty()) return;
    // The last file may be an older JORVEL file, which the native reader refuses.
    if (is_jorvel_file(*path))
        open_jorvel_file(*path);
    else
        load_memfile(*path);
}

// The backup is the user's safety net, not a save: the modified mark stays.
// A failing backup is told once in the status bar, not every minute.
void main_window::backup_tick(const QDateTime& now) {
    const auto path = backup_.minute(now);
    if (!path) return;
    store_bank();
    const bool written = save_memfile(*path);
    backup_.written();
    if (written || backup_failed_) {
        backup_failed_ = !written;
        return;
    }
    backup_failed_ = true;
    controls_.status_bar->showMessage(
        QString::fromStdString("Automatic backup failed: " + *path + ": " + last_write_error()), 60000);
}
