/*
 * Tests check_table, which rewrites mem_table in place. It moves frequencies into the scanner's
 * limits and writes them with four digits on each side of the point. It resets codes that fall
 * outside their ranges and cuts tags. It clears trunk and step values that do not fit the bank's
 * trunk type and the bandplan. Each case fills one channel through the fixture helper, runs the
 * check over the whole table and reads the cell back through at.
 */
#include "core/settings.h"
#include "core/tables.h"
#include "memory/table_check.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

class TableCheckTest : public ProgramFolderTest {
protected:
    // A channel in bank 0, row 1 with the given frequency and otherwise valid codes.
    void channel(const std::string& freq, int bank = 0, int row = 1) {
        // Index 0 is never read, so cells[col] lines up with mem_table columns 1 to 12; the
        // frequency written after the loop replaces whatever cells gave column kColFreq.
        const char* cells[] = {"", "", "Tag", "0", "0", "2", "0", "0", "0", "0", "0", "0", "0"};
        for (int col = 1; col <= 12; ++col) mem_table[col][row][bank] = cells[col];
        mem_table[kColFreq][row][bank] = freq;
    }
    std::string& at(int col, int bank = 0, int row = 1) { return mem_table[col][row][bank]; }
};

// 10 rises to 25 and 1500 falls to 1300. 600 and 805.99 both become 512, and 1000 and 1239.9 both
// become 960. 512.5 and 1240 stay where they are and are only padded. The blank before " 146.51"
// is dropped.
TEST_F(TableCheckTest, FrequencyLimitsAndForm) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"10", "25"},          {"1500", "1300"},      {"600", "512"},         {"805.99", "512"},
        {"1000", "960"},       {"1239.9", "960"},     {"512.5", "0512.5000"}, {"1240", "1240.0000"},
        {"146.52", "0146.5200"}, {" 146.51", "0146.5100"}, {"146.5200", "0146.5200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        channel(c.in);
        check_table();
        EXPECT_EQ(at(kColFreq), c.out);
    }
}

// An "Empty" frequency is written as 0000.0000, and that channel's mode "x" and lockout "On" stay
// untouched. On a channel with a frequency, a lockout of "x" is reset to 0.
TEST_F(TableCheckTest, EmptyChannelBecomesZeroAndKeepsTheRest) {
    channel("Empty");
    at(kColMode) = "x";
    at(kColLockout) = "On";
    check_table();
    EXPECT_EQ(at(kColFreq), "0000.0000");
    EXPECT_EQ(at(kColMode), "x");
    EXPECT_EQ(at(kColLockout), "On");
}

