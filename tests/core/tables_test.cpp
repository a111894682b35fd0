/*
 * Tests two lookups over the global tables: bank_has_data reads the frequency column of a bank,
 * and tone_text turns a tone code into text from the CTCSS and DCS tables. Each test first calls
 * reset_tables and sets only the entries it checks.
 */
#include "core/cell_codes.h"
#include "core/tables.h"

#include <gtest/gtest.h>

// Only the frequency column of rows 1 to 100 counts. "Empty" and "0000.0000" count as no data, and
// bank 11 and bank -1 give 0 even with a frequency set.
TEST(BankHasData, LooksAtFrequencyValueOfRowsOneToHundred) {
    reset_tables();
    EXPECT_EQ(bank_has_data(0), 0);
    mem_table[kColFreq][1][0] = "Empty";
    mem_table[kColFreq][2][0] = "0000.0000";
    mem_table[kColFreq][0][0] = "145.0";    // row 0 holds no channel
    mem_table[kColFreq][101][0] = "145.0";  // nor does row 101
    EXPECT_EQ(bank_has_data(0), 0);
    mem_table[kColFreq][100][3] = "0146.5200";
    EXPECT_EQ(bank_has_data(3), 1);
    mem_table[kColFreq][5][11] = "0146.5200";
    EXPECT_EQ(bank_has_data(11), 0);
    EXPECT_EQ(bank_has_data(-1), 0);
}

TEST(ToneText, CodesShowTheirTableEntries) {
    reset_tables();
    ctcss_table[1] = "67.0";
    ctcss_table[41] = "-67.0";
    ctcss_table[38] = "250.3";
    dcs_table[0] = "023";
    dcs_table[110] = "-023";
    dcs_table[103] = "754";
    dcs_table[213] = "-754";
    // Code 0 is "None", and codes 1 and 38 show ctcss_table at the same index. Codes 39 and 142
    // show dcs_table[0] and [103]. Codes 150, 188 and 291 show ctcss_table[41], dcs_table[110] and
    // dcs_table[213]. Codes 145 and 292 show an empty text.
    EXPECT_EQ(tone_text(0), "None");
    EXPECT_EQ(tone_text(1), "67.0");
    EXPECT_EQ(tone_text(38), "250.3");
    EXPECT_EQ(tone_text(39), "023");
    EXPECT_EQ(tone_text(142), "754");
    EXPECT_EQ(tone_text(145), "");
    EXPECT_EQ(tone_text(150), "-67.0");
    EXPECT_EQ(tone_text(188), "-023");
    EXPECT_EQ(tone_text(291), "-754");
    EXPECT_EQ(tone_text(292), "");
}
