/*
 * Works out the values Easy Fill writes: the clamped channel range and step, and for the k-th
 * channel of the range a frequency, a tag and a tone code. easy_fill then writes these into
 * mem_table channel by channel. Each frequency is computed afresh as start + k × step in integer
 * units rather than as a running sum.
 */
#include "memory/dialogs/easy_fill.h"

#include "core/cell_codes.h"
#include "core/freq_text.h"
#include "core/numeric.h"
#include "core/tables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kLastChannel = 1100;

// Frequencies in thirds of a hundredth of a hertz: whole numbers for typed
// values and for 8 1/3 kHz alike, and room for the largest start the box holds.
constexpr int64_t kUnitsPerMHz = 300'000'000;
constexpr int64_t kUnitsPerKHz = 300'000;
constexpr int64_t kUnitsPer10Hz = 3'000;
constexpr int64_t kEightAndAThirdKHz = 2'500'000;

int64_t units_of(const std::string& text, int64_t per_unit) {
    // Rounds to whole hundredths of a hertz first, then multiplies by three: "8.33" kHz gives 3 ×
    // 833,000 = 2,499,000.
    return 3 * std::llround(val(text) * static_cast<double>(per_unit / 3));
}

// A run of decimal digits plus k, without leading zeros, however long the run.
std::string digits_plus(const std::string& digits, int k) {
    std::string sum;  // least significant digit first
    int carry = k;
    // Adds from the last digit: "099" plus 1 gives 0 carry 1, 0 carry 1, then 1, that is "100".
    // Trailing zeros of the reversed sum are leading zeros of the number and are dropped.
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        const int v = (*d - '0') + carry;
        sum.push_back(static_cast<char>('0' + v % 10));
        carry = v / 10;
    }
    for (; carry > 0; carry /= 10) sum.push_back(static_cast<char>('0' + carry % 10));
    while (sum.size() > 1 && sum.back() == '0') sum.pop_back();
    return {sum.rbegin(), sum.rend()};
}
}  // namespace

channel_range fill_range(std::string& from, std::string& to) {
    if (val(to) < val(from)) std::swap(from, to);
    if (val(from) < 1) from = "1";
    if (val(to) > kLastChannel) to = std::to_string(kLastChannel);
    return {int32_of(from), int32_of(to)};
}

void clamp_fill_step(std::string& step) {
    if (val(step) > 10000)
        step = "10000";
    else if (val(step) < 5)
        step = "5";
}

std::string series_frequency(const std::string& start, const std::string& step, int k) {
    int64_t step_units = units_of(step, kUnitsPerKHz);
    // Only a step that rounds to exactly 8.33 kHz is replaced by the true 8 1/3 kHz, which is
    // 2,500,000 units.
    if (step_units == units_of("8.33", kUnitsPerKHz)) step_units = kEightAndAThirdKHz;
    // Start "118.0", step "8.33", k 1: 35,400,000,000 + 2,500,000 units divided by 3,000 gives
    // 11,800,833 tens of hertz. The division drops the remainder, so digits below 10 Hz are cut.
    const int64_t tens = (units_of(start, kUnitsPerMHz) + k * step_units) / kUnitsPer10Hz;
    const int64_t whole = std::llabs(tens);
    std::string fraction = std::to_string(whole % 100000);
    // Pads the fraction to five digits: 833 becomes "00833", giving "118.00833".
    fraction.insert(0, 5 - fraction.size(), '0');
    std::string text = (tens < 0 ? "-" : "") + std::to_string(whole / 100000) + "." + fraction;
    return freq_fixed(text, 9, 5);
}

std::string series_tag(const std::string& box, bool series, int k) {
    const std::string plain = box.substr(0, std::min<std::size_t>(box.size(), kTagMax));
    if (!series) return plain;
    // A box of blanks only leaves text empty, and the plain box is returned.
    const std::string text = box.substr(0, box.find_last_not_of(' ') + 1);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.back()))) return plain;
    const std::size_t last_other = text.find_last_not_of("0123456789");
    std::size_t digits_at = last_other == std::string::npos ? 0 : last_other + 1;
    // A box of digits only that is longer than six keeps its leading digits as text and counts
    // with the last six.
    if (last_other == std::string::npos && text.size() > 6) digits_at = text.size() - 6;
    const std::string tag = text.substr(0, digits_at) + digits_plus(text.substr(digits_at), k);
    return tag.substr(0, std::min<std::size_t>(tag.size(), kTagMax));
}

int series_tone(int position, bool auto_increase, int k) {
    return std::min(position + 1 + (auto_increase ? k : 0), kToneDcsLast);
}

void easy_fill(const easy_fill_plan& fill) {
    for (int channel = fill.range.from; channel <= fill.range.to; ++channel) {
        // Channel 205 is bank 2, row 5; channel 100 is bank 0, row 100.
        const int bank = (channel - 1) / 100, row = channel - 100 * bank, k = channel - fill.range.from;
        if (fill.frequency)
            mem_table[kColFreq][row][bank] = series_frequency(fill.frequency->first, fill.frequency->second, k);
        if (fill.tag) mem_table[kColTag][row][bank] = series_tag(*fill.tag, fill.tag_series, k);
        if (fill.tone) mem_table[kColTone][row][bank] = std::to_string(series_tone(*fill.tone, fill.tone_auto, k));
        for (const auto& [col, code] : fill.codes) mem_table[col][row][bank] = code;
    }
}
