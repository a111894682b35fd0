#pragma once
// Memory files with one line damaged in the ways that move every later read
// of a reader taking items in order, and what the readers say about them.
#include <string>

inline std::string item_too_many(const std::string& line) { return line + ",\"x\""; }
// Drops the last quoted item.
inline std::string item_too_few(const std::string& line) { return line.substr(0, line.rfind(",\"")); }
// Drops the last character: the quote that closes the last item.
inline std::string quote_left_open(const std::string& line) { return line.substr(0, line.size() - 1); }

using line_damage = std::string (*)(const std::string&);

// The bytes, lines ending in CR LF, with line n (counted from 0) damaged.
inline std::string with_damaged_line(const std::string& bytes, std::size_t n, line_damage damage) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < n; ++i) begin = bytes.find("\r\n", begin) + 2;
    const std::size_t end = bytes.find("\r\n", begin);
    return bytes.substr(0, begin) + damage(bytes.substr(begin, end - begin)) + bytes.substr(end);
}

// The part of the message that names line n (counted from 0).
inline std::string damaged_line_named(std::size_t n) {
    return "Line " + std::to_string(n + 1) + " of the file is damaged: it does not hold the items expected there.";
}
