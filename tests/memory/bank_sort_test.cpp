// Sorting a bank by frequency: range from the selection, stable order, empty
// lines, and the EDACS warning.
#include "core/settings.h"
#include "core/tables.h"
#include "memory/bank_sort.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

// Fixture that fills the channels of bank 2 and reads rows back as one string each, so a whole
// range can be compared at once.
class BankSortTest : public ProgramFolderTest {
protected:
    static constexpr int kBank = 2;
    void channel(int row, const char* freq, const char* tag) {
        // The number and comment columns stay on their rows in every expectation. Frequency, tag
        // and step move with the channel.
        mem_table[kColNumber][row][kBank] = "#" + std::to_string(row);
        mem_table[kColFreq][row][kBank] = freq;
        mem_table[kColTag][row][kBank] = tag;
        mem_table[kColStep][row][kBank] = "3";
        mem_table[kColComment][row][kBank] = "c" + std::to_string(row);
    }
    // Column 0, frequency, tag, step and comment of rows first..last.
    std::vector<std::string> rows(int first, int last) const {
        std::vector<std::string> out;
        // The range runs from first to last, both included.
        for (int r = first; r <= last; ++r)
            out.push_back(mem_table[kColNumber][r][kBank] + "|" + mem_table[kColFreq][r][kBank] + "|" +
                          mem_table[kColTag][r][kBank] + "|" + mem_table[kColStep][r][kBank] + "|" +
                          mem_table[kColComment][r][kBank]);
        return out;
    }
};

// Sorted ascending, 0118 (tag B, from row 3) comes first. The "0000.0000" channel goes last, where
// its frequency becomes "Empty" and its tag and step are cleared. Its row comment "c3" stays.
TEST_F(BankSortTest, AscendingMovesChannelsUpAndEmptiesTheLinesWithoutFrequency) {
    channel(1, "0145.0000", "A");
    channel(2, "0000.0000", "tagged empty");
    channel(3, "0118.0000", "B");
    sort_selected_rows(kBank, 1, 3, sort_order::Ascending);
    EXPECT_EQ(rows(1, 3), (std::vector<std::string>{"#1|0118.0000|B|3|c1", "#2|0145.0000|A|3|c2", "#3|Empty|||c3"}));
}

// Sorted descending, the zero-frequency channel also goes to the bottom, but its frequency text
// and tag are kept.
TEST_F(BankSortTest, DescendingKeepsTheEmptyLinesAsTheyAre) {
    channel(1, "0145.0000", "A");
    channel(2, "0000.0000", "tagged empty");
    channel(3, "0118.0000", "B");
    sort_selected_rows(kBank, 1, 3, sort_order::Descending);
    EXPECT_EQ(rows(1, 3), (std::vector<std::string>{"#1|0145.0000|A|3|c1", "#2|0118.0000|B|3|c2",
                                                    "#3|0000.0000|tagged empty|3|c3"}));
}

// "146.52" and "0146.5200" are equal by value. The three such channels keep their order first,
// second, third in both directions, and each keeps its own text form.
TEST_F(BankSortTest, EqualFrequenciesKeepTheirOrderInBothDirections) {
    const auto fill = [this] {
        channel(1, "0146.5200", "first");
        channel(2, "0118.0000", "low");
        channel(3, "146.52", "second");
        channel(4, "0446.0000", "high");
        channel(5, "0146.5200", "third");
    };
    fill();
    sort_selected_rows(kBank, 1, 5, sort_order::Ascending);
    EXPECT_EQ(rows(1, 5), (std::vector<std::string>{"#1|0118.0000|low|3|c1", "#2|0146.5200|first|3|c2",
                                                    "#3|146.52|second|3|c3", "#4|0146.5200|third|3|c4",
                                                    "#5|0446.0000|high|3|c5"}));
    // The first sort changed the rows, so they are filled again before the descending sort.
    fill();
    sort_selected_rows(kBank, 1, 5, sort_order::Descending);
    EXPECT_EQ(rows(1, 5), (std::vector<std::string>{"#1|0446.0000|high|3|c1", "#2|0146.5200|first|3|c2",
                                                    "#3|146.52|second|3|c3", "#4|0146.5200|third|3|c4",
                                                    "#5|0118.0000|low|3|c5"}));
}

