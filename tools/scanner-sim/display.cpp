// The scanner's four-line display, as "LCD" returns it.
#include "menus.h"
#include "scanner.h"

#include <algorithm>
#include <cstdio>

namespace sim {
namespace {

constexpr size_t kWidth = 16;
const std::string kSelected(kWidth, '*');  // a line in inverse: the chosen option

struct Screen {
    std::array<std::string, 4> text;
    std::array<std::string, 4> attr;
};

std::string fit(std::string s) {
    s.resize(kWidth, ' ');
    return s;
}

// "01455250" shown as " 145.5250".
std::string shown_freq(const std::string& digits) {
    if (digits.size() != 8) return "";
    char out[16];
    std::snprintf(out, sizeof out, "%4d.%s", std::stoi(digits.substr(0, 4)), digits.substr(4).c_str());
    return out;
}

// Lines 2..4 show three choices around the chosen one, which is in inverse.
void show_choices(Screen& s, const std::vector<std::string>& choices, int chosen) {
    const int count = static_cast<int>(choices.size());
    const int first = chosen < 0 ? 0 : std::clamp(chosen - 1, 0, std::max(0, count - 3));
    for (int line = 1; line <= 3; ++line) {
        const int i = first + line - 1;
        if (i >= count) break;
        s.text[line] = choices[i];
        if (i == chosen) s.attr[line] = kSelected;
    }
}

char range_letter(int index) { return static_cast<char>('A' + index); }

Screen menu_screen(const ScannerState& st) {
    Screen s;
    const std::string range = std::string(1, range_letter(st.menu_range));
    switch (st.menu) {
    case Menu::None: break;
    case Menu::Top: s.text = {"      MENU", "1:BANK OPTION", "2:SRCH OPTION", "3:SYSTEM OPTION"}; break;
    case Menu::System:
        s.text = {"SYSTEM OPTION", "1:" + system_item(1).title, "2:" + system_item(2).title,
                  "3:" + system_item(3).title};
        break;
    case Menu::SystemItem: {
        const MenuItem& item = system_item(st.menu_item);
        s.text[0] = item.title;
        show_choices(s, item.choices, st.system_options[st.menu_item]);
        break;
    }
    case Menu::SearchSelect: s.text = {"SRCH RANGE", "SELECT 1-0", "", ""}; break;
    case Menu::SearchRange: s.text = {"SRCH RANGE " + range, "2:STEP", "3:MODE", "4:TAG"}; break;
    case Menu::SearchItem: {
        const SearchRange& r = st.ranges[st.menu_range];
        if (st.menu_item == 2) {
            s.text[0] = "RANGE " + range + " STEP";
            show_choices(s, range_step_choices(), r.step - 1);
        } else if (st.menu_item == 3) {
            s.text[0] = "RANGE " + range + " MODE";
            show_choices(s, range_mode_choices(), r.mode - 1);
        } else {
            s.text = {"RANGE " + range + " TAG", "", r.tag, ""};
        }
        break;
    }
    }
    return s;
}

Screen receiver_screen(const ScannerState& st) {
    Screen s;
    const Channel& ch = st.channels[st.channel];
    const int bank = (st.channel - 1) / 100;
    if (st.mode == 0) {
        s.text = {"SCAN", "    SCANNING", "Bank  1234567890", ""};
        s.attr[2] = fit("");
        s.attr[2][6 + bank] = '#';  // the bank being scanned blinks
    } else if (st.mode >= 10 && st.mode <= 21) {
        // A trunk system with no talk group on air: dashes in place of the ID.
        const int kind = (st.mode - 10) % 4;  // ID search, its hold, ID scan, its hold
        const char system = "MEL"[(st.mode - 10) / 4];
        s.text = {std::string(1, system) + " ID:------", kind < 2 ? "ID SEARCH" : "ID SCAN",
                  std::string("Bank ") + st.trunk_bank, kind % 2 == 1 ? "HOLD" : ""};
    } else if (st.mode == 4 || st.mode == 5) {
        s.text = {"SRVC", "", "SERVICE SEARCH", st.mode == 5 ? "HOLD" : ""};
    } else if (st.mode == 2 || st.mode == 3) {
        const int range = st.search_banks.empty() ? 0 : st.search_banks[0] - 'A';
        s.text = {"SRCH", shown_freq(st.ranges[range].lower), "Range " + std::to_string(range + 1),
                  st.mode == 3 ? "HOLD" : ""};
    } else {
        char number[8];
        std::snprintf(number, sizeof number, "%04d", st.channel);
        const std::string freq = st.tuned.empty() ? ch.freq : st.tuned;
        s.text = {fit("MAN").substr(0, 10) + number + (ch.lockout ? "Lo" : ""), shown_freq(freq) + " " + ch.mode,
                  ch.tag, ""};
    }
    if (st.muted) s.text[3] += s.text[3].empty() ? "MUTE ON" : " MUTE ON";
    if (!st.entry.empty()) s.text[3] = st.entry;
    return s;
}

}  // namespace

std::string lcd_reply(const ScannerState& state) {
    const Screen s = state.menu == Menu::None ? receiver_screen(state) : menu_screen(state);
    std::string out;
    for (int n = 0; n < 4; ++n)
        out += "LCD" + std::to_string(n + 1) + " [" + fit(s.text[n]) + "][" + fit(s.attr[n]) + "]";
    return out;
}

}  // namespace sim
