/*
 * Checks the line filter of the weaver. number_outline blanks every character but digits, commas
 * and points, and line_passes keeps a line only if each ticked rule of a line_rules passes it. A
 * default line_rules has the comma rule ticked, so the tests clear it to look at one rule at a
 * time.
 */
#include "import/csvweaver/line_rules.h"

#include <gtest/gtest.h>

TEST(LineRulesTest, NumberOutlineKeepsDigitsCommasAndPoints) {
    // Length is kept, so the five characters of "+3;a\x0b" give " 3   ".
    EXPECT_EQ(number_outline("CH-12, 146.520 MHz/FM"), "   12, 146.520       ");
    EXPECT_EQ(number_outline("+3;a\x0b"), " 3   ");
}

TEST(LineRulesTest, EachRuleOverATableOfLines) {
    struct test_case {
        const char* line;
        bool comma, dash, frequency, digits2, digits4;
    };
    const test_case cases[] = {
        {"no comma at all", false, false, false, false, false},
        {"146.5200,Calling", true, false, false, true, true},  // a frequency in the first field only
        {"Calling,146.5200", true, false, true, true, true},
        {"x,25.5", true, false, true, true, false},
        {"x,1299.9", true, false, true, true, true},
        {"x,25", true, false, false, true, false},  // no point
        {"x,1300.0", true, false, false, true, true},
        {"x,24.9", true, false, false, true, false},
        {"x, 1 46.5", true, false, true, true, false},  // blanks inside the value are skipped
        {"Channel 123,x", true, false, false, true, false},
        {"id 12345,x", true, false, false, true, true},
        {"2024-05-01,x", true, true, false, true, true},  // a date with a four-digit year
        {"05-01-24,x", true, true, false, true, false},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.line);
        // Builds rules holding only the rule the lambda sets, so each column of the table is
        // checked alone.
        auto only = [](auto set) {
            line_rules r;
            r.comma = false;
            set(r);
            return r;
        };
        EXPECT_EQ(line_passes(only([](line_rules& r) { r.comma = true; }), c.line), c.comma);
        EXPECT_EQ(line_passes(only([](line_rules& r) { r.dash = true; }), c.line), c.dash);
        // The frequency rule looks past the first comma for a value with a point: 25.5 and 1299.9
        // pass, while 24.9, 1300.0 and 25 without a point fail.
        EXPECT_EQ(line_passes(only([](line_rules& r) { r.frequency = true; }), c.line), c.frequency);
        // digit_index as it starts needs a run of two digits, 1 a run of three and 2 a run of
        // four, so "05-01-24" passes only the first.
        EXPECT_EQ(line_passes(only([](line_rules& r) { r.digits = true; }), c.line), c.digits2);
        EXPECT_EQ(line_passes(only([](line_rules& r) {
                      r.digits = true;
                      r.digit_index = 2;
                  }),
                              c.line),
                  c.digits4);
    }
}

TEST(LineRulesTest, StringRuleAndDigitListPositions) {
    line_rules r;
    r.comma = false;
    r.string = true;
    EXPECT_TRUE(line_passes(r, "anything"));  // an empty text box passes every line
    r.text = "Fire";
    EXPECT_TRUE(line_passes(r, "x,Fire Dispatch"));
    EXPECT_FALSE(line_passes(r, "x,fire dispatch"));  // same case only

    line_rules d;
    d.comma = false;
    d.digits = true;
    d.digit_index = 1;
    EXPECT_FALSE(line_passes(d, "ab 12 cd"));
    EXPECT_TRUE(line_passes(d, "ab 123 cd"));
    d.digit_index = 5;  // a list refilled by New From Clipboard: beyond the third entry every line passes
    EXPECT_TRUE(line_passes(d, "no digits"));
}

TEST(LineRulesTest, TheFirstFailingRuleDropsTheLineWhateverTheOthers) {
    line_rules r;  // comma ticked, as at load
    EXPECT_TRUE(line_passes(r, "a,b"));
    r.frequency = true;
    // All ticked rules must pass: the frequency rule drops "a,b", which the comma rule keeps, and
    // the comma rule drops a line with a frequency but no comma.
    EXPECT_FALSE(line_passes(r, "a,b"));
    EXPECT_FALSE(line_passes(r, "146.52 no comma"));
    EXPECT_TRUE(line_passes(r, "a,146.52"));
    line_rules none;
    none.comma = false;
    EXPECT_TRUE(line_passes(none, ""));
}
