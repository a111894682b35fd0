#include "memory/bank_undo.h"

#include "core/tables.h"

bank_undo::bank_undo() : buffer_(static_cast<std::size_t>(kBanks * kCols * kRows)) {}

std::string& bank_undo::cell(int col, int row, int bank) {
    return buffer_[static_cast<std::size_t>(((bank * kCols) + (col - 1)) * kRows + (row - 1))];
}

void bank_undo::snapshot(int bank) {
    if (bank < 0 || bank >= kBanks) return;
    for (int col = 1; col <= kCols; ++col)
        for (int row = 1; row <= kRows; ++row) cell(col, row, bank) = mem_table[col][row][bank];
    has_snapshot_[static_cast<std::size_t>(bank)] = true;
}

bool bank_undo::restore(int bank) {
    if (!has(bank)) return false;
    for (int col = 1; col <= kCols; ++col)
        for (int row = 1; row <= kRows; ++row) mem_table[col][row][bank] = cell(col, row, bank);
    return true;
}
