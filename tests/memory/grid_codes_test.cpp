/*
 * Checks the two-way mapping between the text a grid cell shows and the code stored in the table,
 * per table column, for flags, delay, mode, step and tone. The tone cases rely on the CTCSS and
 * DCS tables loaded in SetUp: codes 1 and 38 show 67.0 and 250.3, 39 and 142 show 023 and 754, and
 * 150 to 291 show the same texts with a minus.
 */
#include "core/tables.h"
#include "memory/grid_columns.h"
#include "support/program_folder_fixture.h"
#include "core/tone_tables.h"

#include <gtest/gtest.h>

namespace {
struct code_case {
    int table_col;
    const char* shown;
    const char* code;
};

// Every display text with its stored code, read in both directions.
const code_case kCodes[] = {
    {kColTrunk, "Off", "0"},     {kColTrunk, "On", "1"},      {kColRecord, "Off", "0"},   {kColRecord, "On", "1"},
    {kColBeep, "Off", "0"},      {kColBeep, "On", "1"},       {kColLockout, "Off", "0"},  {kColLockout, "On", "1"},
    {kColAtten, "Off", "0"},     {kColAtten, "On", "1"},      {kColDelay, "None", "0"},   {kColDelay, "1", "1"},
    {kColDelay, "2", "2"},       {kColDelay, "4", "3"},       {kColDelay, "Inf.", "4"},   {kColDelay, "-2", "5"},
    {kColDelay, "-5", "6"},      {kColDelay, "-10", "7"},     {kColMode, "FM", "0"},      {kColMode, "WFM", "1"},
    {kColMode, "AM", "2"},       {kColMode, "NFM", "3"},      {kColStep, "5.0", "0"},     {kColStep, "7.5", "1"},
    {kColStep, "10.0", "2"},     {kColStep, "12.5", "3"},     {kColStep, "25.0", "4"},    {kColStep, "50.0", "5"},
    {kColStep, "100.0", "6"},    {kColStep, "Auto", "7"},     {kColStep, "6.25", "8"},    {kColStep, "20.0", "9"},
    {kColTone, "67.0", "1"},     {kColTone, "250.3", "38"},   {kColTone, "023", "39"},    {kColTone, "754", "142"},
    {kColTone, "-67.0", "150"},  {kColTone, "-250.3", "187"}, {kColTone, "-023", "188"},  {kColTone, "-754", "291"},
};
}  // namespace

class GridCodesTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // fill_ctcss and fill_dcs run before each test because the tone column's codes are looked
        // up in those tables.
        fill_ctcss();
        fill_dcs();
    }
};

TEST_F(GridCodesTest, DisplayTextsAndCodesMapBothWays) {
    for (const code_case& c : kCodes) {
        SCOPED_TRACE(std::string(c.shown) + " / " + c.code);
        EXPECT_EQ(code_of_display(c.table_col, c.shown), c.code);
        EXPECT_EQ(display_of_code(c.table_col, c.code), c.shown);
    }
}

TEST_F(GridCodesTest, TextsAndCodesWithoutAPartner) {
    // The trunk and tone columns turn an empty cell into 0, while lockout returns it unchanged and
    // delay returns 3 s unchanged.
    EXPECT_EQ(code_of_display(kColTrunk, ""), "0");     // an empty trunk cell is Off
    EXPECT_EQ(code_of_display(kColLockout, ""), "");    // other flags keep what matches nothing
    EXPECT_EQ(code_of_display(kColDelay, "3 s"), "3 s");
    EXPECT_EQ(code_of_display(kColTone, ""), "0");
    EXPECT_EQ(code_of_display(kColTone, "None"), "None");  // made "0" by the table check
    // Code 0 shows None, but codes with no entry, such as tone 145 and 292, lockout 2 and delay 8,
    // show an empty text.
    EXPECT_EQ(display_of_code(kColTone, "0"), "None");
    EXPECT_EQ(display_of_code(kColTone, "145"), "");
    EXPECT_EQ(display_of_code(kColTone, "292"), "");
    EXPECT_EQ(display_of_code(kColLockout, "2"), "");
    EXPECT_EQ(display_of_code(kColDelay, "8"), "");
    EXPECT_EQ(display_of_code(kColMode, ""), "");
}
