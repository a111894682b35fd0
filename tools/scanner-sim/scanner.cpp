// The scanner's command set: one reply per command.
#include "scanner.h"

#include "front_panel.h"
#include "menus.h"
#include "traffic.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace sim {
namespace {

using std::string_view;

// substr clamps to the string's length, so a string shorter than head just compares unequal.
bool starts(string_view s, string_view head) { return s.substr(0, head.size()) == head; }

bool all_digits(string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> number_of(string_view s) {
    // With at most six digits, stoi cannot overflow; "000123" gives 123.
    if (!all_digits(s) || s.size() > 6) return std::nullopt;
    return std::stoi(std::string(s));
}

// Channel in link form: three digits ("000" is channel 1000) or "1000".
std::optional<int> channel_of(string_view s) {
    // Only three or four characters are accepted: "005" gives 5, "0005" gives 5, "000" and "0000"
    // give 1000, and "1001" is refused.
    if (s.size() != 3 && s.size() != 4) return std::nullopt;
    const auto n = number_of(s);
    if (!n) return std::nullopt;
    const int ch = *n == 0 ? 1000 : *n;
    return ch <= 1000 ? std::optional<int>(ch) : std::nullopt;
}

std::string channel_form(int ch) {
    char out[8];
    // This is the inverse of channel_of for three digits: 1000 prints "000" and 5 prints "005".
    std::snprintf(out, sizeof out, "%03d", ch % 1000);
    return out;
}

std::optional<int> bank_of(string_view letter) {
    // Letters A..J map to bank indexes 0..9.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'J') return std::nullopt;
    return letter[0] - 'A';
}

std::string flag(bool on) { return on ? "N" : "F"; }

bool valid_bank_list(string_view letters) {
    // all_of is true on an empty range, so an empty list passes.
    return std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'A' && c <= 'J'; });
}

// substr clamps, so a shorter tag is kept whole.
std::string cut_tag(string_view tag) { return std::string(tag.substr(0, 16)); }

// "C001 F01455250 TF LF AF RF": the channel's record as "MA" recalls it.
std::string channel_record(const scanner_state& s, int ch) {
    const memory_channel& c = s.channels[ch];
    return "C" + channel_form(ch) + " F" + c.freq + " T" + flag(c.trunk) + " L" + flag(c.lockout) + " A" +
           flag(c.atten) + " R" + flag(c.record);
}

void select_channel(scanner_state& s, int ch) {
    // Showing a channel drops any "RF" frequency (tuned) and switches to manual mode 1. It also
    // closes the menus.
    s.channel = ch;
    s.tuned.clear();
    s.mode = 1;
    s.menu = menu_position::None;
}

void leave_menu(scanner_state& s, int mode) {
    s.menu = menu_position::None;
    s.mode = mode;
}

// The digit's meaning depends on the menu position, and digits that are out of range are ignored.
void press_digit(scanner_state& s, int d) {
    switch (s.menu) {
    case menu_position::None: keypad_digit(s, d); break;
    case menu_position::Top:
        // Only digit 3 leads from the top menu into SYSTEM OPTION.
        if (d == 3) s.menu = menu_position::System;
        break;
    case menu_position::System:
        s.menu = menu_position::SystemItem;
        s.menu_item = d;
        break;
    case menu_position::SystemItem: {
        const auto& choices = system_item(s.menu_item).choices;
        // Digit n picks choice n - 1: DIMMER with digit 3 stores 2 (" 3:OFF").
        if (d >= 1 && d <= static_cast<int>(choices.size())) s.system_options[s.menu_item] = d - 1;
        break;
    }
    case menu_position::SearchSelect:
        s.menu = menu_position::SearchRange;
        // Digit 0 picks the tenth range (index 9), and digit 1 picks index 0.
        s.menu_range = d == 0 ? 9 : d - 1;
        break;
    case menu_position::SearchRange:
        // Only items 2 (step) and 3 (mode) act on a digit below.
        if (d >= 2 && d <= 4) {
            s.menu = menu_position::SearchItem;
            s.menu_item = d;
        }
        break;
    case menu_position::SearchItem: {
        search_range& r = s.ranges[s.menu_range];
        // Any digit is taken as the step: 0 is stored as 10 (AUTO) and 1..9 as themselves.
        if (s.menu_item == 2) r.step = d == 0 ? 10 : d;
        if (s.menu_item == 3 && d >= 1 && d <= static_cast<int>(range_mode_choices().size())) r.mode = d;
        break;
    }
    }
}

