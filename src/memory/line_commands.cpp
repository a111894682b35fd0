/*
 * Moves, inserts, removes and blanks whole channel lines of one bank of mem_table in place,
 * copying columns 0..kColStep from row to row between rows 1 and kLastRow. A row holds a channel
 * when the value of its frequency cell is nonzero. Each command runs on the table alone; the grid
 * plays no part here.
 */
#include "memory/line_commands.h"

#include "core/main_hooks.h"
#include "core/numeric.h"
#include "core/tables.h"

#include <algorithm>

namespace {
constexpr int kLastRow = 100;
constexpr int kLastLineCol = kColStep;  // a line is columns 0..12

// val of a blank cell or of the "Empty" marker counts as no channel, like a zero frequency.
bool has_channel(int bank, int row) { return val(mem_table[kColFreq][row][bank]) != 0; }

void copy_line(int bank, int from, int to) {
    for (int col = 0; col <= kLastLineCol; ++col) mem_table[col][to][bank] = mem_table[col][from][bank];
}

void empty_line(int bank, int row, const char* cell) {
    for (int col = 0; col <= kLastLineCol; ++col) mem_table[col][row][bank] = cell;
    mem_table[kColFreq][row][bank] = "Empty";
}
}  // namespace

void remove_empty_lines(int bank) {
    // kept is the write position. It never passes row, so a copy only lands on a row already read.
    int kept = 0;
    for (int row = 1; row <= kLastRow; ++row) {
        // Called for each of the 100 rows, whether the row is kept or not.
        progress_show(static_cast<int16_t>(row));
        if (!has_channel(bank, row)) continue;
        ++kept;
        // A run of channels from row 1 stays where it is without copies.
        if (kept != row) copy_line(bank, row, kept);
    }
    // Every row past the last kept channel is blanked, including rows that already were empty.
    for (int row = kept + 1; row <= kLastRow; ++row) empty_line(bank, row, " ");
}

int lost_row_with_data(int bank, int row, int row_sel) {
    // For example, row 98 and row_sel 99 give inserted 2 and first_lost max(98, 99) = 99, so rows
    // 100 and 99 are checked.
    const int inserted = row_sel - row + 1;
    if (inserted <= 0) return 0;
    // The max keeps the scan at or below row, since the rows above it are never pushed.
    const int first_lost = std::max(row, kLastRow + 1 - inserted);
    for (int r = kLastRow; r >= first_lost; --r)
        if (has_channel(bank, r)) return r;
    return 0;
}

void insert_empty_lines(int bank, int row, int row_sel) {
    for (int n = row; n <= row_sel; ++n) {
        for (int r = kLastRow; r > row; --r) copy_line(bank, r - 1, r);
        empty_line(bank, row, " ");
    }
}

void remove_lines(int bank, int row, int row_sel) {
    for (int n = row; n <= row_sel; ++n) {
        // Each pass removes the line at row again, because the line below has moved into it.
        for (int r = row; r < kLastRow; ++r) copy_line(bank, r + 1, r);
        empty_line(bank, kLastRow, "");
    }
}

void clear_lines(int bank, int row, int row_sel) {
    // Column 0 is never cleared.
    for (int r = row; r <= row_sel; ++r)
        for (int col = 1; col <= kLastLineCol; ++col) mem_table[col][r][bank].clear();
}
