#pragma once
// Values as the program's own text files can hold them. A line end inside a
// value would split its line, and a double quote would end a quoted value
// early; neither may reach a file.
#include <string>

// Line ends become blanks.
std::string single_line(std::string text);

// The value between double quotes, its line ends made blanks and its double
// quotes made single quotes.
std::string quoted_value(const std::string& text);
// The same appended to out, for writers that build a whole file at once.
void append_quoted_value(std::string& out, const std::string& text);
// single_line(text) appended to out.
void append_single_line(std::string& out, const std::string& text);
