/*
 * Makes values fit on one line of the program's text files by turning CR and LF into blanks; the
 * quoted form also turns double quotes into single quotes.
 */
#include "core/file_values.h"

namespace {
char in_line(char c) { return c == '\r' || c == '\n' ? ' ' : c; }
}  // namespace

std::string single_line(std::string text) {
    for (char& c : text) c = in_line(c);
    return text;
}

void append_single_line(std::string& out, const std::string& text) {
    for (const char c : text) out += in_line(c);
}

void append_quoted_value(std::string& out, const std::string& text) {
    out += '"';
    // A double quote becomes a single quote before the line check, so a"b"CR ends up as a'b'
    // followed by a blank, between the added quotes.
    for (const char c : text) out += c == '"' ? '\'' : in_line(c);
    out += '"';
}

std::string quoted_value(const std::string& text) {
    std::string value;
    value.reserve(text.size() + 2);
    append_quoted_value(value, text);
    return value;
}
