/*
 * Tests val, which reads the number at the start of a text, and int16_of and int32_of, which round
 * that number and give 0 when it does not fit.
 */
#include "core/numeric.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

TEST(Val, ReadsLeadingNumberOfText) {
    // Blanks inside the number are skipped, as in " 1 4 5.5" and "- 3". Reading stops at the first
    // other character, so "1.2.3" gives 1.2, "1e5" gives 1 and "x12" gives 0.
    struct test_case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},          {"Empty", 0},        {"0000.0000", 0}, {"145.525", 145.525}, {" 1 4 5.5", 145.5},
        {"-12.5", -12.5}, {"+7", 7},           {"150ms", 150},   {"1.2.3", 1.2},       {"- 3", -3},
        {".5", 0.5},      {"12-3", 12},        {"x12", 0},       {"--1", 0},           {"\t9", 9},
        {"1e5", 1},       {"0145.5250", 145.525},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, Int16RoundsHalfToEvenAndGivesZeroOutOfRange) {
    // Halves go to the even neighbour: 4.5 gives 4 and 5.5 gives 6. 32768 and -32769 lie outside
    // int16 and give 0.
    struct test_case {
        const char* text;
        int16_t value;
    } cases[] = {
        {"4.5", 4},       {"5.5", 6},   {"-4.5", -4},     {"-5.5", -6},  {"2.4999", 2}, {"A5", 0},
        {"32767", 32767}, {"32768", 0}, {"-32768", -32768}, {"-32769", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(int16_of(c.text), c.value) << c.text;
}

TEST(Val, Int32RangeChecked) {
    EXPECT_EQ(int32_of("19200"), 19200);
    EXPECT_EQ(int32_of("2147483647"), 2147483647);
    EXPECT_EQ(int32_of("2147483648"), 0);
    // 0.5 rounds to the even 0, and 1.5 rounds to 2.
    EXPECT_EQ(int32_of("0.5"), 0);
    EXPECT_EQ(int32_of("1.5"), 2);
}

TEST(Val, PointIsTheDecimalMarkWhateverTheUserLocale) {
    // Skipped where no locale with a decimal comma is available.
    if (!use_comma_locale()) GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_DOUBLE_EQ(val("145.525"), 145.525);
    EXPECT_DOUBLE_EQ(val("-0.5"), -0.5);
    // The comma ends the number, so "145,525" reads as 145.
    EXPECT_EQ(val("145,525"), 145);
    // Sets the numeric locale back to C for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}