// Delay keeps 0 to 7, and anything else, including blank or "000000", becomes 2. Tone keeps 291
// but resets 301 to 0. Mode keeps up to 3 and step up to 9. Trunk "On", blank record and spare "2"
// all become 0.
TEST_F(TableCheckTest, CodesOutsideTheirRangesAreReset) {
    const struct {
        int col;
        const char* in;
        const char* out;
    } cases[] = {
        {kColDelay, "8", "2"},     {kColDelay, "-1", "2"},   {kColDelay, "", "2"},      {kColDelay, "000000", "2"},
        {kColDelay, "0", "0"},     {kColDelay, "7", "7"},    {kColTone, "", "0"},       {kColTone, "301", "0"},
        {kColTone, "291", "291"},  {kColMode, "4", "0"},     {kColMode, "", "0"},       {kColMode, "3", "3"},
        {kColStep, "10", "0"},     {kColStep, "9", "9"},     {kColTrunk, "On", "0"},    {kColRecord, "", "0"},
        {kColSpare, "2", "0"},     {kColBeep, "1", "1"},     {kColLockout, "x", "0"},   {kColAtten, "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.in);
        channel("446.0");
        at(c.col) = c.in;
        check_table();
        EXPECT_EQ(at(c.col), c.out);
    }
}

// The tag is cut to its first sixteen characters. Modes 1 and 2 both reset tone "12" and trunk "1"
// to "0".
TEST_F(TableCheckTest, TagsCutAndAmOrWfmLoseToneAndTrunk) {
    channel("446.0");
    at(kColTag) = "A tag of twenty chars";
    check_table();
    EXPECT_EQ(at(kColTag), "A tag of twenty ");

    for (const char* mode : {"1", "2"}) {
        channel("446.0");
        at(kColMode) = mode;
        at(kColTone) = "12";
        at(kColTrunk) = "1";
        check_table();
        EXPECT_EQ(at(kColTone), "0") << mode;
        EXPECT_EQ(at(kColTrunk), "0") << mode;
    }
}

// trunk_type[0] belongs to bank 0. Trunk stays on only where the frequency fits that type: type 1
// drops 805.9 but keeps 851, and type 5 drops 175 but keeps 174.9. With option5 set, a type 4 bank
// keeps trunk even at 146.52.
TEST_F(TableCheckTest, TrunkOnlyInsideTheBandOfTheBankTrunkType) {
    const struct {
        const char* type;
        const char* freq;
        const char* trunk;
    } cases[] = {
        {"0", "100", "0"},   // below 136 always off
        {"0", "460", "1"},   {"1", "805.9", "0"}, {"1", "851", "1"},  {"2", "850", "0"}, {"2", "960.9", "1"},
        {"4", "405", "0"},   {"4", "460", "1"},   {"5", "175", "0"},  {"5", "174.9", "1"}, {"7", "137", "1"},
        {"9", "1290", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.freq);
        trunk_type[0] = c.type;
        channel(c.freq);
        at(kColTrunk) = "1";
        check_table();
        EXPECT_EQ(at(kColTrunk), c.trunk);
    }
    trunk_type[0] = "4";
    setup_settings.option5 = 1;
    channel("146.52");
    at(kColTrunk) = "1";
    check_table();
    EXPECT_EQ(at(kColTrunk), "1");
}

// option12 turns the step logic on, and bandplan 5 turns it off again. For example, 146.5200 with
// step 3 is no multiple of 12.5 kHz but is one of 7.5 kHz, so its step becomes 1. A frequency on
// no raster, like 146.5123, is cut to " 146.51".
TEST_F(TableCheckTest, StepLogicPutsChannelsOnARaster) {
    setup_settings.option12 = 1;
    const struct {
        int bandplan;
        const char* freq;
        const char* step;
        const char* freq_after;
        const char* step_after;
    } cases[] = {
        {3, "453.00625", "0", "0453.0062", "0"},  // 6.25 kHz raster point: left alone
        {3, "146.5123", "0", " 146.51", "0"},     // off every raster: cut to 5 kHz
        {0, "152.0075", "0", "0152.0075", "1"},   // 7.5 kHz raster shifted by 5 kHz
        {4, "146.5125", "0", "0146.5125", "3"},   // 12.5 kHz
        {4, "146.5200", "3", "0146.5200", "1"},   // not a multiple of 12.5, one of 7.5
        {4, "146.5100", "3", "0146.5100", "0"},   // nor of 7.5, one of 5
        {4, "146.5250", "3", "0146.5250", "3"},   // size matches
        {5, "146.5123", "0", "0146.5123", "0"},   // plan 5: no step logic
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freq);
        setup_settings.bandplan = static_cast<int16_t>(c.bandplan);
        channel(c.freq);
        at(kColStep) = c.step;
        check_table();
        EXPECT_EQ(at(kColFreq), c.freq_after);
        EXPECT_EQ(at(kColStep), c.step_after);
    }
}

TEST_F(TableCheckTest, StepsWithoutASizeFollowTheLastSizedStep) {
    setup_settings.option12 = 1;
    setup_settings.bandplan = 3;
    channel("146.5125", 0, 1);  // Auto before any sized step: kept
    at(kColStep, 0, 1) = "7";
    channel("146.5000", 0, 2);  // 12.5 kHz step sets the size
    at(kColStep, 0, 2) = "3";
    channel("146.5100", 0, 3);  // Auto measured by 12.5: not a multiple, 5 kHz is
    at(kColStep, 0, 3) = "7";
    check_table();
    EXPECT_EQ(at(kColStep, 0, 1), "7");
    EXPECT_EQ(at(kColStep, 0, 2), "3");
    EXPECT_EQ(at(kColStep, 0, 3), "0");
}
