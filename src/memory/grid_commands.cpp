/*
 * Grid-only edits that start from the anchor. Row shifts swap whole lines and reselect the moved
 * line. Fill down copies the anchor row into the rows below, and fill series numbers Tag cells
 * upward from the anchor tag's trailing digits. Each command checks the selection's direction
 * first and refuses when the selection runs the wrong way.
 */
#include "memory/grid_commands.h"

#include "memory/grid_cells.h"

#include <string>

namespace {
constexpr int kTagCol = 2;
constexpr int kMaxSeriesDigits = 6;

// Cell by cell, so a tab or line break inside a cell cannot spill over.
shift_result swap_lines(grid_cells& grid, int row, int other) {
    const int last_col = grid.cols() - 1;
    for (int col = 1; col <= last_col; ++col) {
        const std::string moving = grid.text_matrix(row, col);
        grid.set_text_matrix(row, col, grid.text_matrix(other, col));
        grid.set_text_matrix(other, col, moving);
    }
    // The whole moved line is selected with the anchor on it, so a repeated shift keeps moving the
    // same line.
    grid.select(other, 1, other, last_col);
    return shift_result::Moved;
}

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

shift_result shift_row_down(grid_cells& grid) {
    const int row = grid.row();
    if (grid.row_sel() != row) return shift_result::Nothing;
    // rows() − 1 is the last data row.
    if (row >= grid.rows() - 1) return shift_result::Beep;
    return swap_lines(grid, row, row + 1);
}

shift_result shift_row_up(grid_cells& grid) {
    const int row = grid.row();
    if (grid.row_sel() != row || row <= 1) return shift_result::Beep;
    return swap_lines(grid, row, row - 1);
}

bool fill_down(grid_cells& grid) {
    const int row = grid.row(), row_sel = grid.row_sel(), col = grid.col(), col_sel = grid.col_sel();
    // A selection running upward or leftward, or a single row, returns false without writing.
    if (row_sel <= row || col_sel < col) return false;
    for (int c = col; c <= col_sel; ++c) {
        const std::string text = grid.text_matrix(row, c);
        for (int r = row + 1; r <= row_sel; ++r) grid.set_text_matrix(r, c, text);
    }
    return true;
}

bool fill_series(grid_cells& grid) {
    const int row = grid.row(), row_sel = grid.row_sel();
    if (grid.col() != kTagCol || grid.col_sel() != kTagCol || row_sel <= row) return false;
    std::string tag = grid.text_matrix(row, kTagCol);
    // Trailing spaces are trimmed. An all-space tag gives npos + 1 = 0, which erases the whole
    // tag.
    tag.erase(tag.find_last_not_of(' ') + 1);
    std::size_t digits = 0;
    while (digits < tag.size() && digits < kMaxSeriesDigits && is_digit(tag[tag.size() - 1 - digits])) ++digits;
    if (digits == 0) return false;
    const std::string head = tag.substr(0, tag.size() - digits);
    const long number = std::stol(tag.substr(tag.size() - digits));
    for (int r = row + 1; r <= row_sel; ++r) {
        // set_row collapses the selection, but the loop uses the row_sel saved before it, so the
        // cursor ends on the last row.
        grid.set_row(r);
        // "Unit 9" gives Unit 10, Unit 11 and so on in the rows below.
        grid.set_text_matrix(r, kTagCol, head + std::to_string(number + (r - row)));
    }
    return true;
}
