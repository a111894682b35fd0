/*
 * Tests how the grid's display texts and the table's stored codes are turned into each other for
 * the current bank. store_bank reads the grid rows into mem_table codes, clears stop_waiting and
 * adds tags to the tag history. redraw_cells writes the codes back into the grid as texts and
 * keeps the grid's selection. The fixture fills the tone tables, sets 100 channels a bank and
 * works on bank 2. empty_status_string is checked on its own at the end.
 */
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/tone_tables.h"
#include "memory/bank_binding.h"
#include "memory/grid_model.h"
#include "memory/tag_history.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

class BankBindingTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The tone tables are filled so tone texts and codes can convert.
        fill_ctcss();
        fill_dcs();
        chans_per_bank = 100;
        current_bank = 2;
    }
    // Grid columns: 1 freq, 2 tag, 3 trunk, 4 delay, 5 record, 6 beep, 7 tone,
    // 8 lockout, 9 attenuator, 10 mode, 11 step.
    void put_row(int row, std::initializer_list<const char*> cells) {
        // Fills from column 1 onward; later columns keep what they held.
        int col = 1;
        for (const char* c : cells) grid.set_text_matrix(row, col++, c);
    }
    // Tables are indexed column, row, then bank.
    std::string cell(int col, int row) const { return mem_table[col][row][current_bank]; }

    grid_model grid;
    tag_histories tags;
};

TEST_F(BankBindingTest, StoreTurnsDisplayTextsIntoCodes) {
    put_row(5, {"146.520 MHz", "Tower", "On", "Inf.", "On", "Off", "-100.0", "On", "Off", "NFM", "12.5"});
    store_bank(grid, tags);
    EXPECT_EQ(cell(kColFreq, 5), "0146.5200");
    EXPECT_EQ(cell(kColTag, 5), "Tower");
    EXPECT_EQ(cell(kColTrunk, 5), "1");
    EXPECT_EQ(cell(kColDelay, 5), "4");
    EXPECT_EQ(cell(kColRecord, 5), "1");
    EXPECT_EQ(cell(kColBeep, 5), "0");
    // The tone text "-100.0" is stored as code 161.
    EXPECT_EQ(cell(kColTone, 5), "161");
    EXPECT_EQ(cell(kColLockout, 5), "1");
    EXPECT_EQ(cell(kColAtten, 5), "0");
    EXPECT_EQ(cell(kColMode, 5), "3");
    EXPECT_EQ(cell(kColStep, 5), "3");
}

