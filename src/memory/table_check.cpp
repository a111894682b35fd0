/*
 * Brings each channel row of every bank, 0 through kDummyBank, into range and form in mem_table,
 * one row at a time and cell by cell. A zero frequency resets the row's frequency text and skips
 * the rest of that row. When option12 is 1 and bandplan is below 5, one step_logic is carried over
 * all rows of all banks. So a step without a size is judged against the last sized step of any
 * earlier row.
 */
#include "memory/table_check.h"

#include "core/freq_text.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/freq_raster.h"

#include <cmath>
#include <string>

namespace {
// The plain decimal text of units × 100 Hz, with the leading blank of a
// positive number.
std::string plain_mhz(long long units) {
    // Units are hundreds of hertz, so 10000 make one megahertz: 1234500 gives " 123" with a
    // remainder of 4500.
    std::string text = " " + std::to_string(units / 10000);
    std::string frac = std::to_string(units % 10000);
    // Pads to four digits before the trailing zeros go: a remainder of 50 becomes 0050, then 005,
    // giving ".005". A remainder of 0 leaves no fraction.
    frac.insert(0, 4 - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) text += "." + frac;
    return text;
}

bool on_off(const std::string& s) { return s == "0" || s == "1"; }

// Steps without a size of their own (Auto, 6.25, 20.0) are measured against
// the last sized step met in the same run.
struct step_logic {
    long long last_size = 0;

    void apply(std::string& freq, std::string& step) {
        if (has_625_mark(freq)) return;

        double f = val(freq);
        const long long n = units_of(f);
        const long long r125 = n % 125, r75 = n % 75, r50 = n % 50;
        const long long r75_shifted = shifted_units_of(f) % 75;
        const bool vhf = in_vhf_window(f);
        const bool on_raster = r125 == 0 || r75 == 0 || r50 == 0 || (vhf && r75_shifted == 0);
        if (!on_raster) {
            // Off the raster, the frequency is rounded down to a multiple of 50 whole units
            // (1234567 becomes 1234550). It is read back so the later tests use the new value.
            freq = plain_mhz(whole_units_of(f) / 50 * 50);
            f = val(freq);
        }
        if (r75_shifted == 0 && vhf) {
            step = "1";
            return;
        }
        static constexpr long long kSizes[7] = {50, 75, 100, 125, 250, 500, 1000};
        const int code = int16_of(step);
        // Codes 7..9 have no entry, so last_size keeps the size of the last sized step met.
        if (code >= 0 && code <= 6) last_size = kSizes[code];
        if (last_size == 0) return;
        const long long now = units_of(f);
        // Otherwise the step becomes the code whose size divides the frequency, trying 125 before
        // 75 before 50. For example, last_size 100 and 1125 units gives code 3. The step stays
        // when none divides, and last_size is not updated by the change.
        if (now % last_size == 0) return;
        if (now % 125 == 0)
            step = "3";
        else if (now % 75 == 0)
            step = "1";
        else if (now % 50 == 0)
            step = "0";
    }
};

bool trunk_out_of_band(const std::string& type, double whole) {
    if (type == "1" || type == "3") return whole < 806 || whole > 960;
    if (type == "2") return whole < 851 || whole > 960;
    if (type == "4") return whole < 406 || whole > 512;
    if (type == "5") return whole < 136 || whole > 174;
    if (type == "6" || type == "7") return whole < 137 || whole > 960;
    return false;
}
}  // namespace

void check_table() {
    const setup_values& s = setup_settings;
    const bool step_check = s.option12 == 1 && s.bandplan < 5;
    step_logic steps;
    for (int bank = 0; bank <= kDummyBank; ++bank) {
        for (int row = 1; row <= 100; ++row) {
            auto cell = [&](int col) -> std::string& { return mem_table[col][row][bank]; };
            std::string& freq = cell(kColFreq);
            if (val(freq) == 0) {
                freq = "0000.0000";
                continue;
            }
            freq = limited_freq(freq_fixed_of(freq));

            std::string& delay = cell(kColDelay);
            const double delay_code = val(delay);
            // Codes outside 0..7 become 2, and so does a 0 read from empty text or from text of
            // six or more characters.
            if (delay_code < 0 || delay_code > 7 || (delay_code == 0 && (delay.empty() || delay.size() >= 6)))
                delay = "2";
            std::string& tone = cell(kColTone);
            if (val(tone) < 1 || val(tone) > 300) tone = "0";
            for (const int col : {kColMode, kColStep}) {
                const double v = val(cell(col));
                // Mode must be 1..3 and step 1..9; anything else, 0 included, is written as "0".
                if (v <= 0 || v > (col == kColMode ? 3 : 9)) cell(col) = "0";
            }
            if (step_check) steps.apply(freq, cell(kColStep));

            for (const int col : {kColTrunk, kColRecord, kColSpare, kColBeep, kColLockout, kColAtten})
                if (!on_off(cell(col))) cell(col) = "0";
            std::string& tag = cell(kColTag);
            if (tag.size() > static_cast<std::size_t>(kTagMax)) tag.resize(kTagMax);
            const int16_t mode = int16_of(cell(kColMode));
            if (mode == 1 || mode == 2) {
                tone = "0";
                cell(kColTrunk) = "0";
            }
            // Read again because the step check may have rewritten the frequency text.
            const double freq_mhz = val(freq);
            if (freq_mhz < 136) cell(kColTrunk) = "0";
            if (s.option5 == 0 && trunk_out_of_band(trunk_type[bank], std::trunc(freq_mhz))) cell(kColTrunk) = "0";
        }
    }
}
