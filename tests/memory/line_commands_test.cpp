// The table line commands over a small bank: lines move as columns 0..12, the
// comment stays with its row number.
#include "core/tables.h"
#include "memory/line_commands.h"
#include "support/program_folder_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// mem_table is indexed column, row, bank, and every test here touches bank 1 only.
constexpr int kBank = 1;

// Rows 1..4 channels A..D, row 5 an empty channel with a tag, rows 6..97
// nothing, rows 98..100 channels X, Y, Z. Column 0 and the comment name the row.
void fill_bank() {
    const struct {
        int row;
        const char *freq, *tag;
    } channels[] = {{1, "0146.1000", "A"}, {2, "0146.2000", "B"}, {3, "0146.3000", "C"},    {4, "0146.4000", "D"},
                    {5, "0000.0000", "ghost"}, {98, "0450.1000", "X"}, {99, "0450.2000", "Y"}, {100, "0450.3000", "Z"}};
    for (int row = 1; row <= 100; ++row) {
        // Every column up to kColComment is reset first so each case starts from the same bank.
        for (int col = 0; col <= kColComment; ++col) mem_table[col][row][kBank] = "";
        mem_table[kColNumber][row][kBank] = "#" + std::to_string(row);
        mem_table[kColComment][row][kBank] = "c" + std::to_string(row);
    }
    for (const auto& c : channels) {
        mem_table[kColFreq][c.row][kBank] = c.freq;
        mem_table[kColTag][c.row][kBank] = c.tag;
        mem_table[kColStep][c.row][kBank] = "3";
    }
}

// Column 0, frequency, tag and step (the last moved column) of a row.
std::string line(int row) {
    return mem_table[kColNumber][row][kBank] + "|" + mem_table[kColFreq][row][kBank] + "|" +
           mem_table[kColTag][row][kBank] + "|" + mem_table[kColStep][row][kBank];
}
}  // namespace

class LineCommandsTest : public ProgramFolderTest {};

// Lines vacated by an insert or by remove_empty_lines read " |Empty| | ", while lines left at the
// bottom by remove_lines read "|Empty||", so the two fill differently.
TEST_F(LineCommandsTest, EachCommandMovesLinesAndLeavesComments) {
    const std::string blank = " |Empty| | ";
    const std::string removed = "|Empty||";
    // remove_empty_lines also drops row 5, whose frequency is 0000.0000 though it has a tag;
    // inserting 2 rows at 2 pushes Y and Z off so X lands on 100; clear_lines keeps column 0; an
    // upward range such as (3, 2) leaves the checked rows alone.
    const struct {
        const char* name;
        std::function<void()> run;
        std::vector<std::pair<int, std::string>> after;
    } cases[] = {
        {"remove empty lines",
         [] { remove_empty_lines(kBank); },
         {{1, "#1|0146.1000|A|3"}, {4, "#4|0146.4000|D|3"}, {5, "#98|0450.1000|X|3"}, {7, "#100|0450.3000|Z|3"},
          {8, blank}, {100, blank}}},
        {"insert at rows 2..3",
         [] { insert_empty_lines(kBank, 2, 3); },
         {{1, "#1|0146.1000|A|3"}, {2, blank}, {3, blank}, {4, "#2|0146.2000|B|3"}, {7, "#5|0000.0000|ghost|3"},
          {100, "#98|0450.1000|X|3"}}},
        {"insert upwards", [] { insert_empty_lines(kBank, 3, 2); }, {{2, "#2|0146.2000|B|3"}, {100, "#100|0450.3000|Z|3"}}},
        {"remove rows 2..3",
         [] { remove_lines(kBank, 2, 3); },
         {{1, "#1|0146.1000|A|3"}, {2, "#4|0146.4000|D|3"}, {3, "#5|0000.0000|ghost|3"}, {96, "#98|0450.1000|X|3"},
          {98, "#100|0450.3000|Z|3"}, {99, removed}, {100, removed}}},
        {"remove upwards", [] { remove_lines(kBank, 3, 2); }, {{2, "#2|0146.2000|B|3"}, {98, "#98|0450.1000|X|3"}}},
        {"clear rows 2..3",
         [] { clear_lines(kBank, 2, 3); },
         {{1, "#1|0146.1000|A|3"}, {2, "#2|||"}, {3, "#3|||"}, {4, "#4|0146.4000|D|3"}}},
        {"clear upwards", [] { clear_lines(kBank, 3, 2); }, {{2, "#2|0146.2000|B|3"}, {3, "#3|0146.3000|C|3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill_bank();
        c.run();
        for (const auto& [row, expected] : c.after) EXPECT_EQ(line(row), expected) << "row " << row;
        // ASSERT stops the case at the first displaced comment; every command must leave all 100
        // comments at their row numbers.
        for (int row = 1; row <= 100; ++row) ASSERT_EQ(mem_table[kColComment][row][kBank], "c" + std::to_string(row));
    }
}

// Without fill_bank the channels at 3, 50 and 99 pack to rows 1..3 in order, every other row gets
// Empty, and comments stay where they were, so row 1 keeps an empty comment.
TEST_F(LineCommandsTest, RemoveEmptyLinesKeepsTheOrderOfScatteredChannels) {
    for (const int row : {3, 50, 99}) {
        mem_table[kColFreq][row][kBank] = "0146." + std::to_string(row);
        mem_table[kColComment][row][kBank] = "note";
    }
    remove_empty_lines(kBank);
    EXPECT_EQ(mem_table[kColFreq][1][kBank], "0146.3");
    EXPECT_EQ(mem_table[kColFreq][2][kBank], "0146.50");
    EXPECT_EQ(mem_table[kColFreq][3][kBank], "0146.99");
    for (int row = 4; row <= 100; ++row) ASSERT_EQ(mem_table[kColFreq][row][kBank], "Empty");
    for (const int row : {3, 50, 99}) EXPECT_EQ(mem_table[kColComment][row][kBank], "note");
    EXPECT_EQ(mem_table[kColComment][1][kBank], "");
}

// Every line pushed off the end counts, not only row 100.
TEST_F(LineCommandsTest, LostRowWithDataLooksAtEveryLinePushedOff) {
    fill_bank();
    // lost_row_with_data returns the highest row pushed off by inserting rows row..row_sel that
    // still holds data, or 0: inserting 1 row at 1 pushes off row 100, which holds Z.
    EXPECT_EQ(lost_row_with_data(kBank, 1, 1), 100);
    EXPECT_EQ(lost_row_with_data(kBank, 50, 52), 100);
    EXPECT_EQ(lost_row_with_data(kBank, 52, 50), 0);  // upwards: nothing inserted
    // With row 100 Empty, inserting rows 10..13 pushes off 97..100, and 99 is returned as the
    // highest with data, above X at 98.
    mem_table[kColFreq][100][kBank] = "Empty";
    const struct {
        int row, row_sel, lost;
    } cases[] = {{1, 1, 0}, {1, 2, 99}, {10, 13, 99}, {99, 100, 99}, {100, 100, 0}, {5, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + ".." + std::to_string(c.row_sel));
        EXPECT_EQ(lost_row_with_data(kBank, c.row, c.row_sel), c.lost);
    }
}