void back_one_level(scanner_state& s) {
    // Each call climbs one level, and both Top and SearchSelect close the menus.
    switch (s.menu) {
    case menu_position::None: s.menu = menu_position::Top; break;
    case menu_position::Top:
    case menu_position::SearchSelect: s.menu = menu_position::None; break;
    case menu_position::System: s.menu = menu_position::Top; break;
    case menu_position::SystemItem: s.menu = menu_position::System; break;
    case menu_position::SearchRange: s.menu = menu_position::SearchSelect; break;
    case menu_position::SearchItem: s.menu = menu_position::SearchRange; break;
    }
}

// "KEY" + two digits, then "H" (held) or " " + a digit for key 02.
std::string key(scanner_state& s, string_view rest) {
    if (rest.size() < 2 || !all_digits(rest.substr(0, 2))) return kErr;
    const int code = std::stoi(std::string(rest.substr(0, 2)));
    const string_view tail = rest.substr(2);
    // The code is parsed before the tail is checked, so "KEY17" fails here; codes 00..16 go on.
    if (code > 16) return kErr;
    if (code == 2) {
        // Key 02 needs a space and one digit, as in "KEY02 7".
        if (tail.size() != 2 || tail[0] != ' ' || !all_digits(tail.substr(1))) return kErr;
        press_digit(s, tail[1] - '0');
        return kOk;
    }
    if (!tail.empty() && tail != "H") return kErr;
    const bool held = tail == "H";
    // Holding key 09 opens the range selection from any position, even inside another menu.
    if (code == 9 && held) {
        s.menu = menu_position::SearchSelect;
        return kOk;
    }
    // Inside a menu, key 11 goes back one level, key 01 leaves to mode 0 and keys 07 and 09 leave
    // to mode 1. Every other key is answered OK and does nothing.
    if (s.menu != menu_position::None) {
        if (code == 11) back_one_level(s);
        if (code == 1) leave_menu(s, 0);
        if (code == 7 || code == 9) leave_menu(s, 1);
        return kOk;
    }
    receiver_key(s, code, held);
    return kOk;
}

// "PM" + channel + " " or "T" + eight digits.
std::string program_channel(scanner_state& s, string_view rest) {
    // The channel has no space or T, so the first one found splits the fields: "005T01455250"
    // gives channel 5, trunked.
    const size_t cut = rest.find_first_of(" T");
    if (cut == string_view::npos) return kErr;
    const auto ch = channel_of(rest.substr(0, cut));
    const string_view digits = rest.substr(cut + 1);
    if (!ch || digits.size() != 8 || !all_digits(digits)) return kErr;
    // Programming also puts the channel on show and clears any tuned frequency.
    select_channel(s, *ch);
    s.channels[*ch].freq = std::string(digits);
    s.channels[*ch].trunk = rest[cut] == 'T';
    return kOk;
}

// "TA B x", "TA C ccc", "TA S x": a tag asked for, or set when text follows.
std::string tag_command(scanner_state& s, string_view c) {
    // The kind sits at index 3 ("TA C 005"). A channel key is three characters and a bank key one.
    const char kind = c.size() > 3 ? c[3] : ' ';
    const size_t key_len = kind == 'C' ? 3 : 1;
    if (c.size() < 5 + key_len || c[4] != ' ') return kErr;
    const string_view key = c.substr(5, key_len);
    // "TA B A" (six characters) asks. "TA B A NAME" sets the tag from index 7, and "TA B A " sets
    // it to empty text.
    const bool set = c.size() > 5 + key_len;
    if (set && c[5 + key_len] != ' ') return kErr;
    const string_view text = set ? c.substr(6 + key_len) : string_view();
    std::string* tag = nullptr;
    if (kind == 'C') {
        const auto ch = channel_of(key);
        if (ch) tag = &s.channels[*ch].tag;
    } else if (const auto bank = bank_of(key)) {
        // Kinds other than B, S and C leave tag null, so they get ERR below.
        tag = kind == 'B' ? &s.bank_tags[*bank] : kind == 'S' ? &s.ranges[*bank].tag : nullptr;
    }
    if (!tag) return kErr;
    if (set) {
        *tag = cut_tag(text);
        return kOk;
    }
    // The reply echoes the command with the tag after it: "TA B A POLICE".
    return std::string(c) + " " + *tag;
}

