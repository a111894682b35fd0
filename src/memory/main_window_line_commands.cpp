// Line commands of the bank on show: remove, insert and clear lines, the
// channel shift, Fill Down and Fill Series, the bank-empty report.
#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/bank_commands.h"
#include "memory/channel_grid.h"
#include "memory/grid_commands.h"
#include "memory/line_commands.h"
#include "memory/main_window.h"

#include <QApplication>
#include <vector>

namespace {
// What a command can change that matters: the channels with a frequency and
// the comments. The cells of an empty channel are shown nowhere, so a command
// that only tidies them up changes nothing.
std::vector<std::string> bank_content(int bank) {
    // Each of the 101 rows (0 to 100) adds the cells before the comment column and then the
    // comment. Where the frequency reads as 0, those earlier cells go in as "", so a command that
    // only tidies an empty channel leaves the list equal. The comment always goes in as it stands.
    std::vector<std::string> cells;
    cells.reserve(101 * kMemCols);
    for (int row = 0; row <= 100; ++row) {
        const bool channel = val(mem_table[kColFreq][row][bank]) != 0;
        for (int col = 0; col < kColComment; ++col) cells.push_back(channel ? mem_table[col][row][bank] : "");
        cells.push_back(mem_table[kColComment][row][bank]);
    }
    return cells;
}

// With the expert setting at 1 the question is skipped and the answer is yes.
bool sure() {
    return setup_settings.expert == 1 ||
           msg_box("Are you sure?", msg_buttons::YesNo, msg_icon::Question, " ") == msg_result::Yes;
}
}  // namespace

// The undo snapshot is taken before the change runs, even when the change later declines. The bank
// is compared before and after, so only a real difference marks the table modified. The bank is
// redrawn either way.
void main_window::change_bank(const std::function<void(int bank)>& change) {
    undo_snapshot();
    const auto before = bank_content(current_bank);
    change(current_bank);
    if (bank_content(current_bank) != before) mark_modified();
    redraw_bank();
}

void main_window::remove_empty_lines() {
    change_bank([](int bank) { ::remove_empty_lines(bank); });
}

void main_window::insert_empty_line() {
    const int row = grid().row(), row_sel = grid().row_sel();
    change_bank([row, row_sel](int bank) {
        // A nonzero result is the row whose data would be pushed out, shown as a channel number:
        // bank 2, row 100 gives "Channel 300". Answering no returns before the insert, so the
        // content is unchanged and the table stays unmodified.
        if (const int lost = lost_row_with_data(bank, row, row_sel)) {
            const std::string text = "Channel " + std::to_string(bank * 100 + lost) +
                                     " contains data.\r\nThis data will be lost.\r\nContinue?";
            if (msg_box(text, msg_buttons::YesNo, msg_icon::Critical, "Warning") != msg_result::Yes) return;
        }
        insert_empty_lines(bank, row, row_sel);
    });
}

void main_window::remove_selected_lines() {
    // Asked before change_bank, so a no leaves the undo snapshot untouched.
    if (!sure()) return;
    const int row = grid().row(), row_sel = grid().row_sel();
    change_bank([row, row_sel](int bank) { remove_lines(bank, row, row_sel); });
}

void main_window::clear_selected_lines() {
    if (!sure()) return;
    const int row = grid().row(), row_sel = grid().row_sel(), col = grid().col();
    change_bank([row, row_sel](int bank) { clear_lines(bank, row, row_sel); });
    // When the selection runs downward, the cursor moves to its last row in the same column.
    if (row_sel >= row) grid().select(row_sel, col, row_sel, col);
}

void main_window::shift_row_down() {
    const shift_result result = ::shift_row_down(grid());
    // These commands do not go through change_bank. Beep only sounds, Moved only marks the table,
    // and any other result does neither.
    if (result == shift_result::Beep) QApplication::beep();
    if (result == shift_result::Moved) mark_modified();
}

void main_window::shift_row_up() {
    const shift_result result = ::shift_row_up(grid());
    if (result == shift_result::Beep) QApplication::beep();
    if (result == shift_result::Moved) mark_modified();
}

void main_window::shift_channel_up() {
    // With shiftdir at 1 the direction is taken as it is; any other value swaps up and down.
    if (setup_settings.shiftdir == 1)
        shift_row_up();
    else
        shift_row_down();
}

void main_window::shift_channel_down() {
    if (setup_settings.shiftdir == 1)
        shift_row_down();
    else
        shift_row_up();
}

void main_window::fill_down() {
    if (::fill_down(grid())) mark_modified();
}

void main_window::fill_series() {
    if (::fill_series(grid())) mark_modified();
}

void main_window::show_bank_empty_status() {
    // The grid is stored first, so the report counts the edits of the bank on show.
    store_bank();
    show_empty_status();
    msg_box(empty_status_message());
}
