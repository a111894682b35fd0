/*
 * Vets the VFO box's text and turns it into tune commands. vfo_frequency checks the form of the
 * text and the scanner's limits before freq_fixed_of builds the fixed text, which
 * vfo_tune_commands slices.
 */
#include "panel/vfo_tune.h"

#include "core/freq_text.h"
#include "core/string_pos.h"

#include <algorithm>

bool vfo_key_allowed(char16_t typed) { return (typed >= u'0' && typed <= u'9') || typed == u'-' || typed == u'.' || typed <= 9; }

std::optional<std::string> vfo_frequency(std::string_view text) {
    std::string plain(text);
    // For all blanks, npos erases everything, and the next erase at npos + 1 wraps to 0 and leaves
    // "", which is refused for having no digit.
    plain.erase(0, plain.find_first_not_of(' '));
    plain.erase(plain.find_last_not_of(' ') + 1);
    const bool digits_and_point = std::all_of(plain.begin(), plain.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!digits_and_point || std::count(plain.begin(), plain.end(), '.') > 1 ||
        plain.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    if (!within_limits(plain)) return std::nullopt;
    return freq_fixed_of(plain);
}

std::vector<std::string> vfo_tune_commands(const std::string& fixed) {
    // For "0145.5000", mid(1,4) is "0145" and mid(6,4) is "5000", skipping the point, so this
    // sends "RF01455000".
    return {"MA999", "RF" + mid(fixed, 1, 4) + mid(fixed, 6, 4)};
}

std::string vfo_refusal(std::string_view text) {
    return "Not a frequency the scanner can tune: \"" + std::string(text) +
           "\"\r\nEnter one in MHz from 25 to 1300, not between 512 and 806 nor between 960 and 1240.";
}