// "LL x" / "LU x" ask for a range limit; "LL" + eight digits + " x" sets it.
std::string limit(scanner_state& s, string_view c) {
    const string_view head = c.substr(0, 2);
    const string_view rest = c.substr(2);
    // Asking is "LL A", where rest is " A". Setting is "LL01455250 A", where rest has the space at
    // index 8.
    const bool set = rest.size() == 10;
    // When rest is neither 2 nor 10 characters long, the first test fails and rest is never
    // indexed.
    if ((!set && rest.size() != 2) || rest[rest.size() - 2] != ' ') return kErr;
    const auto bank = bank_of(rest.substr(rest.size() - 1));
    if (!bank) return kErr;
    std::string& value = head == "LL" ? s.ranges[*bank].lower : s.ranges[*bank].upper;
    // The reply puts the stored limit between the head and the bank: "LL00000000 A".
    if (!set) return std::string(head) + value + std::string(rest);
    if (!all_digits(rest.substr(0, 8))) return kErr;
    value = std::string(rest.substr(0, 8));
    return kOk;
}

// "PC x" asks for a bank's priority channel; "PC x" + number sets it.
std::string priority(scanner_state& s, string_view c) {
    if (c.size() < 4 || c[2] != ' ') return kErr;
    const auto bank = bank_of(c.substr(3, 1));
    if (!bank) return kErr;
    // The reply is the command plus three digits: "PC B" gives "PC B101".
    if (c.size() == 4) return std::string(c) + channel_form(s.priority[*bank]);
    const auto n = number_of(c.substr(4));
    if (!n) return kErr;
    const int ch = *n == 0 ? 1000 : *n;
    // Bank b holds channels b*100+1..b*100+100: B gives 101..200, and "PC J0" gives 1000, which
    // lies inside J's range.
    if (ch < *bank * 100 + 1 || ch > *bank * 100 + 100) return kErr;
    s.priority[*bank] = ch;
    return kOk;
}

// "SB", "CB", "IS": a bank list asked for, or set by " " + letters.
std::string bank_list(std::string& list, string_view c) {
    // "SB" gives "SB ABCDEFGHIJ"; a set list replaces the old one whole, duplicates included.
    if (c.size() == 2) return std::string(c.substr(0, 2)) + " " + list;
    if (c[2] != ' ' || !valid_bank_list(c.substr(3))) return kErr;
    list = std::string(c.substr(3));
    return kOk;
}

// "FP nn" asks for FIPS slot nn; "FP nn code" sets it ("0" or "--" empties it).
std::string fips(scanner_state& s, string_view c) {
    if (c.size() < 5 || c[2] != ' ') return kErr;
    const auto slot = number_of(c.substr(3, 2));
    // Slot 0 of the array is never used.
    if (!slot || *slot < 1 || *slot > 15) return kErr;
    // The reply keeps the two typed digits: "FIPS 03 ------".
    if (c.size() == 5) return "FIPS " + std::string(c.substr(3, 2)) + " " + s.fips[*slot];
    if (c[5] != ' ') return kErr;
    const string_view code = c.substr(6);
    if (code == "0" || code == "--") {
        s.fips[*slot] = "------";
        return kOk;
    }
    if (code.size() != 6 || !all_digits(code)) return kErr;
    s.fips[*slot] = std::string(code);
    return kOk;
}

