// The bandplan lookup on the grid and the bandplan check of the table.
#include "core/bandplans.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/bandplan_auto.h"
#include "memory/grid_model.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

class BandplanAutoTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The bandplan tables are set up afresh for every test.
        init_bandplans();
    }
    std::string fill(const std::string& f, int plan, int row = 4) {
        // Selects rows row to row+2 in the frequency column and fills for f under the plan, with
        // fill_repeat on only for the call; returns the step text.
        setup_settings.bandplan = static_cast<int16_t>(plan);
        g.select(row, 1, row + 2, 1);
        g.fill_repeat = true;
        const std::string step = bandplan_fill(g, f);
        g.fill_repeat = false;
        return step;
    }
    void user_row(int r, const char* edge, const char* mode, const char* step) {
        // Writes a user plan row: lower edge, mode code and step code in columns 1 to 3 of the
        // user bandplan bank.
        mem_table[1][r][kUserBandplanBank] = edge;
        mem_table[2][r][kUserBandplanBank] = mode;
        mem_table[3][r][kUserBandplanBank] = step;
    }
    void channel(int bank, int row, const char* freq) {
        // Puts "x" in mode and step so a test can see whether a check replaced them.
        mem_table[kColFreq][row][bank] = freq;
        mem_table[kColMode][row][bank] = "x";
        mem_table[kColStep][row][bank] = "x";
    }

    grid_model g;
};

TEST_F(BandplanAutoTest, FillWritesModeAndStepOfThePlanRow) {
    const struct {
        const char* f;
        int plan;
        const char* mode;
        const char* step;
    } cases[] = {
        {"88.0", 1, "WFM", "100.0"},  {"87.9", 1, "WFM", "50.0"},   {"144", 1, "FM", "5.0"},
        {"145.0", 3, "FM", "12.5"},   {"410", 3, "FM", "6.25"},     {"1000", 4, "FM", "12.5"},
        {"160.0", 5, "FM", "12.5"},   {"100", 3, "WFM", "50.0"},    {"0100.0000", 5, "WFM", "50.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " plan " + std::to_string(c.plan));
        EXPECT_EQ(fill(c.f, c.plan), c.step);
        // Mode lands in column 10 and step in column 11 of the current row only; the other
        // selected rows are not written.
        EXPECT_EQ(g.text_matrix(4, 10), c.mode);
        EXPECT_EQ(g.text_matrix(4, 11), c.step);
        EXPECT_EQ(g.text_matrix(5, 10), "");
        // The selection is the current row's frequency cell alone.
        EXPECT_EQ(g.row_sel(), 4);
        EXPECT_EQ(g.col(), 1);
        EXPECT_EQ(g.col_sel(), 1);
    }
}

TEST_F(BandplanAutoTest, FillWithoutAPlanRowChangesNothing) {
    user_row(0, "100", "2", "3");
    const struct {
        const char* f;
        int plan;
    } cases[] = {{"50", 2}, {"24.5", 1}, {"24.5", 3}, {"146.52", 0}, {"0", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(fill(c.f, c.plan), "");
        EXPECT_EQ(g.text_matrix(4, 10), "");
        EXPECT_EQ(g.row_sel(), 6);  // the selection stays
    }
    g.select(4, 2, 4, 2);  // only from the frequency column
    setup_settings.bandplan = 1;
    EXPECT_EQ(bandplan_fill(g, "146.52"), "");
}

TEST_F(BandplanAutoTest, UserPlanRowsAndStepsWithoutText) {
    // With edges 100, empty, 200 and 300, each frequency here takes the row with the highest edge
    // at or below it.
    user_row(0, "100", "3", "8");
    user_row(1, "", "1", "1");   // an empty edge is never chosen
    user_row(2, "200", "7", "7");  // mode and step without a text
    user_row(3, "300", "2", "9");
    // 150 falls in the row from 100: mode 3 shows as NFM and step 8 as "6.25".
    EXPECT_EQ(fill("150", 2), "6.25");
    EXPECT_EQ(g.text_matrix(4, 10), "NFM");
    // Codes 7 have no text, so both cells stay empty and the returned step is "0".
    EXPECT_EQ(fill("250", 2, 10), "0");
    EXPECT_EQ(g.text_matrix(10, 10), "");
    EXPECT_EQ(g.text_matrix(10, 11), "");
    EXPECT_EQ(fill("350", 2, 20), "0");
    // Mode 2 shows as AM; step 9 gives no cell text, and the return is again "0".
    EXPECT_EQ(g.text_matrix(20, 10), "AM");
    EXPECT_EQ(g.text_matrix(20, 11), "");
    // The plan scheme's code 9 is Auto, whose step is no size.
    bandplan_table3[2][0] = "9";
    EXPECT_EQ(fill("26", 3, 30), "Auto");
}

TEST_F(BandplanAutoTest, CheckOfAllBanksCopiesTheCodes) {
    channel(0, 1, "0088.0000");
    channel(9, 100, "0145.0000");
    channel(kDummyBank, 1, "0088.0000");
    channel(0, 2, "0000.0000");
    setup_settings.bandplan = 1;
    // Returns true when any channel changed.
    EXPECT_TRUE(bandplan_check_all());
    // Bank 1 row 1 at 88 MHz under plan 1 gets codes 1 and 6.
    EXPECT_EQ(mem_table[kColMode][1][0], "1");
    EXPECT_EQ(mem_table[kColStep][1][0], "6");
    EXPECT_EQ(mem_table[kColMode][100][9], "0");
    EXPECT_EQ(mem_table[kColStep][100][9], "0");
    // The dummy bank and a zero frequency are left alone.
    EXPECT_EQ(mem_table[kColMode][1][kDummyBank], "x");
    EXPECT_EQ(mem_table[kColMode][2][0], "x");
    EXPECT_FALSE(bandplan_check_all());  // nothing left to change

    // Plan 3 is checked against table 2; plans 4 and 5 change nothing.
    setup_settings.bandplan = 3;
    channel(0, 1, "0150.0000");
    EXPECT_TRUE(bandplan_check_all());
    EXPECT_EQ(mem_table[kColStep][1][0], "3");  // table 2 from 148 MHz; table 1 gives 5 kHz
    for (int plan : {0, 4, 5}) {
        setup_settings.bandplan = static_cast<int16_t>(plan);
        channel(0, 1, "0150.0000");
        // Nothing changes here, so the call returns false.
        EXPECT_FALSE(bandplan_check_all());
        EXPECT_EQ(mem_table[kColStep][1][0], "x");
    }
}

TEST_F(BandplanAutoTest, CheckOfRowsCountsUpward) {
    setup_settings.bandplan = 2;
    user_row(0, "25", "2", "4");
    current_bank = 3;
    for (int r = 1; r <= 100; ++r) channel(3, r, "0146.0000");
    // Only rows 20 to 30 inclusive take the user row's mode 2.
    EXPECT_TRUE(bandplan_check_rows(20, 30));
    for (int r = 1; r <= 100; ++r)
        EXPECT_EQ(mem_table[kColMode][r][3], r >= 20 && r <= 30 ? "2" : "x") << r;
    // A range given high to low changes nothing and returns false.
    EXPECT_FALSE(bandplan_check_rows(40, 35));
    EXPECT_EQ(mem_table[kColMode][37][3], "x");
}
