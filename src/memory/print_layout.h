#pragma once
// The printouts of the channel banks and the search ranges as pages of text:
// each line holds texts placed at tab columns (character columns of the
// font, counted from 1), drawn from the page origin down, and each page ends
// in a footer line near its bottom.
#include <functional>
#include <string>
#include <vector>

struct print_cell {
    int tab;  // character column the text starts at
    std::string text;
};

struct print_line {
    std::vector<print_cell> cells;  // none: an empty line
    bool rule_below = false;        // a horizontal line 100 twips below it
};

struct print_page {
    int left_twips = 1000;  // the origin's distance from the left
    std::vector<print_line> lines;
    std::string footer;
};

// What the page heads and the footers carry besides the tables.
struct print_context {
    std::string date;       // the system's short date
    std::string file_name;  // the file name of the main window
    std::string notice;     // the footer's opening text
};

inline constexpr int kPrintTopTwips = 500;
inline constexpr int kRuleGapTwips = 100;
inline constexpr int kRuleShortTwips = 2000;  // the rule ends this far short of the page width
inline constexpr int kFooterRiseTwips = 3000; // the footer's height above the page bottom

// The two pages of bank 0..10, numbered first_page and first_page + 1 of
// total_pages in their footers.
std::vector<print_page> bank_pages(int bank, int first_page, int total_pages, const print_context& context);
// The page of the ten search ranges.
print_page search_page(const print_context& context);

// The width of a tab column on page: the font's average character width,
// narrowed where the page's widest line would otherwise end past the
// printable width. width is measured from the page origin, in the units of
// average_char_width and text_width.
double tab_column_width(const print_page& page, double average_char_width, double width,
                        const std::function<double(const std::string&)>& text_width);