int index_of(const char* const* forms, int count, string_view form) {
    // This is a linear search; -1 means the form is not in the table.
    for (int i = 0; i < count; ++i)
        if (form == forms[i]) return i;
    return -1;
}

std::string delay(memory_channel& ch, string_view c) {
    // Index 0 ("F") means off, so the default delay 2 answers "DLN +2".
    if (c == "DL") return ch.delay == 0 ? std::string("DLF") : std::string("DLN ") + kDelayForms[ch.delay];
    if (c == "DLF") {
        ch.delay = 0;
        return kOk;
    }
    if (!starts(c, "DLN ")) return kErr;
    const int i = index_of(kDelayForms, 8, c.substr(4));
    // i < 1 refuses "DLN F" as well, so only "DLF" turns the delay off.
    if (i < 1) return kErr;
    ch.delay = i;
    return kOk;
}

std::string step(memory_channel& ch, string_view c) {
    // Any of the ten kStepForms is stored as its text.
    if (c == "ST") return "ST " + ch.step;
    if (!starts(c, "ST ") || index_of(kStepForms, 10, c.substr(3)) < 0) return kErr;
    ch.step = std::string(c.substr(3));
    return kOk;
}

std::string modulation(memory_channel& ch, string_view c) {
    if (c == "RM") return "RM " + ch.mode;
    // When the command lacks the "RM " head, m is empty and fails the test below.
    const string_view m = starts(c, "RM ") ? c.substr(3) : string_view();
    if (m != "FM" && m != "WFM" && m != "AM" && m != "NFM") return kErr;
    ch.mode = std::string(m);
    return kOk;
}

// "CS" asks for the tone; "CS" + three digits [+ "L"] sets it.
std::string tone(memory_channel& ch, string_view c) {
    if (c == "CS") {
        char out[8];
        std::snprintf(out, sizeof out, "CS%03d", ch.tone);
        // For example, tone 23 with the L form gives "CS023L".
        return std::string(out) + (ch.tone_minus ? "L" : "");
    }
    const string_view rest = c.substr(2);
    // Either three digits or three digits plus "L" are accepted: "CS023" or "CS023L".
    const bool minus = rest.size() == 4 && rest[3] == 'L';
    if ((rest.size() != 3 && !minus) || !all_digits(rest.substr(0, 3))) return kErr;
    const int code = std::stoi(std::string(rest.substr(0, 3)));
    if (code > 142) return kErr;
    ch.tone = code;
    // Code 0 never keeps the L form, so "CS000L" reads back as "CS000".
    ch.tone_minus = minus && code > 0;
    return kOk;
}

// "BA C ccc" asks for a channel's beep alert; "BAN C ccc" / "BAF C ccc" sets it.
std::string beep(scanner_state& s, string_view c) {
    // For a set command the channel starts one character later, at index 6.
    const bool ask = starts(c, "BA C ");
    const bool set = starts(c, "BAN C ") || starts(c, "BAF C ");
    if (!ask && !set) return kErr;
    const auto ch = channel_of(c.substr(ask ? 5 : 6));
    if (!ch) return kErr;
    // The reply echoes the channel as typed: "BA C 005" gives "BAN C 005" when the beep is on.
    if (ask) return std::string(s.channels[*ch].beep ? "BAN" : "BAF") + " C " + std::string(c.substr(5));
    s.channels[*ch].beep = c[2] == 'N';
    return kOk;
}

// "LO", "AT", "AR": a flag of the channel on show, asked for or set by N/F.
std::string channel_flag(bool& value, string_view c) {
    // "LO" gives "LON" or "LOF".
    if (c.size() == 2) return std::string(c) + flag(value);
    if (c.size() != 3 || (c[2] != 'N' && c[2] != 'F')) return kErr;
    value = c[2] == 'N';
    return kOk;
}

void clear_memory(scanner_state& s) {
    // A default-built state supplies the fresh values. The receiver, the menus, the system
    // options, scan_lists and tuned keep theirs, and only the channel on show returns to 1.
    const scanner_state fresh;
    s.channels = fresh.channels;
    s.bank_tags = fresh.bank_tags;
    s.priority = fresh.priority;
    s.ranges = fresh.ranges;
    s.fips = fresh.fips;
    s.scan_banks = fresh.scan_banks;
    s.search_banks = fresh.search_banks;
    s.channel = 1;
}

}  // namespace

