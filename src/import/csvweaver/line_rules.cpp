/*
 * Decides whether a line of a file being opened becomes a grid row. line_passes tries each ticked
 * rule in turn. The frequency and digit rules look at number_outline, in which everything but
 * digits, commas and points is a blank, so only commas separate its fields.
 */
#include "import/csvweaver/line_rules.h"

#include "core/numeric.h"

namespace {
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

std::string number_outline(std::string_view line) {
    std::string out(line);
    for (char& ch : out)
        if (!is_digit(ch) && ch != ',' && ch != '.') ch = ' ';
    return out;
}

bool outline_has_frequency(std::string_view outline) {
    // The search starts at the first comma, so the field before it is never tested; the last field
    // runs to the end.
    std::size_t start = outline.find(',');
    while (start != std::string_view::npos) {
        const std::size_t end = outline.find(',', start + 1);
        // For example, in the outline "1,146.520,88.5" the field "146.520" has a point and reads
        // as 146.52, which lies inside 25 to 1300, so the result is true.
        const std::string_view field = outline.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        if (field.find('.') != std::string_view::npos) {
            const double v = val(field);
            if (v > 25 && v < 1300) return true;
        }
        start = end;
    }
    return false;
}

bool outline_has_digits(std::string_view outline, int count) {
    int run = 0;
    for (const char ch : outline) {
        // Any non-digit, a point or comma included, resets the run; for example, "12.34" has no 3
        // digits in a row.
        run = is_digit(ch) ? run + 1 : 0;
        if (run >= count) return true;
    }
    return false;
}

bool line_passes(const line_rules& rules, std::string_view line) {
    if (rules.comma && line.find(',') == std::string_view::npos) return false;
    if (rules.dash && line.find('-') == std::string_view::npos) return false;
    if (rules.string && !rules.text.empty() && line.find(rules.text) == std::string_view::npos) return false;
    // digit_index 0, 1 and 2 ask for 2, 3 and 4 digits in a row; any other index skips the rule.
    if (rules.digits && rules.digit_index >= 0 && rules.digit_index <= 2 &&
        !outline_has_digits(number_outline(line), rules.digit_index + 2))
        return false;
    if (rules.frequency && !outline_has_frequency(number_outline(line))) return false;
    return true;
}
