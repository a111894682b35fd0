/*
 * Turns MHz values into whole 100 Hz units by three rounding rules, tests the VHF window and the
 * 6.25 kHz mark, and prints values back as short decimal text for the frequency entry.
 */
#include "memory/freq_raster.h"

#include "core/freq_text.h"

#include <cmath>
#include <cstdio>

long long units_of(double f) { return std::llrint(f * 10000.0); }
long long whole_units_of(double f) { return static_cast<long long>(std::floor(f * 10000.0 + 1e-6)); }
// For example, 151.8125 gives 1518125 − 50 = 1518075, which is 75 × 20241.
long long shifted_units_of(double f) { return std::llrint(f * 10000.0 - 50); }

bool in_vhf_window(double f) { return f > 150.81 && f < 154.6275; }

bool has_625_mark(const std::string& freq) {
    const std::string fixed = freq_fixed_of(freq);
    if (fixed.size() < 9) return false;
    const std::string marks = fixed.substr(7, 2);
    return marks == "62" || marks == "87" || marks == "12" || marks == "37";
}

std::string number_text(double f) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", f);
    return buf;
}
