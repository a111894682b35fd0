#pragma once
// The line rules of the tab "File Open Filter Options:": which lines of a file
// being opened become grid rows.
#include <string>
#include <string_view>

struct line_rules {
    bool comma = true;       // Check1(0)
    bool frequency = false;  // Check1(1)
    bool digits = false;     // Check1(2)
    bool dash = false;       // Check1(3)
    bool string = false;     // Check1(4)
    // Position in the digit list: 0, 1, 2 ask for 2, 3, 4 digits in a row;
    // any other position lets every line pass the digit rule.
    int digit_index = 0;
    std::string text;  // the string rule's text box; empty passes every line
};

// The line with everything but digits, "," and "." turned into blanks.
std::string number_outline(std::string_view line);

// A field after the first one of the outline holds a point and a value above
// 25 and below 1300.
bool outline_has_frequency(std::string_view outline);

// The outline holds count digits in a row somewhere.
bool outline_has_digits(std::string_view outline, int count);

// The ticked rules, tried in their order; false at the first that fails.
bool line_passes(const line_rules& rules, std::string_view line);
