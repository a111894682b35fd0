#include "core/file_values.h"

std::string single_line(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string quoted_value(const std::string& text) {
    std::string value = single_line(text);
    for (char& c : value)
        if (c == '"') c = '\'';
    return '"' + value + '"';
}
