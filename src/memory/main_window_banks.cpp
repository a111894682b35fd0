// The bank on show: grid and table, bank switch, bank-empty status.
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "memory/bank_binding.h"
#include "memory/channel_grid.h"
#include "memory/grid_presentation.h"
#include "memory/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>

// When a table writer is still running, or a redraw is waiting on the timer, the grid shows older
// data than the table holds. The grid is redrawn from the table first, so the store writes the
// table's own values back.
void main_window::store_bank() {
    // Storing a grid that the table has moved ahead of would take back what
    // the table got: the grid shows the table anew first.
    if (grid_behind_table_ > 0 || redraw_timer_->isActive()) redraw_bank();
    ::store_bank(grid(), tags_);
    // The tag lists are refilled only after the store, and only when option9 is 1. That is the
    // same setting under which show_list_editor shows the tag history boxes.
    if (setup_settings.option9 == 1) fill_tag_combos();
}

void main_window::show_cell(int table_col, int row, int grid_col) {
    ::show_cell(grid(), tags_, table_col, row, grid_col);
}

void main_window::redraw_bank() {
    // Stopping the timer here cancels the waiting redraw, so store_bank no longer treats the grid
    // as behind the table.
    redraw_timer_->stop();  // a redraw that was waiting is done
    // The header row's height is set again on every redraw, before the cells are filled.
    grid().set_row0_height_twips(500);
    redraw_cells(grid(), tags_);
    // The empty status is computed after the cells are redrawn, so it describes the bank now on
    // show.
    show_empty_status();
}

// Status panel 1 holds the bank-empty text. That text is built as Windows-1252 bytes and converted
// here.
void main_window::show_empty_status() { panels_[1]->setText(from_cp1252(empty_status_string())); }

// The loop runs to kDummyBank inclusive, so the Dummy bank's tab and menu item are captioned too.
// Ordinary banks get a 1-based number, so bank index 0 tagged "Air" shows "1: Air". The Dummy bank
// gets dummy_prefix in front of its tag instead.
void main_window::show_bank_tags(const std::string& dummy_prefix) {
    const auto& items = controls_.view_bank_items;
    for (int b = 0; b <= kDummyBank; ++b) {
        const std::string caption =
            b < kDummyBank ? std::to_string(b + 1) + ": " + bank_tags[b] : dummy_prefix + bank_tags[b];
        set_tab_caption(b, caption);
        std::string item = bank_tags[b];
        // Leading spaces are dropped for the menu item only. A tag made only of spaces gives npos,
        // which the min turns into size(), so the whole tag is erased and the item is left empty.
        item.erase(0, std::min(item.find_first_not_of(' '), item.size()));
        // A menu caption takes "&" as its mnemonic mark.
        items[static_cast<std::size_t>(b)]->setText(from_cp1252(item).replace("&", "&&"));
    }
}

// A tab caption, like a menu caption, takes "&" as its mnemonic mark.
void main_window::set_tab_caption(int tab, const std::string& caption) {
    controls_.bank_tabs->setTabText(tab, from_cp1252(caption).replace("&", "&&"));
}

// The Dummy tab's caption is saved before show_bank_tags overwrites every caption, then put back
// afterwards.
void main_window::show_bank_tags_but_dummy_tab() {
    QTabBar* tabs = controls_.bank_tabs;
    const QString dummy = tabs->tabText(kDummyBank);
    show_bank_tags();
    tabs->setTabText(kDummyBank, dummy);
}

// Select All followed by clear_selection runs undo_snapshot while current_bank is still the old
// bank, so the old bank is stored and snapshotted before the grid is blanked. Setting current_bank
// before these calls would store the old grid into the new bank.
void main_window::bank_switch() {
    const controls& c = controls_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    select_all_cells();
    clear_selection();
    // A tab index beyond the Dummy tab is clamped to the Dummy bank.
    current_bank = static_cast<int16_t>(std::min(c.bank_tabs->currentIndex(), int(kDummyBank)));

    const bool dummy = current_bank == kDummyBank;
    show_bank_name(dummy ? "Dummy Bank" : "Bank " + std::to_string(current_bank + 1));
    // The Dummy help is set here and again after show_col_help, which runs in between.
    if (dummy) show_help_text(kDummyBankHelp);
    edit_mode = "Memory Manager";
    // Row headers number channels across banks: row 1 of bank index 2 shows 201, and row 100 of
    // that bank shows 300.
    for (int row = 1; row <= 100; ++row) grid().set_text_matrix(row, 0, std::to_string(row + 100 * current_bank));
    grid().select(1, 1, 1, 1);
    grid().scrollToTop();
    grid().horizontalScrollBar()->setValue(0);
    show_col_help();
    if (dummy) show_help_text(kDummyBankHelp);

    // Exactly one of the 12 View items is checked: the one for the bank now on show.
    for (int i = 0; i <= 11; ++i) c.view_bank_items[static_cast<std::size_t>(i)]->setChecked(i == current_bank);

    // The editors are put back to the text box alone before redraw_bank fills the grid from the
    // table.
    editors_to_rest();
    redraw_bank();
    // The text box shows cell (1,1) only when the table's first frequency in this bank reads above
    // zero. An empty or "0" entry leaves the box empty.
    const std::string first = mem_table[kColFreq][1][current_bank];
    c.text_box->setText(val(first) > 0 ? from_cp1252(grid().text_matrix(1, 1)) : QString());
    // The width of 1755 twips and the 10-character limit match the frequency editor that
    // show_list_editor sets up.
    c.text_box->setFixedWidth(grid().twips_to_px(1755));
    c.text_box->setMaxLength(10);
    QApplication::restoreOverrideCursor();
    grid().select(1, 1, 1, 1);
}

// Only the tab index and the check marks change here. The index is passed as it arrives, with no
// clamping.
void main_window::view_bank_clicked(int bank) {
    controls_.bank_tabs->setCurrentIndex(bank);
    const auto& items = controls_.view_bank_items;
    for (int i = 0; i <= 11; ++i) items[static_cast<std::size_t>(i)]->setChecked(i == bank);
}

// The lists, the option frame, the length label and the tag history boxes are hidden. The
// text-and-list frame stays visible, holding just the text box.
void main_window::editors_to_rest() {
    const controls& c = controls_;
    for (QWidget* w : std::initializer_list<QWidget*>{c.step_box, c.tone_box, c.delay_box, c.tag_history_box,
                                                      c.option_frame, c.text_length})
        w->hide();
    for (QComboBox* box : c.bank_tag_history_boxes) box->hide();
    c.text_and_list_frame->show();
    c.text_box->show();
}

void main_window::mark_modified() { mark_modified({current_bank}); }

// Only banks 0 up to kDummyBank−1 count as a change. A list holding only the Dummy bank, only
// out-of-range numbers, or nothing at all leaves table_modified as it was.
void main_window::mark_modified(const std::vector<int>& banks) {
    if (std::ranges::any_of(banks, [](int bank) { return bank >= 0 && bank < kDummyBank; })) table_modified = 1;
}
