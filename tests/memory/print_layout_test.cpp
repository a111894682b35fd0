// The printed pages as laid out: lines, tab columns, labels and footers.
#include "core/tables.h"
#include "core/tone_tables.h"
#include "memory/print_layout.h"

#include <gtest/gtest.h>

namespace {
// The fixed date, file name and notice let header and footer lines be compared as literal strings.
const print_context kContext{"24/12/2026", "/home/me/scanner.mem", "Notice"};

// The texts of a line, each with its tab column: "1:201: |8:Empty".
std::string shown(const print_line& line) {
    // Cells are joined as tab:text with "|" between them; a line with no cells yields "", which
    // the tests read as a blank line.
    std::string out;
    for (const print_cell& c : line.cells) out += (out.empty() ? "" : "|") + std::to_string(c.tab) + ":" + c.text;
    return out;
}

class PrintLayoutTest : public ::testing::Test {
protected:
    // The tone tables are filled so PL/DPL codes have labels, and bank b is tagged "Tag b" for the
    // Bankname line.
    void SetUp() override {
        reset_tables();
        fill_ctcss();
        fill_dcs();
        for (int b = 0; b < 12; ++b) bank_tags[b] = "Tag " + std::to_string(b);
    }
};
}  // namespace

TEST_F(PrintLayoutTest, BankPagesHoldFiftyRowsEachWithABreakAfterEveryTenth) {
    const auto pages = bank_pages(2, 5, 22, kContext);
    ASSERT_EQ(pages.size(), 2u);
    const auto& first = pages[0].lines;
    ASSERT_EQ(first.size(), 64u);  // head 7, rows 50, breaks after 10..50, two closing empty lines
    EXPECT_EQ(shown(first[0]), "1:Quellmoor for Uniden UBC785XLT - 24/12/2026");
    EXPECT_EQ(shown(first[1]), "");
    EXPECT_EQ(shown(first[2]), "1:Bank: 3");
    EXPECT_EQ(shown(first[3]), "1:Bankname: Tag 2");
    EXPECT_EQ(shown(first[4]), "1:Filename: /home/me/scanner.mem");
    EXPECT_EQ(shown(first[6]),
              "7:Frequency|21:Tag|60:Delay|70:Record|79:Beep|88:PL/DPL|97:L.out|105:ATT|111:Mode|118:Step");
    EXPECT_TRUE(first[6].rule_below);
    EXPECT_EQ(shown(first[7]), "1:201: |8:Empty");
    EXPECT_EQ(shown(first[16]), "1:210: |8:Empty");
    EXPECT_EQ(shown(first[17]), "");
    EXPECT_EQ(shown(first[18]), "1:211: |8:Empty");
    EXPECT_EQ(shown(first[61]), "");  // after 250
    EXPECT_EQ(pages[0].footer, "Notice   ---   Page 5 / 22");

    const auto& second = pages[1].lines;
    ASSERT_EQ(second.size(), 63u);  // no break after 100
    EXPECT_EQ(shown(second[7]), "1:251: |8:Empty");
    EXPECT_EQ(shown(second[60]), "1:300: |8:Empty");
    EXPECT_EQ(pages[1].footer, "Notice   ---   Page 6 / 22");
}

TEST_F(PrintLayoutTest, ChannelRowsPrintTheirLabels) {
    // Writes columns 1 to 12 of mem_table at bank index 9 for the given row. The printout labels
    // that bank "Bank: 10" and its channels 901 to 1000.
    auto channel = [](int row, std::vector<std::string> cells) {
        for (int c = 1; c <= 12; ++c) mem_table[c][row][9] = cells[static_cast<std::size_t>(c - 1)];
    };
    //          freq          tag       trunk rec  delay spare beep tone   lock att  mode step
    channel(1, {"0146.5200", "Fire, 2", "1", "1", "3", "0", "0", "160", "1", "0", "3", "6"});
    channel(2, {"0147.0000", "Odd", "0", "7", "9", "0", "", "145", "", "2", "4", "10"});
    channel(100, {"0148.0000", "", "0", "0", "0", "0", "0", "300", "0", "0", "0", "8"});
    const auto pages = bank_pages(9, 1, 2, kContext);
    EXPECT_EQ(shown(pages[0].lines[2]), "1:Bank: 10");
    EXPECT_EQ(shown(pages[0].lines[7]),
              "1:901: |7:0146.5200|21:Fire, 2|60:4|70:On|79:Off|88:-97.4|97:On|105:Off|111:NFM|118:100");
    // Codes without a label print nothing; a tone without a text prints "--".
    EXPECT_EQ(shown(pages[0].lines[8]), "1:902: |7:0147.0000|21:Odd|60:|70:|79:|88:--|97:|105:|111:|118:");
    EXPECT_EQ(shown(pages[1].lines[60]),
              "1:1000: |7:0148.0000|21:|60:None|70:Off|79:Off|88:--|97:Off|105:Off|111:FM|118:6.25");
    EXPECT_EQ(pages[1].footer, "Notice   ---   Page 2 / 2");
}

