#pragma once
// Which mem_table column each grid column shows, and the display texts of the
// stored codes.
#include <string>

inline constexpr int kGridRows = 101;  // heading row + 100 channels
inline constexpr int kGridCols = 12;   // channel-number column + 11 data columns
inline constexpr int kGridTrunkCol = 3;

// mem_table column of grid column 1..11 (0 for column 0).
inline constexpr int kTableColOfGridCol[kGridCols] = {0, 1, 2, 3, 5, 4, 7, 8, 9, 10, 11, 12};

// Grid column that shows a mem_table column; 0 for a column the grid lacks.
constexpr int grid_col_of(int table_col) {
    for (int c = 1; c < kGridCols; ++c)
        if (kTableColOfGridCol[c] == table_col) return c;
    return 0;
}

// Display text to stored code for a channel that has a frequency. Texts that
// match nothing come back unchanged. The frequency and tag columns and the
// comment are not handled here.
std::string code_of_display(int table_col, const std::string& text);

// Stored code to display text; "" when the code has no text.
std::string display_of_code(int table_col, const std::string& code);

// The frequency as the grid shows it: fixed form, or without leading zeros
// when the setting zero is 1.
std::string freq_display(const std::string& freq);
