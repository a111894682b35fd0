/*
 * Turns the bank on show in mem_table into empty channels and, unless asked to keep them, empties
 * the search ranges.
 */
#include "core/clear_bank.h"

#include "core/tables.h"

void clear_bank(search_range_clearing ranges) {
    const int bank = current_bank;
    if (bank < 0 || bank > kDummyBank) return;
    // Covers 101 rows (0..100). Every column up to kColComment is blanked first, then the
    // frequency cell is overwritten with "Empty".
    for (int row = 0; row <= 100; ++row) {
        for (int col = 0; col <= kColComment; ++col) mem_table[col][row][bank] = " ";
        mem_table[kColFreq][row][bank] = "Empty";
    }
    if (ranges == search_range_clearing::Keep) return;
    for (int range = 0; range < 10; ++range)
        for (int field = 0; field <= 4; ++field) search_ranges[field][range].clear();
}
