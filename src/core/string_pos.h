#pragma once
// Positions in text counted from 1: instr() gives 0 for "not there", so a
// position it finds goes straight into mid(), and offsets into the scanner's
// replies and the files' lines are counted as they are read (the frequency
// "0146.5200" has its digits at 1 to 4 and 6 to 9). Reads past the end give ""
// rather than an error.
#include <cstddef>
#include <string>
#include <string_view>

// At most len characters from position start on.
std::string mid(std::string_view text, std::size_t start, std::size_t len = std::string_view::npos);

// Position of the first needle in text at or after position start, 0 when it
// is not there.
std::size_t instr(std::string_view text, std::string_view needle, std::size_t start = 1);

// The text without the blanks at both ends.
std::string trim_blanks(std::string_view text);
