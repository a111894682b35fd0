// The CSV export writers: exact lines for a small fixture table.
#include "core/tables.h"
#include "core/tone_tables.h"
#include "memory/csv_export.h"

#include <gtest/gtest.h>

namespace {
// Fixture that resets the tables and loads the CTCSS and DCS tables, so tone codes can be turned
// into names in the export.
class CsvExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_tables();
        fill_ctcss();
        fill_dcs();
    }
    // A channel row from its cells in table columns 1..12.
    static void channel(int bank, int row, std::vector<std::string> cells) {
        // Table columns 1 to 12 take cells[0..11], so cells must hold 12 entries.
        for (int c = 1; c <= 12; ++c) mem_table[c][row][bank] = cells[static_cast<std::size_t>(c - 1)];
    }
};
}  // namespace

TEST_F(CsvExportTest, BankLinesCarryNamesAndEmptyChannelsAreEmptyLines) {
    //       freq         tag                  trunk rec  delay spare beep tone   lock att  mode step
    channel(2, 1, {"0146.5200", "Fire, North;2", "1", "0", "3", "0", "1", "151", "0", "1", "3", "9"});
    channel(2, 3, {"0453.1000", "Police", "0", "1", "7", "0", "0", "0", "1", "0", "0", "6"});
    // A "0000.0000" frequency makes an empty line, "Empty" plus 11 commas, whatever the other
    // cells hold.
    channel(2, 4, {"0000.0000", "Not a channel", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    const auto lines = export_bank_csv(2);
    ASSERT_EQ(lines.size(), 100u);
    // The comma and semicolon in the tag become blanks, so "Fire, North;2" reads "Fire  North 2".
    EXPECT_EQ(lines[0], "3,201,0146.5200,Fire  North 2,On,4,Off,On,-71.9,Off,On,NFM,20.0");
    EXPECT_EQ(lines[1], "Empty,,,,,,,,,,,");
    EXPECT_EQ(lines[2], "3,203,0453.1000,Police,Off,-10,On,Off,None,On,Off,FM,100.0");
    for (std::size_t i = 3; i < 100; ++i) EXPECT_EQ(lines[i], "Empty,,,,,,,,,,,") << i;
}

// A code without a name is an empty field: never the line before's, never
// past the end of a table.
TEST_F(CsvExportTest, CodesWithoutANameAreEmptyFields) {
    channel(0, 1, {"0146.5200", "A", "1", "1", "1", "0", "1", "1", "1", "1", "1", "1"});
    // Every code in row 2 is blank or has no name, so each such field is empty.
    channel(0, 2, {"0147.0000", "B", "", "2", "8", "0", "x", "300", "", "", "4", "10"});
    channel(0, 3, {"0148.0000", "C", "0", "0", "0", "0", "0", "145", "0", "0", "0", "0"});
    channel(10, 100, {"25.5", "", "", "", "", "", "", "", "", "", "", ""});
    const auto lines = export_bank_csv(0);
    EXPECT_EQ(lines[1], "1,2,0147.0000,B,,,,,,,,,");
    // Tone code 145 has no name, so its field is empty, while code 0 gives "None".
    EXPECT_EQ(lines[2], "1,3,0148.0000,C,Off,None,Off,Off,,Off,Off,FM,5.0");
    // Bank index 10 is shown as 11. Its empty tone cell is written as "None".
    EXPECT_EQ(export_bank_csv(10)[99], "11,1100,25.5,,,,,,None,,,,");
}

TEST_F(CsvExportTest, WholeFilesHaveOneHeading) {
    channel(9, 100, {"0146.5200", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    // The heading plus 10 banks of 100 lines each, with bank index 10 not included. The bank
    // argument is not used for this choice.
    const auto all = export_lines(export_choice::AllBanks, 3);
    ASSERT_EQ(all.size(), 1001u);
    EXPECT_EQ(all[0], kChannelCsvHeading);
    EXPECT_EQ(all[1000], "10,1000,0146.5200,,Off,None,Off,Off,None,Off,Off,FM,5.0");

    const auto one = export_lines(export_choice::CurrentBank, 9);
    ASSERT_EQ(one.size(), 101u);
    EXPECT_EQ(one[100], all[1000]);
}

TEST_F(CsvExportTest, TrunkIdsRunListByListWithSlotTenTheEntryEndingInZero) {
    id_table[0][20][4] = "2345";
    id_table[1][20][4] = "Dispatch, main";
    id_table[0][21][4] = "2346";
    id_table[0][99][9] = "99";
    const auto bank = export_ids_csv(4);
    ASSERT_EQ(bank.size(), 100u);
    EXPECT_EQ(bank[0], "1_1,,");
    EXPECT_EQ(bank[20], "3_1,2346,");
    EXPECT_EQ(bank[29], "3_10,2345,Dispatch  main");

    // Each bank adds 100 lines after the single heading, from "1_1" to "10_10".
    const auto all = export_lines(export_choice::IdsAllBanks, 0);
    ASSERT_EQ(all.size(), 1001u);
    EXPECT_EQ(all[0], "Index,ID,Tag");
    for (int b = 0; b < 10; ++b) {
        EXPECT_EQ(all[static_cast<std::size_t>(1 + 100 * b)].substr(0, 4), "1_1,");
        EXPECT_EQ(all[static_cast<std::size_t>(100 + 100 * b)].substr(0, 6), "10_10,");
    }
    EXPECT_EQ(all[999], "10_9,99,");
    // Index 30 here because the file begins with a heading line.
    EXPECT_EQ(export_lines(export_choice::IdsCurrentBank, 4)[30], "3_10,2345,Dispatch  main");
}

TEST_F(CsvExportTest, SearchRangesWithTheirNames) {
    auto range = [](int r, std::vector<std::string> fields) {
        // Fields 0 to 4 are start, end, mode code, step code and tag. The output orders them as
        // start, end, tag, mode, step.
        for (int f = 0; f < 5; ++f) search_ranges[f][r] = fields[static_cast<std::size_t>(f)];
    };
    range(0, {"0108.0000", "0136.9750", "1", "10", "Air, VHF"});
    range(1, {"0406.00000", "0420.00000", "5", "2", ""});
    // A range with start "0" is written as an empty line, as is a range never filled (row 2).
    range(3, {"0", "0150.0000", "2", "1", "Not a range"});
    // Mode 6 and step 11 give empty fields.
    range(4, {"0162.0000", "0174.0000", "6", "11", "Odd codes"});
    const auto lines = export_lines(export_choice::SearchRanges, 0);
    // Ten ranges plus the heading.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Start,End,Tag,Mode,Step");
    EXPECT_EQ(lines[1], "0108.0000,0136.9750,Air  VHF,AM,Auto");
    EXPECT_EQ(lines[2], "0406.00000,0420.00000,,Auto,6.25");
    EXPECT_EQ(lines[3], "Empty,,,,");
    EXPECT_EQ(lines[4], "Empty,,,,");
    EXPECT_EQ(lines[5], "0162.0000,0174.0000,Odd codes,,");
    EXPECT_EQ(lines[10], "Empty,,,,");
}

TEST(CsvFileName, AddsTheExtensionOnlyWhenTheNameLacksIt) {
    const std::pair<const char*, const char*> names[] = {
        {"/tmp/x.csv", "/tmp/x.csv"}, {"/tmp/x", "/tmp/x.CSV"}, {"/tmp/X.Csv", "/tmp/X.Csv"},
        {"/tmp/x.txt", "/tmp/x.txt.CSV"}, {"/tmp/a.csv.old", "/tmp/a.csv.old"}};
    // The name is left as it is when it holds ".csv" in any case, even in the middle, as in
    // "a.csv.old". Otherwise ".CSV" is appended, even after another extension.
    for (const auto& [chosen, written] : names) EXPECT_EQ(csv_file_name(chosen), written) << chosen;
}
