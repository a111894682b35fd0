#pragma once
// Reading fields out of the scanner's replies. Positions are 1-based and every
// function stays inside the text: a short or malformed reply gives "" (or 0),
// never a read past its end.
#include <string>
#include <string_view>

// Position of needle in text at or after start, 0 when absent.
size_t instr(std::string_view text, std::string_view needle, size_t start = 1);

// The len characters from pos: "" when pos lies past the end, shorter at the end.
std::string mid(std::string_view text, size_t pos, size_t len = std::string_view::npos);

// The len characters that begin offset characters after the first character
// of marker (offset 0 is the marker itself); "" when marker is missing.
std::string field_after(std::string_view reply, std::string_view marker, size_t offset, size_t len);

// The text from pos up to the next CR (or the end).
std::string upto_cr(std::string_view text, size_t pos);

bool contains(std::string_view text, std::string_view needle);
bool begins_with(std::string_view text, std::string_view head);
