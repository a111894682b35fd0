/*
 * Checks the guess of column labels for the weaver grid. label_of_cell maps a cell's key word to a
 * label number, or -1. guess_labels writes label names into row 0 only for columns where it finds
 * one, looking at rows 1 to 20 and columns 1 to 21, and clear empties those labels and choices
 * again.
 */
#include "import/csvweaver/column_labels.h"

#include <gtest/gtest.h>

namespace {
// Rows and columns start at 1, row 0 being left for the labels, with ten spare rows below the
// data.
weaver_grid grid_of(const std::vector<std::vector<std::string>>& rows, int cols = 10) {
    weaver_grid g;
    g.clear(static_cast<int>(rows.size()) + 10, cols);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            g.set_cell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    return g;
}
}  // namespace

TEST(ColumnLabelsTest, KeyWordsInTheirOrder) {
    const std::pair<const char*, int> cases[] = {
        {"Frequency", 1}, {"FREQ.", 1},     {"Output (MHz)", 1}, {"tgid", 2},   {"Trunk ID", 2}, {"DPL 023", 17},
        {"TSQL", 17},     {"TONE", 17},     {"CSQ", 17},         {"FM", 9},     {"NFM", 9},      {"Mode", 9},
        {"ATT", 13},      {"TS 12.5", 10},  {"SKIP", 6},         {"Calling", -1}, {"freq", -1},  {"ts", -1},
    };
    // Case matters for some words, as "freq" and "ts" give -1 while "FREQ." gives 1, and "TSQL"
    // goes to the tone label 17, not to the 10 of "TS".
    for (const auto& [text, label] : cases) EXPECT_EQ(label_of_cell(text), label) << text;
}

TEST(ColumnLabelsTest, HeadingRowGivesTheLabels) {
    weaver_grid g = grid_of({{"Frequency", "Name", "Mode", "Tone", "Skip"},
                             {"146.5200", "Calling", "FM", "TSQL 100.0", ""}});
    column_labels labels;
    labels.guess_labels(g);
    EXPECT_EQ(g.cell(0, 1), "Frequency (MHz)");
    EXPECT_EQ(g.cell(0, 2), "");
    EXPECT_EQ(g.cell(0, 3), "Mode");
    EXPECT_EQ(g.cell(0, 4), "Subtone");  // row 2's TSQL: the tone words before "TS"
    EXPECT_EQ(g.cell(0, 5), "");
    // choice gives the label number found for a column, -1 for none.
    EXPECT_EQ(labels.choice(1), 1);
    EXPECT_EQ(labels.choice(2), -1);

    labels.clear(g);
    EXPECT_EQ(g.cell(0, 1), "");
    EXPECT_EQ(g.cell(0, 3), "");
    EXPECT_EQ(labels.choice(3), -1);
}

TEST(ColumnLabelsTest, OnlyTheFirstTwentyRowsAndTwentyOneColumnsAreLookedAt) {
    std::vector<std::vector<std::string>> rows(25, std::vector<std::string>(23, "x"));
    rows[20][0] = "FM";   // row 21
    rows[19][1] = "ATT";  // row 20
    rows[0][20] = "SKIP";  // column 21
    rows[0][21] = "SKIP";  // column 22
    weaver_grid g = grid_of(rows, 24);
    g.set_cell(0, 1, "1");
    column_labels labels;
    labels.guess_labels(g);
    EXPECT_EQ(g.cell(0, 1), "1");  // the guess writes only where it finds a key word
    EXPECT_EQ(g.cell(0, 2), "Attenuator On/Off");
    EXPECT_EQ(g.cell(0, 21), "LockOut");
    EXPECT_EQ(g.cell(0, 22), "");
}
