/*
 * Each function checks its 1-based start, then converts it to a 0-based offset for
 * std::string_view.
 */
#include "core/string_pos.h"

std::string mid(std::string_view text, std::size_t start, std::size_t len) {
    // mid("0146.5200", 6, 4) gives "5200"; a start of 0 or past the end gives "".
    if (start < 1 || start > text.size()) return "";
    return std::string(text.substr(start - 1, len));
}

std::size_t instr(std::string_view text, std::string_view needle, std::size_t start) {
    // start may be one past the end, where only an empty needle is found: instr("ab", "", 3) gives
    // 3.
    if (start < 1 || start > text.size() + 1) return 0;
    const std::size_t p = text.find(needle, start - 1);
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string trim_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}
