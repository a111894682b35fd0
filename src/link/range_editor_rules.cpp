/*
 * Implements the range editor's widget-free rules. A limit is read as a number, zeroed together
 * with its partner, held inside the scanner's bands by its whole MHz and written in the stored
 * fixed form. A preset's mode and step texts are matched to the editors' list entries, and preset
 * rows are read from search_presets fields 0, 1 and 4. The editor's key path is range_key_path
 * with "KEY01" put before it.
 */
#include "link/range_editor_rules.h"

#include "core/freq_text.h"
#include "core/numeric.h"
#include "core/tables.h"
#include "link/range_link.h"

#include <cmath>
#include <cstdio>

namespace {

// The limit held inside the scanner's bands, by its whole MHz.
double banded(double mhz) {
    // Bands are judged by the whole MHz, so 805.9 (whole 805) gives 512 and 24.5 (whole 24) gives
    // 25, while 145.525 comes back unchanged.
    const double whole = std::floor(mhz);
    // The mhz != 0 test keeps 0 as 0, so the shared zero that validated_limits sets is not turned
    // into 25.
    if (whole < 25 && mhz != 0) return 25;
    if (whole > 1300) return 1300;
    if (whole >= 513 && whole <= 805) return 512;
    if (whole >= 961 && whole <= 1239) return 960;
    return mhz;
}

std::string fixed_limit(double mhz) {
    char plain[40];
    // %.15g writes the clamped value without trailing zeros, so 145.525 becomes "145.525" before
    // freq_fixed shapes it.
    std::snprintf(plain, sizeof plain, "%.15g", banded(mhz));
    std::string text = plain;
    return freq_fixed(text, 9, 5);
}

}  // namespace

std::pair<std::string, std::string> validated_limits(std::string_view start, std::string_view end) {
    double low = val(start);
    double high = val(end);
    // Both zero checks run in turn, so an empty end zeroes the start too. For example, start
    // "145", end "" gives high 0, then low 0.
    if (low == 0) high = 0;
    if (high == 0) low = 0;
    return {fixed_limit(low), fixed_limit(high)};
}

std::optional<int> preset_mode_entry(std::string_view mode) {
    // Index 0 ("-") and index 5 ("Auto") are outside the loop, so only the four named modes can
    // match.
    for (int i = 1; i <= 4; ++i)
        if (mode == kRangeModeEntries[i]) return i;
    return std::nullopt;
}

std::optional<int> preset_step_entry(std::string_view step) {
    const double wanted = val(step);
    // The loop starts at 1 to pass over "-". The comparison is by numeric value, so "6.25" matches
    // entry 2, and an entry whose value is not above 0 is never chosen.
    for (int i = 1; i < static_cast<int>(kRangeStepEntries.size()); ++i) {
        const double v = val(kRangeStepEntries[i]);
        if (v > 0 && v == wanted) return i;
    }
    return std::nullopt;
}

std::string preset_entry(int row) {
    // Fields 0, 1 and 4 of a preset row are shown as start, end and name.
    return search_presets[0][row] + " - " + search_presets[1][row] + " - " + search_presets[4][row];
}

bool is_preset(int row) { return val(search_presets[0][row]) > 0; }

std::vector<std::string> editor_key_path(int range, int item) {
    // "KEY01" goes first, then range_key_path's four keys follow it.
    std::vector<std::string> keys = {"KEY01"};
    const auto rest = range_key_path(range, item);
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}
