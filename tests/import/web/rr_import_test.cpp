// Ticked frequencies into a bank of the channel table.
#include "core/main_hooks.h"
#include "core/tables.h"
#include "core/tone_tables.h"
#include "import/web/rr_import.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from freshly reset tables with the CTCSS and DCS lists filled, so tone codes
// resolve. TearDown clears the hooks so lambdas that capture a test's locals are not called after
// the test ends.
class RrImport : public ::testing::Test {
protected:
    void SetUp() override {
        reset_tables();
        fill_ctcss();
        fill_dcs();
    }
    void TearDown() override { set_main_hooks({}); }
};

// Tags are cut to 16 characters. Removing spaces first lets more of the description fit: "County
// Fire Dispatch Main" becomes "CountyFireDispatchMain" and is cut to "CountyFireDispat".
TEST_F(RrImport, TagRules) {
    struct test_case {
        const char* desc;
        bool remove_spaces, keep_short;
        const char* tag;
    };
    const test_case cases[] = {
        {"Fire Dispatch", true, true, "Fire Dispatch"},
        {"Police Dispatch1", true, true, "Police Dispatch1"},             // 16 characters
        {"County Fire Dispatch Main", true, true, "CountyFireDispat"},   // spaces go, then cut
        {"County Fire Dispatch Main", false, true, "County Fire Disp"},  // only cut
        {"Fire Dispatch", true, false, "Fire Dispatch"},
    };
    for (const test_case& c : cases) EXPECT_EQ(import_tag(c.desc, {c.remove_spaces, c.keep_short}), c.tag) << c.desc;
}

TEST_F(RrImport, ToneCodes) {
    struct test_case {
        const char* subtone;
        const char* code;
    };
    // Tone text maps to an index in the tone tables. Empty text, "0" and "100" give no code, and
    // "D023N" is accepted like "023 D".
    const test_case cases[] = {{"67.0 ", "1"},  {"250.3", "38"}, {"023 D", "39"}, {"754", "142"},
                               {"", ""},        {"0", ""},       {"100", ""},     {"D023N", "39"}};
    for (const test_case& c : cases) EXPECT_EQ(import_tone_code(c.subtone), c.code) << c.subtone;
}

// All 100 rows of bank 2 are prefilled so the test can tell written cells from kept ones.
TEST_F(RrImport, WritesAtMost100ChannelsAndLeavesTheRest) {
    for (int row = 1; row <= 100; ++row) {
        mem_table[kColFreq][row][2] = "0460.0000";
        mem_table[kColTag][row][2] = "old";
        mem_table[kColTone][row][2] = "5";
        mem_table[kColMode][row][2] = "3";
        mem_table[kColComment][row][2] = "keep";
    }
    std::vector<rr_import_row> rows;
    // These are 105 rows at 150.5, 151.5 and so on. Only the first 100 fit, so the last one
    // written is 249.5 and row 101 stays empty.
    for (int i = 0; i < 105; ++i) rows.push_back({std::to_string(150 + i) + ".5", "Unit " + std::to_string(i), ""});
    rows[0].subtone = "67.0 ";
    rows[1].subtone = "";
    std::vector<std::string> calls;
    main_hooks hooks;
    hooks.start_redraw_timer = [&] { calls.push_back("redraw"); };
    // The tag still reads "old" here, which shows the bank is stored before the import overwrites
    // it.
    hooks.store_bank = [&] {
        calls.push_back("store");
        EXPECT_EQ(mem_table[kColTag][1][2], "old");  // before anything is written
    };
    set_main_hooks(hooks);

    // Returns the number of channels written, capped at 100.
    EXPECT_EQ(import_into_bank(2, rows, {}), 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"store", "redraw"}));
    EXPECT_EQ(mem_table[kColFreq][1][2], "0150.5000");
    EXPECT_EQ(mem_table[kColTag][1][2], "Unit 0");
    EXPECT_EQ(mem_table[kColTone][1][2], "1");
    EXPECT_EQ(mem_table[kColTone][2][2], "5");  // no tone: the cell keeps what it held
    // An imported row gets step "7", while its mode and comment keep their old values.
    EXPECT_EQ(mem_table[kColStep][1][2], "7");
    EXPECT_EQ(mem_table[kColMode][1][2], "3");
    EXPECT_EQ(mem_table[kColComment][1][2], "keep");
    EXPECT_EQ(mem_table[kColFreq][100][2], "0249.5000");
    EXPECT_EQ(mem_table[kColFreq][101][2], "");
    EXPECT_EQ(table_modified, 1);
}

TEST_F(RrImport, FewerRowsLeaveTheLaterChannelsAndTheDummyBankNoMark) {
    // Row 31 lies just past the 30 imported rows, to show that rows beyond the count are left
    // alone.
    mem_table[kColFreq][31][kDummyBank] = "0460.0000";
    mem_table[kColTag][31][kDummyBank] = "stays";
    std::vector<rr_import_row> rows(30, {"154.1", "Dispatch", ""});
    EXPECT_EQ(import_into_bank(kDummyBank, rows, {}), 30);
    EXPECT_EQ(mem_table[kColFreq][30][kDummyBank], "0154.1000");
    EXPECT_EQ(mem_table[kColFreq][31][kDummyBank], "0460.0000");
    EXPECT_EQ(mem_table[kColTag][31][kDummyBank], "stays");
    EXPECT_EQ(table_modified, 0);  // the Dummy bank is never saved

    // An empty row list writes nothing and leaves the modified flag unset.
    EXPECT_EQ(import_into_bank(0, {}, {}), 0);
    EXPECT_EQ(table_modified, 0);
}

}  // namespace
