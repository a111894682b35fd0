#pragma once
// LCD replies as the scanner sends them, built from four lines of text and
// attributes (each padded to 16), each line ended by a CR.
#include <string>

inline std::string lcd_line(int n, std::string text, std::string attr = "") {
    text.resize(16, ' ');
    attr.resize(16, ' ');
    return "LCD" + std::to_string(n) + " [" + text + "][" + attr + "]";
}

inline std::string lcd_reply(const std::string& l1, const std::string& l2, const std::string& l3,
                             const std::string& l4, const std::string& a3 = "") {
    return lcd_line(1, l1) + "\r" + lcd_line(2, l2) + "\r" + lcd_line(3, l3, a3) + "\r" + lcd_line(4, l4) + "\r";
}
