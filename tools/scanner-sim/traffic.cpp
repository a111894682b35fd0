// Transmissions and how the receiver hears them.
#include "traffic.h"

#include "front_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sim {
namespace {

constexpr const char* kNoFreq = "00000000";

// Checks only the length and the no-frequency value, not that the eight characters are digits.
bool on_freq(const std::string& freq) { return freq.size() == 8 && freq != kNoFreq; }

// A channel a scan stops on: it holds a frequency, is not locked out, and its
// bank is scanned.
bool scanned(const scanner_state& s, int ch) {
    if (ch < 1 || ch > 1000) return false;
    const memory_channel& c = s.channels[ch];
    // Each bank holds a hundred channels: channels 1 to 100 are bank A, and channel 205 gives (205
    // - 1) / 100 = 2, so bank C.
    const char bank = static_cast<char>('A' + (ch - 1) / 100);
    return on_freq(c.freq) && !c.lockout && s.scan_banks.find(bank) != std::string::npos;
}

// Gives the lowest scanned channel holding freq, or 0 when none does; scanned() rejects 0, so
// callers can test the result with it.
int scanned_channel_holding(const scanner_state& s, const std::string& freq) {
    for (int ch = 1; ch <= 1000; ++ch)
        if (s.channels[ch].freq == freq && scanned(s, ch)) return ch;
    return 0;
}

// "145.525" in MHz as eight digits "01455250"; "" when it is no frequency.
std::string freq_digits(std::string_view mhz) {
    const size_t point = mhz.find('.');
    const std::string_view whole = mhz.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : mhz.substr(point + 1);
    const auto digits = [](std::string_view d) {
        return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Rejects an empty whole part (".5"), more than four digits on either side of the point, and
    // any non-digit.
    if (whole.empty() || whole.size() > 4 || decimals.size() > 4 || !digits(whole) || !digits(decimals)) return "";
    // "145.525" becomes "0" + "145" + "525" = "0145525", then is padded to "01455250"; "145" alone
    // gives "01450000".
    std::string out = std::string(4 - whole.size(), '0') + std::string(whole) + std::string(decimals);
    out.resize(8, '0');
    return on_freq(out) ? out : "";
}

// Seconds ("4", "0.5") as milliseconds; -1 when it is no time.
int millis(std::string_view secs) {
    const std::string text(secs);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Fails on trailing characters, on negatives and NaN (!(v >= 0)), and on more than a day;
    // "0.5" gives 500.
    if (text.empty() || *end || !(v >= 0) || v > 86400) return -1;
    return static_cast<int>(std::lround(v * 1000));
}

}  // namespace

std::string receiver_freq(const scanner_state& s) {
    // In the trunk modes the voice channel counts only while a trunk ID is shown.
    if (trunk_mode(s.mode)) return s.talk_group.empty() ? kNoFreq : s.talk_freq;
    // A search is on the frequency it found, else on the lower edge of the range being searched.
    if (s.mode == 2 || s.mode == 3) return s.found.empty() ? s.ranges[searched_range(s)].lower : s.found;
    if (s.mode == 4 || s.mode == 5 || (s.mode == 0 && !s.squelch_open)) return kNoFreq;
    // A tuned frequency overrides the shown channel's stored one.
    return s.tuned.empty() ? s.channels[s.channel].freq : s.tuned;
}

bool start_transmission(scanner_state& s, const transmission& t) {
    if (s.menu != menu_position::None) return false;
    const bool by_channel = t.channel >= 1 && t.channel <= 1000;
    // A valid channel wins over t.freq, and its stored frequency is the one used.
    const std::string freq = by_channel ? s.channels[t.channel].freq : t.freq;
    if (!on_freq(freq)) return false;
    if (trunk_mode(s.mode)) {
        if (t.talk_group.empty()) return false;
        s.talk_group = t.talk_group;
        s.talk_freq = freq;
    } else if (s.mode == 2 || s.mode == 3) {
        s.found = freq;
    } else if (s.mode == 0) {
        // scanned() also refuses a channel named by ch= that is empty, locked out or in a bank not
        // being scanned.
        const int ch = by_channel ? t.channel : scanned_channel_holding(s, freq);
        if (!scanned(s, ch)) return false;
        s.channel = ch;
        // Clearing tuned makes receiver_freq report the channel the scan stopped on.
        s.tuned.clear();
    } else if (s.mode == 1) {
        // By channel, manual mode hears it only while that channel is shown with no tuned
        // frequency; otherwise the frequencies must match.
        const bool heard = by_channel ? s.channel == t.channel && s.tuned.empty() : receiver_freq(s) == freq;
        if (!heard) return false;
    } else {
        return false;
    }
    s.squelch_open = true;
    s.signal = std::clamp(t.signal, 0, 255);
    s.ctcss = t.ctcss;
    s.dcs = t.dcs;
    return true;
}

// Leaves mode, channel and tuned as they are, so only the signal and what it showed are cleared.
void end_transmission(scanner_state& s) {
    s.squelch_open = false;
    s.signal = 0;
    s.ctcss.clear();
    s.dcs.clear();
    s.found.clear();
    s.talk_group.clear();
}

std::optional<transmission> parse_transmission(std::string_view spec, std::string& error) {
    transmission t;
    while (!spec.empty()) {
        const size_t comma = spec.find(',');
        const std::string_view item = spec.substr(0, comma);
        // A trailing comma ends the loop; a leading or doubled comma yields an empty item, which
        // fails as an unknown key.
        spec = comma == std::string_view::npos ? std::string_view() : spec.substr(comma + 1);
        const size_t eq = item.find('=');
        const std::string_view key = item.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
        // Every key needs a value, so "ctcss=" or a bare "ch" is a bad item; a repeated key keeps
        // its last value.
        bool ok = !value.empty();
        if (key == "ch") {
            const int ch = ok ? std::atoi(std::string(value).c_str()) : 0;
            // The digit check rejects what atoi would still accept, such as "+5" or "12x".
            ok = ch >= 1 && ch <= 1000 && value.find_first_not_of("0123456789") == std::string_view::npos;
            t.channel = ch;
        } else if (key == "freq") {
            t.freq = freq_digits(value);
            ok = !t.freq.empty();
        } else if (key == "for" || key == "after" || key == "every") {
            const int ms = millis(value);
            // Only for= must be positive; after= and every= may be 0.
            ok = ms >= 0 && (key != "for" || ms > 0);
            (key == "for" ? t.for_ms : key == "after" ? t.after_ms : t.every_ms) = ms;
        } else if (key == "signal") {
            const int v = ok ? std::atoi(std::string(value).c_str()) : -1;
            ok = v >= 0 && v <= 255 && value.find_first_not_of("0123456789") == std::string_view::npos;
            t.signal = v;
        } else if (key == "ctcss") {
            t.ctcss = value;
        } else if (key == "dcs") {
            t.dcs = value;
        } else if (key == "id") {
            t.talk_group = value;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "bad item \"" + std::string(item) + "\"";
            return std::nullopt;
        }
    }
    if (t.channel == 0 && t.freq.empty()) {
        error = "a transmission needs ch= or freq=";
        return std::nullopt;
    }
    // Repeats may not overlap: for=4,every=4 is refused, while every=0 means once and skips the
    // check.
    if (t.every_ms > 0 && t.every_ms <= t.for_ms) {
        error = "every= must be longer than for=";
        return std::nullopt;
    }
    return t;
}

}  // namespace sim
