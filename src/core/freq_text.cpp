/*
 * Brings frequency texts into fixed-width form or into a form with a minimum number of decimals,
 * and clamps frequencies into the scanner's ranges by their whole-MHz value.
 */
#include "core/freq_text.h"

#include "core/numeric.h"

#include <cmath>

namespace {
void strip_leading_blanks_and_zeros(std::string& text) {
    const auto first = text.find_first_not_of(" 0");
    text.erase(0, first == std::string::npos ? text.size() : first);
}
}  // namespace

std::string freq_fixed(std::string& text, int last, int point) {
    strip_leading_blanks_and_zeros(text);
    if (text.find('.') == std::string::npos) text += '.';
    const int p = static_cast<int>(text.find('.')) + 1;
    // Worked example: "145.2" with point 5 has p = 4, so one zero goes in front, giving "0145.2".
    // With last 8 the width is 9, so "000" is appended to give "0145.2000".
    if (point - p > 0) text = std::string(static_cast<std::size_t>(point - p), '0') + text;
    const std::size_t width = static_cast<std::size_t>(last + 1);
    if (text.size() < width) text.append(width - text.size(), '0');
    return text.substr(0, width);
}

std::string freq_decimals(std::string& text, int decimals) {
    if (!text.empty() && text.front() == '.') text = "0" + text;
    strip_leading_blanks_and_zeros(text);
    if (text.find('.') == std::string::npos) text += '.';
    const int p = static_cast<int>(text.find('.')) + 1;
    // Counts the decimals after the point against the wanted number; surplus decimals are kept.
    const int missing = decimals - (static_cast<int>(text.size()) - p);
    if (missing > 0) text.append(static_cast<std::size_t>(missing), '0');
    return text;
}

std::string limited_freq(const std::string& freq) {
    // trunc makes the tests use whole MHz. 512.5 tests as 512 and stays unchanged, while 805.9
    // tests as 805 and becomes "512".
    const double whole = std::trunc(val(freq));
    if (whole < 25) return "25";
    if (whole > 1300) return "1300";
    if (whole > 512 && whole < 806) return "512";
    if (whole > 960 && whole < 1240) return "960";
    return freq;
}
