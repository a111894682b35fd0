/*
 * Checks freq_fixed and freq_decimals, both of which return the result and also rewrite the string
 * they are given. freq_fixed pads to four digits before the point and cuts the returned decimals
 * to its width, yet the caller's string keeps every decimal. freq_decimals drops leading zeros and
 * pads to at least four decimals.
 */
#include "core/freq_text.h"

#include <gtest/gtest.h>

TEST(FreqFixed, FixedWidthWithPointAtFive) {
    struct test_case {
        const char* text;
        const char* result;
        const char* caller_after;
    } cases[] = {
        {"", "0000.0000", "0000.0000"},
        {"145.2", "0145.2000", "0145.2000"},
        {"0.5", "0000.5000", "0000.5000"},
        {"145.123456", "0145.1234", "0145.123456"},
        {"145.23456", "0145.2345", "0145.23456"},
        {"12345.6", "12345.600", "12345.600"},
        {" 0 0 ", "0000.0000", "0000.0000"},
        {"000", "0000.0000", "0000.0000"},
        {"  145", "0145.0000", "0145.0000"},
    };
    // For example, "145.123456" returns "0145.1234" while the caller's text becomes "0145.123456";
    // "12345.6" keeps all five whole digits and moves the point.
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(freq_fixed(text, 8, 5), c.result) << '"' << c.text << '"';
        EXPECT_EQ(text, c.caller_after) << '"' << c.text << '"';
    }
}

TEST(FreqDecimals, NoLeadingZerosAndAtLeastFourDecimals) {
    struct test_case {
        const char* text;
        const char* result;
    } cases[] = {
        {"145.2", "145.2000"}, {"0145.2", "145.2000"}, {"0.5", ".5000"},
        {"", ".0000"},         {"145.123456", "145.123456"}, {".25", ".2500"},
        {"145", "145.0000"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(freq_decimals(text, 4), c.result) << '"' << c.text << '"';
        EXPECT_EQ(text, c.result);
    }
}
