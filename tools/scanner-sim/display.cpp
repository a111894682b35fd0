// The scanner's four-line display, as "LCD" returns it.
#include "front_panel.h"
#include "menus.h"
#include "scanner.h"
#include "traffic.h"

#include <algorithm>
#include <cstdio>

namespace sim {
namespace {

// Every text and attribute field in the reply is padded or cut to this width.
constexpr size_t kWidth = 16;
// Attribute strings mark characters one for one: '*' is inverse and '#' is blinking.
const std::string kSelected(kWidth, '*');  // a line in inverse: the chosen option

// Index 0..3 is LCD1..LCD4. Lines left empty become 16 spaces through fit.
struct display_lines {
    std::array<std::string, 4> text;
    std::array<std::string, 4> attr;
};

// Pads with spaces or truncates: "SCAN" becomes "SCAN" followed by 12 spaces.
std::string fit(std::string s) {
    s.resize(kWidth, ' ');
    return s;
}

// "01455250" shown as " 145.5250".
std::string shown_freq(const std::string& digits) {
    // Input that is not exactly eight digits, such as an empty tuned frequency, shows as nothing.
    // For "08510125", stoi("0851") is 851, and %4d yields " 851.0125".
    if (digits.size() != 8) return "";
    char out[16];
    std::snprintf(out, sizeof out, "%4d.%s", std::stoi(digits.substr(0, 4)), digits.substr(4).c_str());
    return out;
}

// Lines 2..4 show three choices around the chosen one, which is in inverse.
void show_choices(display_lines& s, const std::vector<std::string>& choices, int chosen) {
    const int count = static_cast<int>(choices.size());
    // The window starts one line above the chosen entry and is clamped so it never runs past the
    // end. For example, with 10 choices and chosen 9, clamp(8, 0, 7) gives 7, so lines show 7, 8
    // and 9 with 9 inverted. A negative chosen value starts at 0.
    const int first = chosen < 0 ? 0 : std::clamp(chosen - 1, 0, std::max(0, count - 3));
    for (int line = 1; line <= 3; ++line) {
        const int i = first + line - 1;
        // With fewer than three choices, the remaining lines stay empty.
        if (i >= count) break;
        s.text[line] = choices[i];
        if (i == chosen) s.attr[line] = kSelected;
    }
}

char range_letter(int index) { return static_cast<char>('A' + index); }

display_lines menu_screen(const scanner_state& st) {
    display_lines s;
    const std::string range = std::string(1, range_letter(st.menu_range));
    switch (st.menu) {
    case menu_position::None: break;
    case menu_position::Top: s.text = {"      MENU", "1:BANK OPTION", "2:SRCH OPTION", "3:SYSTEM OPTION"}; break;
    case menu_position::System:
        s.text = {"SYSTEM OPTION", "1:" + system_item(1).title, "2:" + system_item(2).title,
                  "3:" + system_item(3).title};
        break;
    case menu_position::SystemItem: {
        const system_option_item& item = system_item(st.menu_item);
        s.text[0] = item.title;
        // system_options holds the chosen option's index for each item, which is used as the
        // selection to invert.
        show_choices(s, item.choices, st.system_options[st.menu_item]);
        break;
    }
    case menu_position::SearchSelect: s.text = {"SRCH RANGE", "SELECT 1-0", "", ""}; break;
    case menu_position::SearchRange: s.text = {"SRCH RANGE " + range, "2:STEP", "3:MODE", "4:TAG"}; break;
    case menu_position::SearchItem: {
        const search_range& r = st.ranges[st.menu_range];
        if (st.menu_item == 2) {
            s.text[0] = "RANGE " + range + " STEP";
            // Steps and modes are stored 1-based, so 1 is subtracted to index the choice list.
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

// Text as long as the width or longer comes back unchanged, not cut. For example, "4567" in a
// width of 6 gives "  4567".
std::string right_aligned(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A digit for 1..10 as the keypad has them: 10 is "0".
char digit_of(int n) { return static_cast<char>('0' + n % 10); }

// A memory channel on show: stepped to by hand, or stopped on while scanning.
// Line 3 shows a subtone detected on it in place of its tag (blinking), line
// 4 the bank's tag.
display_lines channel_screen(const scanner_state& st) {
    display_lines s;
    const memory_channel& ch = st.channels[st.channel];
    char number[8];
    // %04d turns 205 into "0205".
    std::snprintf(number, sizeof number, "%04d", st.channel);
    const std::string freq = st.tuned.empty() ? ch.freq : st.tuned;
    // The mode word is padded and then cut to 10 characters, so the number starts at column 10:
    // "SCAN      0205", with "Lo" after it for a locked-out channel. The bank tag index is
    // (205-1)/100 = 2.
    s.text = {fit(st.mode == 0 ? "SCAN" : "MAN").substr(0, 10) + number + (ch.lockout ? "Lo" : ""),
              shown_freq(freq) + " " + ch.mode, ch.tag, st.bank_tags[(st.channel - 1) / 100]};
    if (st.squelch_open && !st.ctcss.empty()) {
        s.text[2] = "CTCSS   " + st.ctcss;
        // The blink mask covers "CTCSS" and then one '#' for each character of the tone.
        s.attr[2] = "##### " + std::string(st.ctcss.size(), '#');
    } else if (st.squelch_open && !st.dcs.empty()) {
        s.text[2] = "DCS     " + st.dcs;
        s.attr[2] = "###   ###";
    }
    return s;
}

// The trunk modes: the ID on air, or dashes while no talk group is; in the ID
// scan modes the bank and list that hold it come first.
display_lines trunk_screen(const scanner_state& st) {
    display_lines s;
    // Each system has four modes: 10 is ID search, 11 its hold, 12 ID scan and 13 its hold. Odd
    // kinds are holds.
    const int kind = (st.mode - 10) % 4;  // ID search, its hold, ID scan, its hold
    // Modes 10..13 are system M, 14..17 are E and 18..21 are L.
    const char system = "MEL"[(st.mode - 10) / 4];
    const size_t width = system == 'L' ? 8 : 6;
    const std::string bank = std::string("Bank ") + st.trunk_bank;
    const std::string hold = kind % 2 == 1 ? "HOLD" : "";
    if (st.talk_group.empty()) {
        s.text = {std::string(1, system) + " ID:------", kind < 2 ? "ID SEARCH" : "ID SCAN", bank, hold};
        return s;
    }
    const std::string id = right_aligned(st.talk_group, width);
    // ID search shows "M ID:" followed by the ID right-aligned, for example "M ID:  4567". ID scan
    // shows bank and list digits, for example " M3-5 " for bank C and list 5. digit_of writes 10
    // as '0'.
    const std::string head = kind < 2 ? std::string(1, system) + " ID:"
                                      : std::string(" ") + system + digit_of(st.trunk_bank - 'A' + 1) + "-" +
                                            digit_of(st.talk_list) + " ";
    s.text = {head + id, shown_freq(st.talk_freq) + " " + st.talk_mode, bank, hold};
    return s;
}

display_lines receiver_screen(const scanner_state& st) {
    display_lines s;
    // Channels 1..100 are bank 0, 101..200 are bank 1, and so on.
    const int bank = (st.channel - 1) / 100;
    if (st.mode == 0 && !st.squelch_open) {
        s.text = {"SCAN", "    SCANNING", "Bank  1234567890", ""};
        s.attr[2] = fit("");
        // Column 6 holds the '1' of "1234567890", so channel 205 (bank 2) blinks column 8, the
        // '3'.
        s.attr[2][6 + bank] = '#';  // the bank being scanned blinks
    } else if (trunk_mode(st.mode)) {
        s = trunk_screen(st);
    } else if (st.mode == 4 || st.mode == 5) {
        s.text = {"SRVC", "", "SERVICE SEARCH", st.mode == 5 ? "HOLD" : ""};
    } else if (st.mode == 2 || st.mode == 3) {
        const int range = searched_range(st);
        s.text = {"SRCH", shown_freq(receiver_freq(st)), "Range " + std::to_string(range + 1),
                  st.mode == 3 ? "HOLD" : ""};
    } else {
        s = channel_screen(st);
    }
    if (st.muted) s.text[3] += s.text[3].empty() ? "MUTE ON" : " MUTE ON";
    if (!st.entry.empty()) s.text[3] = st.entry;
    return s;
}

}  // namespace

// Each line is "LCDn [" + 16 + "][" + 16 + "]", which is 41 characters. Lines are joined by CR
// with none after the last.
std::string lcd_reply(const scanner_state& state) {
    // An open menu takes over all four lines.
    const display_lines s = state.menu == menu_position::None ? receiver_screen(state) : menu_screen(state);
    std::string out;
    for (int n = 0; n < 4; ++n) {
        if (n > 0) out += '\r';
        out += "LCD" + std::to_string(n + 1) + " [" + fit(s.text[n]) + "][" + fit(s.attr[n]) + "]";
    }
    return out;
}

}  // namespace sim
