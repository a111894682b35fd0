#pragma once
// Opening a file into the CSV Weaver's grid: the lines read with their
// character filter and limit, the rows that pass the line rules, split at
// every comma outside quoted fields.
#include "import/csvweaver/line_rules.h"
#include "import/csvweaver/weaver_grid.h"

#include <istream>
#include <string>
#include <string_view>
#include <vector>

// More lines than this stop the reading; the lines read so far are used.
inline constexpr std::size_t kWeaverLineLimit = 14500;

struct weaver_lines {
    std::vector<std::string> lines;
    bool too_large = false;  // more than kWeaverLineLimit lines were stored
};

// The file's lines: characters below code 10, from 14 to 29 and above 127 are
// dropped; CR, LF or both end a line, and empty lines between others are
// dropped. A last line without a line break counts too. Reading stops at the
// line past the limit, so the rest of a large file is never read.
weaver_lines read_weaver_lines(std::istream& in);

// Mode and on/off words between commas in the case the program writes them.
std::string mode_words_fixed(std::string line);

// The fields of a line, its mode words fixed, cut at every comma, without
// double quotes and control characters. A field that begins with a double
// quote is read as Save writes it: up to its closing quote it keeps its
// commas and mode words, and a doubled quote is one quote. A line with a
// quote left open is read as if no field were quoted.
std::vector<std::string> weaver_fields(std::string line);

// The grid as Open leaves it before a file is read: 10 columns by 100 rows,
// the rows numbered, no headings.
void open_empty_grid(weaver_grid& grid);

// Each line that passes the rules becomes the next row from row 1, followed by
// nine empty rows; the grid gains the columns the longest line needs, while
// each row holds only its own fields. Each line is let go once it is used.
void fill_weaver_grid(weaver_grid& grid, std::vector<std::string> lines, const line_rules& rules);