// With zero set to 1 the leading zeros go, an empty field stores "0000.0000" or ".0000", "1500"
// stores as "1300", and a fifth decimal is cut: 453.00625 gives "0453.0062".
TEST_F(BankBindingTest, StoreFrequencyForms) {
    const struct {
        const char* typed;
        int zero;
        const char* stored;
    } cases[] = {
        {"146.520 MHz", 0, "0146.5200"}, {"146.520", 1, "146.5200"}, {"", 0, "0000.0000"}, {"", 1, ".0000"},
        {"1500", 0, "1300"},             {"10", 0, "0010.0000"},    {"453.00625", 0, "0453.0062"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        setup_settings.zero = static_cast<int16_t>(c.zero);
        grid.set_text_matrix(1, 1, c.typed);
        store_bank(grid, tags);
        EXPECT_EQ(cell(kColFreq, 1), c.stored);
    }
}

TEST_F(BankBindingTest, EmptyChannelKeepsItsCellsButShowsNothing) {
    put_row(7, {"", "Old", "", "", "", "", "", "On"});
    mem_table[kColComment][7][current_bank] = std::string(50, 'c');
    store_bank(grid, tags);
    // Without a frequency the row's texts are stored unconverted, so "On" stays as text.
    EXPECT_EQ(cell(kColLockout, 7), "On");
    // The comment is cut to 40 characters.
    EXPECT_EQ(cell(kColComment, 7).size(), 40u);
    redraw_cells(grid, tags);
    for (int col = 1; col < 12; ++col) EXPECT_EQ(grid.text_matrix(7, col), "") << col;
}

TEST_F(BankBindingTest, RedrawShowsCodesAndRewritesScannerToneMark) {
    const char* row[] = {"", "0162.5500", "Marine 16", "0", "1", "3", "0", "0", "12L", "0", "1", "0", "3"};
    for (int col = 1; col <= 12; ++col) mem_table[col][3][current_bank] = row[col];
    grid.select(4, 2, 9, 5);
    redraw_cells(grid, tags);
    EXPECT_EQ(grid.text_matrix(3, 1), "0162.5500");
    EXPECT_EQ(grid.text_matrix(3, 2), "Marine 16");
    EXPECT_EQ(grid.text_matrix(3, 3), "Off");
    EXPECT_EQ(grid.text_matrix(3, 4), "4");
    EXPECT_EQ(grid.text_matrix(3, 5), "On");
    EXPECT_EQ(grid.text_matrix(3, 7), "-100.0");
    // The scanner's tone mark "12L" is rewritten to 161 in the table and shown as "-100.0".
    EXPECT_EQ(cell(kColTone, 3), "161");
    EXPECT_EQ(grid.text_matrix(3, 9), "On");
    EXPECT_EQ(grid.text_matrix(3, 10), "FM");
    EXPECT_EQ(grid.text_matrix(3, 11), "12.5");
    // Redrawing keeps the selection from (4,2) to (9,5).
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(grid.row_sel(), 9);
    EXPECT_EQ(grid.col_sel(), 5);

    setup_settings.zero = 1;
    redraw_cells(grid, tags);
    // With zero set to 1 the leading zero is dropped on display.
    EXPECT_EQ(grid.text_matrix(3, 1), "162.5500");
}

TEST_F(BankBindingTest, StoreClearsStopWaitingAndFeedsTagHistory) {
    setup_settings.option9 = 1;
    stop_waiting = 1;
    put_row(1, {"146.52", "  Tower"});
    put_row(2, {"146.54", "Tower"});
    store_bank(grid, tags);
    EXPECT_EQ(stop_waiting, 0);
    EXPECT_EQ(cell(kColTag, 1), "  Tower");  // the table keeps the blanks, the history does not
    // Both rows give one history entry, since the blanks are trimmed, counted for bank 2.
    EXPECT_EQ(tags.count, 1);
    EXPECT_EQ(tags.all[1], "Tower");
    EXPECT_EQ(tags.bank_count[2], 1);
}

TEST_F(BankBindingTest, BankOutsideTheGridIsRefused) {
    current_bank = 11;
    mem_table[kColFreq][1][11] = "x";
    grid.set_text_matrix(1, 1, "146.52");
    store_bank(grid, tags);
    EXPECT_EQ(mem_table[kColFreq][1][11], "x");
    // A bank past the grid is refused with a message and its table stays as it was.
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Create error, click tabs and try again."});
}

TEST_F(BankBindingTest, EmptyStatusString) {
    // Each bank shows its number and a dash when it holds a frequency and dashes of the same width
    // when empty, so bank 10 takes three; the last character is D when the dummy bank is used,
    // else a space.
    EXPECT_EQ(empty_status_string(), "--------------------- ");
    mem_table[kColFreq][100][0] = "0146.5200";
    mem_table[kColFreq][1][9] = "Empty";
    mem_table[kColFreq][50][9] = "0446.0000";
    // "Empty" does not count, but bank 10's row 50 does, and row 100 counts for bank 1.
    EXPECT_EQ(empty_status_string(), "1-----------------10- ");
    for (int b = 0; b <= kDummyBank; ++b) mem_table[kColFreq][1][b] = "0146.5200";
    EXPECT_EQ(empty_status_string(), "1-2-3-4-5-6-7-8-9-10-D");
}