scanner_state::scanner_state() {
    // Each bank's priority starts at its first channel: A gets 1 and B gets 101.
    for (int b = 0; b < 10; ++b) priority[b] = b * 100 + 1;
    fips.fill("------");
    // Digits 5 and 9 get -1, matching the two items whose choice lists are empty.
    system_options = {1, 0, 1, 0, 1, -1, 0, 1, 0, -1};
}

std::string answer(scanner_state& s, const std::string& command) {
    const string_view c = command;
    // The channel is bound before dispatch, so DL, ST, RM, CS, LO, AT and AR act on the channel on
    // show.
    memory_channel& ch = s.channels[s.channel];
    if (c == "SI") return "SI " + s.model;
    if (c == "VR") return "VR " + s.version;
    if (c == "IDF" || c == "CDF" || c == "QUF") return kOk;
    if (c == "LCD") return lcd_reply(s);
    // The squelch answers its sign alone.
    if (c == "SQ") return s.squelch_open ? "+" : "-";
    if (c == "SG") {
        // The level in the three characters from the second on, then the
        // frequency the receiver is on.
        char out[8];
        // The level is clamped so it fits three digits: a signal of 300 gives "S255".
        std::snprintf(out, sizeof out, "S%03d", std::clamp(s.signal, 0, 255));
        return out + std::string(" F") + receiver_freq(s);
    }
    // Inside a menu there is no mode to tell, and a trunk bank only in the
    // trunk modes.
    if (c == "MD") {
        if (s.menu != menu_position::None) return kNg;
        char out[8];
        // The mode is two digits: "MD01", or "MD14" for the first EDACS mode.
        std::snprintf(out, sizeof out, "MD%02d", s.mode);
        return out;
    }
    if (c == "TB") return s.menu == menu_position::None && trunk_mode(s.mode) ? std::string("TB ") + s.trunk_bank : kNg;
    if (c == "AC") {
        clear_memory(s);
        return kOk;
    }
    if (starts(c, "KEY")) return key(s, c.substr(3));
    if (starts(c, "MA")) {
        // MA accepts the same channel forms as channel_of. It puts the channel on show before the
        // record is built.
        const auto n = channel_of(c.substr(2));
        if (!n) return kErr;
        select_channel(s, *n);
        return channel_record(s, *n);
    }
    if (starts(c, "PM")) return program_channel(s, c.substr(2));
    if (starts(c, "TA ")) return tag_command(s, c);
    if (starts(c, "LL") || starts(c, "LU")) return limit(s, c);
    if (starts(c, "PC")) return priority(s, c);
    if (starts(c, "SB")) return bank_list(s.scan_banks, c);
    if (starts(c, "CB")) return bank_list(s.search_banks, c);
    if (starts(c, "IS")) return bank_list(s.scan_lists, c);
    if (starts(c, "FP")) return fips(s, c);
    if (starts(c, "DL")) return delay(ch, c);
    if (starts(c, "ST") || starts(c, "RM"))
        if (const auto setting = search_setting(s, c)) return *setting;
    if (starts(c, "ST")) return step(ch, c);
    if (starts(c, "RM")) return modulation(ch, c);
    if (starts(c, "CS")) return tone(ch, c);
    if (starts(c, "BA")) return beep(s, c);
    if (starts(c, "LO")) return channel_flag(ch.lockout, c);
    if (starts(c, "AT")) return channel_flag(ch.atten, c);
    if (starts(c, "AR")) return channel_flag(ch.record, c);
    if (starts(c, "RF")) {
        // Exactly eight digits are needed: "RF01455250". Tuning switches to manual mode, and the
        // frequency is shown instead of the channel.
        if (c.size() != 10 || !all_digits(c.substr(2))) return kErr;
        s.tuned = std::string(c.substr(2));
        s.mode = 1;
        return kOk;
    }
    return kErr;
}

}  // namespace sim
