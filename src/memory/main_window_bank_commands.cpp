// Commands on the bank on show as a whole: clearing it, lockout and duplicate
// channels, tag layout, sorting; and the duplicate search.
#include "core/clear_bank.h"
#include "core/dialogs.h"
#include "core/tables.h"
#include "memory/bank_commands.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"

#include <QApplication>

// The search ranges are no part of the bank, so they stay.
void main_window::clear_current_bank() {
    // Any answer but Yes leaves the bank untouched.
    if (msg_box("This will clear the current bank.\r\nAre you sure?", msg_buttons::YesNo, msg_icon::Question, " ") !=
        msg_result::Yes)
        return;
    // The lambda's bank argument is ignored: clear_bank is called with no bank number.
    change_bank([](int) { clear_bank(search_range_clearing::Keep); });
    // Moves the cursor to the first cell of the cleared grid.
    grid().select(1, 1, 1, 1);
}

void main_window::clear_lockout_channels() {
    // Banks numbered past kDummyBank are left alone.
    if (current_bank > kDummyBank) return;
    change_bank([](int bank) { ::clear_lockout_channels(bank); });
}

void main_window::remove_duplicate_channels() {
    change_bank([](int bank) { ::remove_duplicate_channels(bank); });
}

void main_window::remove_leading_spaces() {
    change_bank([](int bank) { ::remove_leading_spaces(bank); });
}

void main_window::center_memory_tags() {
    change_bank([](int bank) { center_tags(bank); });
}

void main_window::sort_bank(sort_order order) {
    // The selection is read before change_bank runs and is passed into the lambda.
    const int row = grid().row(), row_sel = grid().row_sel();
    change_bank([this, row, row_sel, order](int bank) {
        // When the user declines, the bank is unchanged, so change_bank finds nothing to mark.
        if (sort_guard_edacs()) return;
        sort_selected_rows(bank, row, row_sel, order);
    });
}

bool main_window::sort_guard_edacs() {
    // With no warning due, sorting goes ahead without a question.
    if (!edacs_warning_due(current_bank)) return false;
    QApplication::beep();
    // Declining, or closing the box, counts as anything but Yes and returns true.
    return msg_box("WARNING:\r\nThis bank contains an EDACS trunk system!\r\nSorting this bank can cause "
                   "problems.\r\nDo you want to sort this bank anyway?",
                   msg_buttons::YesNo, msg_icon::Critical) != msg_result::Yes;
}

void main_window::find_duplicates(duplicate_scope scope) {
    // The grid is stored first, so the search sees edits still on show.
    store_bank();
    ::find_duplicates(scope);
}
