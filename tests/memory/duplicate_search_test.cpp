// Duplicate search over a known set of channels: the boxes, Cancel, dupl.txt.
#include "core/dialogs.h"
#include "core/tables.h"
#include "memory/duplicate_search.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

// Channel numbers in the report are bank times 100 plus row, as 202 for bank 2 row 2 and 1001 for
// kDummyBank row 1; the zero, Empty and blank frequencies never appear in any expected report.
class DuplicateSearchTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        put(0, 5, "0146.5200");
        put(2, 2, "146.52");  // the same frequency in another form
        put(1, 1, "0155.0000", "12");
        put(1, 7, "0155.0000", "12");
        put(1, 9, "0155.0000", "14");
        put(1, 10, "0155.0000", "0");
        put(0, 8, "0000.0000");
        put(0, 9, "Empty");
        put(4, 9, "");
        // The kDummyBank pair appears only when that bank is the current one, never in the
        // AllBanks report.
        put(kDummyBank, 1, "0146.5200");
        put(kDummyBank, 3, "0146.5200");
    }
    // mem_table is indexed column, row, bank; every channel gets a tone so the subtone scope has
    // codes to compare.
    void put(int bank, int row, const char* freq, const char* tone = "0") {
        mem_table[kColFreq][row][bank] = freq;
        mem_table[kColTone][row][bank] = tone;
    }
    // Runs the search answering OK to every box.
    std::string search(duplicate_scope scope) {
        // Twenty Ok answers cover the seven boxes this fixture produces, one answer per box.
        for (int i = 0; i < 20; ++i) dialog_script::answer_msg(msg_result::Ok);
        find_duplicates(scope);
        return read("dupl.txt");
    }
};

// The four channels at 155 MHz give six pairs, each with the lower number first, and each pair
// shows one OkCancel box with the same text without CR LF.
TEST_F(DuplicateSearchTest, AllBanksReportEveryPairOnceLowerChannelFirst) {
    EXPECT_EQ(search(duplicate_scope::AllBanks),
              "Duplicate Channel Found: 5 and 202 / Frequency: 0146.5200\r\n"
              "Duplicate Channel Found: 101 and 107 / Frequency: 0155.0000\r\n"
              "Duplicate Channel Found: 101 and 109 / Frequency: 0155.0000\r\n"
              "Duplicate Channel Found: 101 and 110 / Frequency: 0155.0000\r\n"
              "Duplicate Channel Found: 107 and 109 / Frequency: 0155.0000\r\n"
              "Duplicate Channel Found: 107 and 110 / Frequency: 0155.0000\r\n"
              "Duplicate Channel Found: 109 and 110 / Frequency: 0155.0000\r\n");
    const auto& shown = dialog_script::shown();
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0].text, "Duplicate Channel Found: 5 and 202 / Frequency: 0146.5200");
    EXPECT_EQ(shown[0].buttons, msg_buttons::OkCancel);
}

// 101 and 107 share tone 12; 109 and 110 differ from it, and 5 and 202 are not reported although
// both have tone 0.
TEST_F(DuplicateSearchTest, SubtoneNeedsTheSameCode) {
    EXPECT_EQ(search(duplicate_scope::WithSubtone), "Duplicate Channel Found: 101 and 107 / Frequency: 0155.0000\r\n");
}

TEST_F(DuplicateSearchTest, CurrentBankOnly) {
    current_bank = 2;
    EXPECT_EQ(search(duplicate_scope::CurrentBank), "");
    EXPECT_TRUE(dialog_script::shown().empty());

    current_bank = kDummyBank;
    EXPECT_EQ(search(duplicate_scope::CurrentBank),
              "Duplicate Channel Found: 1001 and 1003 / Frequency: 0146.5200\r\n");

    current_bank = 1;
    const std::string lines = search(duplicate_scope::CurrentBank);
    EXPECT_EQ(lines.rfind("Duplicate Channel Found: 101 and 107 / Frequency: 0155.0000\r\n", 0), 0u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 6);
}

// The one queued answer is Cancel, so only the first box shows; the old report is replaced and the
// file ends with the pair that was cancelled.
TEST_F(DuplicateSearchTest, CancelStopsTheSearchAndKeepsThatLine) {
    write("dupl.txt", "old report\r\n");
    dialog_script::answer_msg(msg_result::Cancel);
    find_duplicates(duplicate_scope::AllBanks);
    EXPECT_EQ(dialog_script::shown().size(), 1u);
    EXPECT_EQ(read("dupl.txt"), "Duplicate Channel Found: 5 and 202 / Frequency: 0146.5200\r\n");
}

TEST_F(DuplicateSearchTest, NothingFoundLeavesAnEmptyFile) {
    write("dupl.txt", "old report\r\n");
    reset_tables();
    EXPECT_EQ(search(duplicate_scope::AllBanks), "");
    EXPECT_TRUE(dialog_script::shown().empty());
}

// frequency_key turns text into whole hertz, so 453.00625 MHz is 453006250; leading zeros, a
// leading space and trailing zeros do not matter, and text that is no number gives 0.
TEST(FrequencyKeyTest, SameValueSameKey) {
    EXPECT_EQ(frequency_key("146.51"), frequency_key("0146.5100"));
    EXPECT_EQ(frequency_key(" 146.51"), frequency_key("146.510"));
    EXPECT_NE(frequency_key("146.51"), frequency_key("146.5101"));
    EXPECT_EQ(frequency_key("453.00625"), 453006250);
    EXPECT_EQ(frequency_key("Empty"), 0);
}
