// The receiver's keys outside the menus.
#include "front_panel.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace sim {
namespace {

constexpr int kScan = 0, kManual = 1, kSearch = 2, kServiceSearch = 4;

// Ranges that sweep and may be put on hold: search, service search, and the
// trunk ID search and ID scan modes (the hold is the odd code after each).
bool holdable(int mode) { return mode == 2 || mode == 3 || mode == 4 || mode == 5 || trunk_mode(mode); }
bool on_hold(int mode) { return holdable(mode) && mode % 2 == 1; }

void next_channel(scanner_state& s, int by) {
    s.channel = (s.channel - 1 + by + 1000) % 1000 + 1;
    s.tuned.clear();
}

// "145.525" as the eight digits "01455250"; "" when it is no frequency.
std::string entry_digits(const std::string& entry) {
    const size_t point = entry.find('.');
    const std::string whole = entry.substr(0, point), decimals = entry.substr(point + 1);
    if (whole.empty() || whole.size() > 4 || decimals.find('.') != std::string::npos) return "";
    char out[16];
    std::snprintf(out, sizeof out, "%04d%-4.4s", std::stoi(whole), decimals.c_str());
    std::string digits = out;
    std::replace(digits.begin(), digits.end(), ' ', '0');
    return digits;
}

// E: a channel number recalls the channel, a frequency with a point tunes it.
void enter(scanner_state& s) {
    const std::string entry = s.entry;
    s.entry.clear();
    if (entry.empty()) return;
    if (entry.find('.') != std::string::npos) {
        const std::string digits = entry_digits(entry);
        if (digits.empty()) return;
        s.tuned = digits;
        s.mode = kManual;
        return;
    }
    if (entry.size() > 4) return;
    const int ch = std::stoi(entry);
    if (ch < 1 || ch > 1000) return;
    s.channel = ch;
    s.tuned.clear();
    s.mode = kManual;
}

// The search menu's options by the forms "RM" and "ST" use.
constexpr std::array<const char*, 5> kRangeModes = {"AM", "FM", "WFM", "NFM", "AUTO"};
constexpr std::array<const char*, 10> kRangeSteps = {"5K",  "6.25K", "7.5K", "10K",  "12.5K",
                                                     "20K", "25K",   "50K",  "100K", "AUTO"};

template <size_t N>
int option_of(const std::array<const char*, N>& forms, std::string_view form) {
    for (size_t i = 0; i < N; ++i)
        if (form == forms[i]) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

bool trunk_mode(int mode) { return mode >= 10 && mode <= 21; }

int searched_range(const scanner_state& s) { return s.search_banks.empty() ? 0 : s.search_banks[0] - 'A'; }

int trunk_base(const scanner_state& s) { return s.trunk_system == 'E' ? 14 : s.trunk_system == 'L' ? 18 : 10; }

void receiver_key(scanner_state& s, int code, bool held) {
    const bool trunk = trunk_mode(s.mode);
    switch (code) {
    case 0:  // RESUME: off hold, or on from a busy channel, a found frequency or a talk group
        if (on_hold(s.mode)) {
            --s.mode;
        } else {
            s.squelch_open = false;
            s.found.clear();
            s.talk_group.clear();
        }
        break;
    case 1: s.mode = trunk ? trunk_base(s) + 2 : kScan; break;  // SCAN
    case 3:                                                     // ".", twice clears the entry
        s.entry += '.';
        if (s.entry.size() >= 2 && s.entry.compare(s.entry.size() - 2, 2, "..") == 0) s.entry.clear();
        break;
    case 4: enter(s); break;  // E
    case 5:                   // PRI
        if (!held) s.priority_on = !s.priority_on;
        break;
    case 6:  // L/O
        if (!held) s.channels[s.channel].lockout = !s.channels[s.channel].lockout;
        break;
    case 7:  // HOLD, UP and MANUAL
        if (s.mode == kScan)
            s.mode = kManual;
        else if (s.mode == kManual)
            next_channel(s, 1);
        else if (holdable(s.mode))
            s.mode ^= 1;
        break;
    case 8:  // DOWN
        if (s.mode == kManual) next_channel(s, -1);
        break;
    case 9: s.mode = trunk ? trunk_base(s) : kSearch; break;  // SEARCH
    case 10: s.mode = kServiceSearch; break;                  // AIR/STEP
    case 11: s.menu = menu_position::Top; break;              // MENU
    case 12:                                                  // TRANSFER; held: MUTE
        if (held) s.muted = !s.muted;
        break;
    case 13:  // TRUNK: into the ID scan or ID search of its system, or out
        if (trunk)
            s.mode = kScan;
        else
            s.mode = trunk_base(s) + (s.mode >= kSearch ? 0 : 2);
        break;
    case 15: s.volume = std::min(15, s.volume + 1); break;
    case 16: s.volume = std::max(0, s.volume - 1); break;
    default: break;
    }
}

void keypad_digit(scanner_state& s, int d) { s.entry += static_cast<char>('0' + d); }

std::optional<std::string> search_setting(scanner_state& s, std::string_view c) {
    if (s.mode != 2 && s.mode != 3) return std::nullopt;
    search_range& r = s.ranges[static_cast<size_t>(searched_range(s))];
    const bool mode = c.substr(0, 2) == "RM";
    if (c.size() == 2) return std::string(c) + " " + (mode ? kRangeModes[r.mode - 1] : kRangeSteps[r.step - 1]);
    if (c[2] != ' ') return std::string(kErr);
    const int option = mode ? option_of(kRangeModes, c.substr(3)) : option_of(kRangeSteps, c.substr(3));
    if (option == 0) return std::string(kErr);
    (mode ? r.mode : r.step) = option;
    return std::string(kOk);
}

}  // namespace sim
