// Export To Table's rule: values the scanner cannot hold are left out by name.
#include "core/tables.h"
#include "import/advanced/table_export.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {
class TableExportTest : public ProgramFolderTest {};

// Each value goes to its own row from 80 in bank 2, in order. A written one replaces "0155.1000";
// a left-out one keeps it and is listed with channel 200 plus its row.
TEST_F(TableExportTest, ValuesTheScannerCannotHoldKeepTheirRowAsItWas) {
    const struct {
        const char* value;
        bool written;
    } cases[] = {
        {"146520.0", false},  // kHz
        {"1.2.", false},      // a version
        {"0.1465", false},    // GHz
        {"24.99", false},     {"25.0", true},    {"146.520", true}, {"512.9", true}, {"513.0", false},
        {"805.9", false},     {"806.0", true},   {"960.5", true},   {"961.0", false}, {"1240.0", true},
        {"1300.5", true},     {"1301.0", false}, {"146.52.", true},
    };
    std::vector<std::string> values;
    for (const auto& c : cases) values.push_back(c.value);
    // Every row of bank 2 starts with a valid value, so a left-out value shows as the value its
    // row kept.
    for (int row = 1; row <= 100; ++row) mem_table[kColFreq][row][2] = "0155.1000";

    // By the cases, 25.0, 512.9, 806.0, 960.5, 1240.0 and 1300.5 are written, while 24.99, 513.0,
    // 805.9, 961.0 and 1301.0 are left out.
    const table_export done = export_to_bank(values, 80, 2);
    std::vector<value_left_out> expected_out;
    int expected_written = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int row = 80 + static_cast<int>(i);
        SCOPED_TRACE(cases[i].value);
        EXPECT_EQ(mem_table[kColFreq][row][2], cases[i].written ? cases[i].value : "0155.1000");
        if (cases[i].written)
            ++expected_written;
        else
            expected_out.push_back({cases[i].value, 200 + row});
    }
    EXPECT_EQ(done.written, expected_written);
    ASSERT_EQ(done.left_out.size(), expected_out.size());
    for (std::size_t i = 0; i < expected_out.size(); ++i) {
        EXPECT_EQ(done.left_out[i].value, expected_out[i].value);
        EXPECT_EQ(done.left_out[i].channel, expected_out[i].channel);
    }
}

// An empty list gives an empty message. Past ten values only the first ten are named and the rest
// counted, so 13 give "and 3 more."
TEST_F(TableExportTest, TheMessageNamesTenValuesAndCountsTheRest) {
    EXPECT_EQ(left_out_message({}), "");
    EXPECT_EQ(left_out_message({{"146520.0", 5}, {"1.2.", 1009}}),
              "These values are no frequency the scanner can hold and were not written; their channels keep what "
              "they held:\r\nChannel 5: 146520.0\r\nChannel 1009: 1.2.\r\n\r\nA frequency is in MHz, from 25 to "
              "1300, not between 512 and 806 nor between 960 and 1240.");
    std::vector<value_left_out> many;
    for (int i = 1; i <= 13; ++i) many.push_back({std::to_string(i) + ".5", i});
    const std::string text = left_out_message(many);
    EXPECT_NE(text.find("Channel 10: 10.5\r\nand 3 more.\r\n"), std::string::npos);
    EXPECT_EQ(text.find("11.5"), std::string::npos);
}
// written is the number of rows from the start to row 100 that the values reach, e.g. start 60
// gives 41. The message counts picked less written, uses "was" for one value and is empty when all
// fit.
TEST_F(TableExportTest, ValuesThatDoNotFitIntoTheBankAreCounted) {
    const struct {
        std::size_t picked;
        int start;
        int written;
        const char* told;
    } cases[] = {
        {100, 1, 100, ""},
        {120, 1, 100, "20 of the values picked did not fit into the bank (it ends at channel 300) and were not written."},
        {100, 60, 41, "59 of the values picked did not fit into the bank (it ends at channel 300) and were not written."},
        {41, 60, 41, ""},
        {42, 60, 41, "1 of the values picked did not fit into the bank (it ends at channel 300) and was not written."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        std::vector<std::string> values(c.picked, "146.5200");
        const table_export done = export_to_bank(values, c.start, 2);
        EXPECT_EQ(done.written, c.written);
        EXPECT_EQ(export_message(done, 2), c.told);
    }
    // From row 99 of bank 0, 146520.0 is left out and keeps row 99, 146.52 takes row 100 and 155.1
    // has no room. Both messages are joined by a blank line.
    const table_export mixed = export_to_bank({"146520.0", "146.52", "155.1"}, 99, 0);
    EXPECT_EQ(export_message(mixed, 0), left_out_message(mixed.left_out) +
                                            "\r\n\r\n1 of the values picked did not fit into the bank (it ends at "
                                            "channel 100) and was not written.");
}
}  // namespace
