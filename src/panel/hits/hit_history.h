#pragma once
// The last 100 hits, newest first, each split into the ten columns of its
// line: kind or mode word, bank, channel, frequency, ID, CTCSS, DCS, time,
// modulation, date. The log grid shows the first nine.
#include <array>
#include <string>
#include <vector>

inline constexpr int kHistoryRows = 100;
inline constexpr int kHistoryCols = 10;
inline constexpr int kShownHistoryCols = 9;  // the grid's column 9 stays empty
inline constexpr const char* kHistoryFirstLine = "TOLVEN,logdata,Zarvo,Vandrelund";

class hit_history {
public:
    // Rows 100..2 take the values of rows 99..1; row 1 keeps its own.
    void shift();
    // Row 1 gets the pieces of the line between commas as they stand, piece k
    // in column k; pieces beyond the tenth are dropped, missing ones empty.
    void put_newest(const std::string& line);
    void clear();

    // row 1..100, col 0..9; "" outside.
    const std::string& cell(int row, int col) const;

    // The export: the first line, then rows 1..100, each value followed by
    // "," (an empty row is ten commas).
    std::vector<std::string> export_lines() const;

    // The cells of rows top..bottom, columns left..right as the grid shows
    // them: TAB between cells, CR between rows.
    std::string clip(int top, int left, int bottom, int right) const;

private:
    std::array<std::array<std::string, kHistoryCols>, kHistoryRows> rows_{};
};
