// Cut, copy, paste and delete of cells and lines, Select All and the one-level
// undo of each bank.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "memory/channel_grid.h"
#include "memory/grid_clipboard.h"
#include "memory/main_window.h"
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <iterator>
#include <vector>

void main_window::undo_snapshot() {
    store_bank();
    if (current_bank > kDummyBank) return;
    undo_.snapshot(current_bank);
    controls_.undo_item->setEnabled(true);
}

// The snapshot stays, so the toolbar button can restore it again; the menu
// item waits for the next snapshot. An undo shared by several banks brings
// all of them back, their tags too where the command changed them.
void main_window::undo() {
    const std::vector<std::string> tags_before(std::begin(bank_tags), std::end(bank_tags));
    const std::vector<int> restored = undo_.restore(current_bank);
    if (restored.empty()) return;
    redraw_bank();
    controls_.undo_item->setEnabled(false);
    if (!std::equal(tags_before.begin(), tags_before.end(), std::begin(bank_tags))) show_bank_tags();
    mark_modified(restored);
}

void main_window::select_all_cells() { grid().select(1, 1, chans_per_bank, grid_colcount); }

void main_window::select_lines() {
    const int r = grid().row(), r_sel = grid().row_sel();
    grid().select(r, 1, r_sel, grid_colcount);
}

void main_window::clear_selection() {
    undo_snapshot();
    blank_selection(grid());
}

void main_window::copy_cells() {
    const int r = grid().row(), c = grid().col(), r_sel = grid().row_sel(), c_sel = grid().col_sel();
    undo_snapshot();
    grid().select(r, c, r_sel, c_sel);
    const auto text = copy_text(grid());
    if (!text) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(from_cp1252(*text));
}

void main_window::cut_cells() {
    copy_cells();
    blank_selection(grid());
    mark_modified();
}

void main_window::paste_cells() {
    table_modified = 1;
    undo_snapshot();
    paste_text(grid(), clipboard_bytes(QGuiApplication::clipboard()->text()));
}

void main_window::delete_cells() {
    if (setup_settings.expert != 1 &&
        msg_box("Are you sure?", msg_buttons::YesNo, msg_icon::Question, " ") != msg_result::Yes)
        return;
    clear_selection();
    mark_modified();
}

void main_window::cut_lines() {
    select_lines();
    cut_cells();
}

void main_window::copy_lines() {
    select_lines();
    copy_cells();
}

void main_window::paste_lines() {
    select_lines();
    paste_cells();
}
