/*
 * Fills every cell of mem_table and the search ranges, then checks what clear_bank changes. Only
 * rows 0 to 100 of current_bank are emptied, with "Empty" in the frequency column and a blank in
 * the others. Search range fields 0 to 4 are cleared only on request. For bank 12, nothing
 * changes.
 */
#include "core/clear_bank.h"
#include "core/tables.h"

#include <gtest/gtest.h>

namespace {
void fill() {
    reset_tables();
    // Banks 0 to 12 and row 101 reach past the cleared area, so that untouched neighbours can be
    // checked.
    for (int bank = 0; bank <= 12; ++bank)
        for (int row = 0; row <= 101; ++row)
            for (int col = 0; col <= kColComment; ++col) mem_table[col][row][bank] = "x";
    for (int range = 0; range < 10; ++range)
        for (int field = 0; field < 10; ++field) search_ranges[field][range] = "r";
}
}  // namespace

TEST(ClearBank, EmptiesEveryRowOfTheBankOnShowAndTheSearchRangesOnRequest) {
    for (const search_range_clearing ranges : {search_range_clearing::Clear, search_range_clearing::Keep}) {
        fill();
        current_bank = 4;
        clear_bank(ranges);
        for (int row = 0; row <= 100; ++row) {
            ASSERT_EQ(mem_table[kColFreq][row][4], "Empty");
            for (int col : {0, 2, 8, 12, 13}) ASSERT_EQ(mem_table[col][row][4], " ") << row << " " << col;
        }
        EXPECT_EQ(mem_table[kColFreq][101][4], "x");
        EXPECT_EQ(mem_table[kColFreq][1][3], "x");
        EXPECT_EQ(mem_table[kColFreq][1][5], "x");
        const char* emptied = ranges == search_range_clearing::Clear ? "" : "r";
        EXPECT_EQ(search_ranges[0][0], emptied);
        EXPECT_EQ(search_ranges[4][9], emptied);
        EXPECT_EQ(search_ranges[5][9], "r");
    }
}

TEST(ClearBank, NothingOutsideTheBanksOfTheGrid) {
    fill();
    current_bank = 12;
    clear_bank();
    EXPECT_EQ(mem_table[kColFreq][1][12], "x");
    EXPECT_EQ(search_ranges[0][0], "r");
}