TEST_F(BankSortTest, RangeFollowsTheSelection) {
    const auto fill = [this] {
        // Row r holds 500 - r, so row 1 is 499 and row 100 is 400. The bank therefore starts out
        // in descending order.
        for (int r = 1; r <= 100; ++r) channel(r, std::to_string(500 - r).c_str(), "");
    };
    fill();
    sort_selected_rows(kBank, 10, 20, sort_order::Ascending);
    // Rows 10 to 20 held 490 down to 480 and now hold 480 up to 490. Row 9 (491) and row 21 (479)
    // lie outside the range and are untouched.
    EXPECT_EQ(mem_table[kColFreq][9][kBank], "491");
    EXPECT_EQ(mem_table[kColFreq][10][kBank], "480");
    EXPECT_EQ(mem_table[kColFreq][20][kBank], "490");
    EXPECT_EQ(mem_table[kColFreq][21][kBank], "479");

    fill();
    // Here first is greater than last, so no sort happens and row 10 still holds 490.
    sort_selected_rows(kBank, 20, 10, sort_order::Ascending);  // upwards: nothing
    EXPECT_EQ(mem_table[kColFreq][10][kBank], "490");
    EXPECT_EQ(mem_table[kColFreq][20][kBank], "480");

    fill();
    // With first equal to last, all rows 1 to 100 are sorted, from 400 up to 499.
    sort_selected_rows(kBank, 30, 30, sort_order::Ascending);  // one row: the whole bank
    EXPECT_EQ(mem_table[kColFreq][1][kBank], "400");
    EXPECT_EQ(mem_table[kColFreq][100][kBank], "499");
}

TEST_F(BankSortTest, ARangeWithoutFrequenciesKeepsOnlyItsFirstLine) {
    for (const sort_order order : {sort_order::Ascending, sort_order::Descending}) {
        // Refilled on each pass of the loop, because the sort rewrites rows 4 to 6.
        channel(4, "", "a");
        channel(5, "0000.0000", "b");
        channel(6, "Empty", "c");
        sort_selected_rows(kBank, 4, 6, order);
        // In both orders row 4 ends with frequency "Empty", row 6's tag and step 3. Rows 5 and 6
        // get "Empty" with their tag and step cleared. The comments stay on their rows.
        EXPECT_EQ(rows(4, 6), (std::vector<std::string>{"#4|Empty|c|3|c4", "#5|Empty|||c5", "#6|Empty|||c6"}));
    }
}

// Per the cases, type "6" with a trunk channel always warns. Type "7" warns only when option6 is
// 0. Types "0" and "1", and any bank without a trunk channel, never warn.
TEST_F(BankSortTest, EdacsWarningOnlyForEdacsBanksWithTrunkChannels) {
    const struct {
        const char* type;
        int option6;
        bool trunk_channel, warn;
    } cases[] = {
        {"6", 0, true, true},  {"6", 1, true, true},   {"7", 0, true, true},  {"7", 1, true, false},
        {"6", 0, false, false}, {"7", 0, false, false}, {"1", 0, true, false}, {"0", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.option6) + " " + std::to_string(c.trunk_channel));
        trunk_type[kBank] = c.type;
        setup_settings.option6 = static_cast<int16_t>(c.option6);
        // Row 57 alone carries the trunk flag in each case. The rest of the column stays as the
        // fixture left it.
        mem_table[kColTrunk][57][kBank] = c.trunk_channel ? "1" : "0";
        EXPECT_EQ(edacs_warning_due(kBank), c.warn);
    }
}
