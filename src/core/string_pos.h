#pragma once
// Positions in text counted from 1, as the file layouts are described; reads
// past the end give "" rather than an error.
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