// kDummyBank prints as "Dummy" with bank_tags[10], and its channels run from 1001 on page 21 to
// 1100 on page 22.
TEST_F(PrintLayoutTest, DummyBankPagesNumberItsChannelsOnFrom1001) {
    const auto pages = bank_pages(kDummyBank, 21, 22, kContext);
    EXPECT_EQ(shown(pages[0].lines[2]), "1:Bank: Dummy");
    EXPECT_EQ(shown(pages[0].lines[3]), "1:Bankname: Tag 10");
    EXPECT_EQ(shown(pages[0].lines[7]), "1:1001: |8:Empty");
    EXPECT_EQ(shown(pages[1].lines[60]), "1:1100: |8:Empty");
}

TEST_F(PrintLayoutTest, SearchPageListsTheTenRanges) {
    // Range r takes its five fields from search_ranges[0..4][r], and it is printed as r + 1.
    auto range = [](int r, std::vector<std::string> fields) {
        for (int f = 0; f < 5; ++f) search_ranges[f][r] = fields[static_cast<std::size_t>(f)];
    };
    range(0, {"0108.0000", "0136.9750", "1", "0", "Air"});
    range(1, {"", "0420.0000", "2", "2", "No start"});
    range(9, {"0406.00000", "0420.00000", "9", "10", ""});
    const print_page page = search_page(kContext);
    EXPECT_EQ(page.left_twips, 800);
    // Six head lines are followed by one line for each of the ten ranges. A range without a start,
    // such as the second, prints only "Empty".
    ASSERT_EQ(page.lines.size(), 16u);
    EXPECT_EQ(shown(page.lines[2]), "1:Search / Edge data.");
    EXPECT_EQ(shown(page.lines[3]), "1:Filename: /home/me/scanner.mem");
    EXPECT_EQ(shown(page.lines[5]), "6:Start|22:End|38:Mode|48:Step|60:Comments");
    EXPECT_TRUE(page.lines[5].rule_below);
    EXPECT_EQ(shown(page.lines[6]), "1:1: |6:0108.0000|22:0136.9750|38:AM|48:--|60:Air");
    EXPECT_EQ(shown(page.lines[7]), "1:2: |8:Empty");
    EXPECT_EQ(shown(page.lines[15]), "1:10: |6:0406.00000|22:0420.00000|38:|48:Auto|60:");
    EXPECT_EQ(page.footer, "Notice");
}

TEST(TabColumnWidth, KeepsTheAverageWidthUnlessTheWidestLineWouldRunPastTheEdge) {
    print_page page;
    page.lines = {{{{1, "a file name far wider than any page"}}},  // at the origin whatever the columns
                  {{{1, "1: "}, {6, "ab"}, {11, "abcd"}}},
                  {}};
    // Each character counts as one unit, so the page width and column widths are measured in
    // characters.
    const auto characters = [](const std::string& text) { return static_cast<double>(text.size()); };
    // Tab 11 sits ten columns in, so "abcd" ends at 10 × column + 4. An average of 8 gives 84,
    // which is past 50, so the column narrows to (50 − 4) / 10 = 4.6. A width of 24 gives (24 − 4)
    // / 10 = 2.
    const struct {
        double average, width, column;
    } cases[] = {
        {3.0, 50.0, 3.0},  // ends at 34: fits
        {4.6, 50.0, 4.6},  // ends at the edge
        {8.0, 50.0, 4.6},  // narrowed so that "abcd" ends at the edge
        {8.0, 24.0, 2.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tab_column_width(page, c.average, c.width, characters), c.column) << c.average << " " << c.width;
}
