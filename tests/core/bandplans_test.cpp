/*
 * Tests the band plan lookups and the tone tables, all held in global tables that reset_tables
 * clears. bandplan_row must pick the row with the largest edge not above the frequency, or -1 when
 * there is none. Each built-in table must end at its first empty edge. user_bandplan_row reads
 * edges and modes from the user band plan bank of mem_table. The CTCSS and DCS tables hold plain
 * codes, then their minus forms, with blank slots between.
 */
#include "core/bandplans.h"
#include "core/cell_codes.h"
#include "core/tables.h"
#include "core/tone_tables.h"

#include <gtest/gtest.h>

namespace {
void init_all() {
    reset_tables();
    init_bandplans();
}
// Pointers to the five tables, so that a case can pick one by its 1-based number; each table is
// indexed by field, then row.
const std::string (*const kTables[5])[3][21] = {&bandplan_table1, &bandplan_table2, &bandplan_table3,
                                                 &bandplan_table4, &bandplan_table5};
}  // namespace

TEST(Bandplans, LookupPicksLargestEdgeNotAbove) {
    init_all();
    struct test_case {
        int table;
        double freq;
        const char* edge;  // "" for no row
        const char* mode;
        const char* step;
    } cases[] = {
        {1, 145.0, "144", "0", "0"},   {3, 145.0, "138", "0", "4"},     {1, 88.0, "88", "1", "6"},
        {1, 87.9, "54", "1", "5"},     {5, 160.0, "156", "0", "4"},     {5, 162.03, "162.03", "0", "3"},
        {5, 84.015, "84.015", "0", "5"}, {5, 450.0, "450.00", "0", "3"}, {2, 1000.0, "400", "3", "3"},
        {1, 1000.0, "400", "3", "3"},  {3, 1000.0, "806", "0", "4"},    {4, 1000.0, "806", "0", "4"},
        {5, 1000.0, "806", "0", "4"},  {1, 25.0, "25", "2", "0"},
    };
    // For example, table 1 at 87.9 lies just under the 88 edge, so the 54 row is chosen, while
    // 88.0 takes the 88 row itself.
    for (const test_case& c : cases) {
        const auto& t = *kTables[c.table - 1];
        const int row = bandplan_row(t, c.freq);
        ASSERT_GE(row, 0) << c.table << " " << c.freq;
        EXPECT_EQ(t[kPlanEdge][row], c.edge) << c.table << " " << c.freq;
        EXPECT_EQ(t[kPlanMode][row], c.mode) << c.table << " " << c.freq;
        EXPECT_EQ(t[kPlanStep][row], c.step) << c.table << " " << c.freq;
    }
    // 24.5 lies under the lowest edge of every table (25 in table 1), so no row applies.
    for (const auto* t : kTables) EXPECT_EQ(bandplan_row(*t, 24.5), -1);
}

TEST(Bandplans, TablesHaveTheirRowCounts) {
    init_all();
    const int rows[5] = {12, 10, 20, 12, 17};
    for (int i = 0; i < 5; ++i) {
        // The row before the count holds an edge and the row at the count is empty, which pins
        // each table's length.
        EXPECT_FALSE((*kTables[i])[kPlanEdge][rows[i] - 1].empty()) << i + 1;
        EXPECT_TRUE((*kTables[i])[kPlanEdge][rows[i]].empty()) << i + 1;
    }
}

TEST(Bandplans, UserPlanSkipsEmptyAndZeroEdgesAndKeepsFirstOfEqualEdges) {
    reset_tables();
    auto row = [](int r, const char* edge, const char* mode) {
        mem_table[kUserPlanEdgeCol][r][kUserBandplanBank] = edge;
        mem_table[kUserPlanModeCol][r][kUserBandplanBank] = mode;
    };
    EXPECT_EQ(user_bandplan_row(145.0), -1);
    // Row 0's edge 0 is skipped, so 50 finds nothing. Rows 2 and 3 share the edge 100, and the
    // first of them wins for both 100 and 150. Row 99 shows that the search reaches the end of the
    // bank.
    row(0, "0", "1");
    row(2, "100", "0");
    row(3, "100", "3");
    row(99, "200", "2");
    EXPECT_EQ(user_bandplan_row(50.0), -1);
    EXPECT_EQ(user_bandplan_row(100.0), 2);
    EXPECT_EQ(user_bandplan_row(150.0), 2);
    EXPECT_EQ(user_bandplan_row(250.0), 99);
}

TEST(ToneTables, FilledWithPlainAndMinusForms) {
    reset_tables();
    fill_ctcss();
    fill_dcs();
    EXPECT_EQ(ctcss_table[1], "67.0");
    EXPECT_EQ(ctcss_table[38], "250.3");
    EXPECT_EQ(ctcss_table[41], "-67.0");
    EXPECT_EQ(ctcss_table[78], "-250.3");
    for (int i : {0, 39, 40, 79, 80}) EXPECT_EQ(ctcss_table[i], "") << i;
    EXPECT_EQ(dcs_table[0], "023");
    EXPECT_EQ(dcs_table[103], "754");
    EXPECT_EQ(dcs_table[110], "-023");
    EXPECT_EQ(dcs_table[213], "-754");
    for (int i = 104; i <= 109; ++i) EXPECT_EQ(dcs_table[i], "") << i;
    // tone_text maps a single code across both tables; 145 lands on a blank slot.
    EXPECT_EQ(tone_text(150), "-67.0");
    EXPECT_EQ(tone_text(188), "-023");
    EXPECT_EQ(tone_text(142), "754");
    EXPECT_EQ(tone_text(145), "");
}
