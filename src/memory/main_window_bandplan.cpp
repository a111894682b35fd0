// The bandplan check commands: mode and step codes of the chosen plan written
// into the table for the selected rows, the bank on show or all banks.
#include "core/settings.h"
#include "core/tables.h"
#include "memory/bandplan_auto.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "memory/table_check.h"

#include <QApplication>

namespace {
bool bank_on_show_valid() { return current_bank >= 0 && current_bank <= kDummyBank; }
}  // namespace

// From the current row down to the selection's end row, or the whole bank
// when both are the same row. A selection made upward checks nothing.
bool main_window::bandplan_check_selection() {
    const int first = grid().row(), last = grid().row_sel();
    return first == last ? bandplan_check_rows(1, chans_per_bank) : bandplan_check_rows(first, last);
}

void main_window::check_bandplan_current_bank() {
    if (!bank_on_show_valid()) return;
    store_bank();
    if (bandplan_check_selection()) mark_modified();
    redraw_bank();
    grid().show();
}

void main_window::check_bandplan_all_banks() {
    if (!bank_on_show_valid()) return;
    store_bank();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (bandplan_check_all()) table_modified = 1;
    QApplication::restoreOverrideCursor();
    redraw_bank();
    grid().show();
}

void main_window::check_data_in_table() {
    if (!bank_on_show_valid()) return;
    store_bank();
    check_table();
    if (setup_settings.option1 == 1 && bandplan_check_selection()) mark_modified();
    redraw_bank();
    grid().show();
}
