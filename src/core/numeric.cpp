/*
 * Turns text into numbers. val gathers the leading sign, digits and one decimal point into a clean
 * buffer and parses that buffer. The integer converters round the resulting double half to even
 * and give 0 when the result falls outside the type.
 */
#include "core/numeric.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double val(std::string_view text) {
    std::string number;
    bool sign_seen = false, digit_seen = false, point_seen = false;
    for (char c : text) {
        // Blanks are skipped anywhere until the first other character, so "- 1 2" collects "-12".
        if (c == ' ' || c == '\t') continue;
        if ((c == '-' || c == '+') && !sign_seen && !digit_seen && !point_seen) {
            sign_seen = true;
            if (c == '-') number += c;
        } else if (c >= '0' && c <= '9') {
            digit_seen = true;
            number += c;
        } else if (c == '.' && !point_seen) {
            point_seen = true;
            number += c;
        } else {
            break;
        }
    }
    // Text such as "+", "." or "abc" collects no digit and reads as 0.
    if (!digit_seen) return 0.0;
    // from_chars, unlike strtod, takes the point whatever the user's locale.
    double v = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    // A parse error, or a value too large for a double, gives 0 rather than an infinity.
    return ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

namespace {
template <typename Int>
Int round_half_even(double value) {
    if (!std::isfinite(value)) return 0;
    // For example, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    const double r = std::nearbyint(value);  // default rounding mode: halves to even
    // The range is checked before the cast because casting an out-of-range double is undefined.
    // For int16, 40000.0 gives 0.
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return 0;
    return static_cast<Int>(r);
}
}  // namespace

int16_t to_int16(double value) { return round_half_even<int16_t>(value); }
int32_t to_int32(double value) { return round_half_even<int32_t>(value); }
