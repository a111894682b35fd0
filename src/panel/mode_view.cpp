/*
 * Maps a mode code to what the panel shows for it: the lamps and captions of the function keys,
 * the status line text, and the class under which a hit is logged. The lamp and caption tables
 * compare exact two-character strings, while range tests go through mode_number, where the menu
 * code counts as 0. mode_status_text picks a text for each group of modes; in manual mode it
 * builds the text from the trunk system, the tone state and the bank of the displayed channel, and
 * it gives nullopt when no text fits.
 */
#include "panel/mode_view.h"

#include "core/numeric.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool one_of(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// "Manual Mode - Bank:" is followed by a blank and the bank of the channel.
std::string channel_bank(const std::string& channel_text) {
    // A bank holds 100 channels: "0205" gives 205, then (204 / 100) + 1 = 3, so the result is "
    // 3".
    const int channel = static_cast<int>(val(channel_text));
    return " " + std::to_string((channel - 1) / 100 + 1);
}

std::string trunk_suffix(int16_t trunk_bank) {
    // A bank below 1 adds nothing; bank 4 gives " - Bank:  4", with two blanks.
    return trunk_bank < 1 ? "" : " - Bank:  " + std::to_string(trunk_bank);
}

std::optional<std::string> manual_text(const mode_status& s) {
    const std::string bank = channel_bank(s.channel_text);
    if (s.trunk_system == "Motorola") return "Manual Mode - Motorola Trunk Channel - Bank:" + bank;
    if (s.trunk_system == "Edacs") return "Manual Mode - Edacs Trunk Channel - Bank:" + bank;
    if (s.trunk_system == "LTR") return "Manual Mode - LTR Trunk Channel - Bank:" + bank;
    // A tone state outside 0..3 gives nullopt, so the status line keeps what it showed.
    switch (s.tone_state) {
    case 0: return "Manual Mode - Bank:" + bank;
    case 1: return "Manual Mode - subtone detected - Bank:" + bank;
    case 2: return "Manual Mode - DCS tone detected - Bank:" + bank;
    case 3: return "Manual Mode - searching subtone - Bank:" + bank;
    default: return std::nullopt;
    }
}

// Modes 10..21: three trunk systems, each ID search, ID scan and their holds.
std::string trunk_text(int number) {
    static const char* const systems[] = {"Motorola", "EDACS", "LTR"};
    static const char* const kinds[] = {"ID Search", "ID Search Hold", "ID Scan", "ID Scan Hold"};
    // i runs 0..11: i / 4 picks the system and i % 4 the kind, so mode 15 gives i = 5, "EDACS ID
    // Search Hold"; the only caller passes 10..21.
    const int i = number - 10;
    return std::string("Trunk - ") + systems[i / 4] + " " + kinds[i % 4];
}

}  // namespace

bool in_menu(std::string_view mode_code) { return mode_code == kMenuMode; }

int mode_number(std::string_view mode_code) { return in_menu(mode_code) ? 0 : static_cast<int>(val(mode_code)); }

bool function_lamp(int k, std::string_view m) {
    switch (k) {
    // The lamps compare exact strings, so only the two-digit codes listed here light a lamp.
    case 0: return one_of(m, {"00", "12", "13", "16", "17", "20", "21"});
    case 1: return one_of(m, {"04", "05"});
    case 2: return one_of(m, {"02", "03", "10", "11", "14", "15", "18", "19"});
    case 3: return one_of(m, {"03", "05", "11", "13", "15", "17", "19", "21"});
    case 4: return in_menu(m);
    // Lit for modes above 9; the menu counts as 0 and leaves it dark.
    case 5: return mode_number(m) > 9;
    case 11: return m == "01";
    default: return false;
    }
}

std::string function_caption(int k, std::string_view mode_code) {
    const bool trunk = mode_number(mode_code) > 9;
    switch (k) {
    case 0: return trunk ? "ID SCAN" : "SCAN";
    case 2: return trunk ? "ID SEARCH" : "SEARCH";
    case 3: return trunk ? "ID HOLD" : "HOLD";
    case 4: return in_menu(mode_code) ? "BACK" : "MENU";
    case 11: return in_menu(mode_code) ? "EXIT MENU" : "MANUAL";
    default: return "";
    }
}

std::string point_key_caption(std::string_view mode_code) {
    return one_of(mode_code, {"12", "16", "20"}) ? "bank/list" : ".";
}

std::optional<std::string> mode_status_text(const mode_status& s) {
    const std::string& m = s.mode_code;
    if (in_menu(m)) return "Menu mode";
    if (m == "01") return manual_text(s);
    if (m == "00" || m == "02" || m == "03") {
        static const char* const names[] = {"Scan Mode", "", "Limit Search", "Limit Search Hold"};
        // The array is indexed by mode number 0, 2 or 3; the empty entry at 1 is never reached,
        // because "01" returns above.
        const std::string name = names[mode_number(m)];
        if (s.tone_state == 0) return name;
        if (s.tone_state == 1) return name + " - subtone detected";
        // A subtone search is named only in scan mode "00"; any other tone state here gives
        // nullopt.
        if (s.tone_state == 3 && m == "00") return name + " - searching subtone";
        return std::nullopt;
    }
    if (m == "04") return "Service Search";
    if (m == "05") return "Service Search Hold";
    if (one_of(m, {"06", "07", "08"})) return "--";
    if (m == "09") return "VFO";
    const int number = mode_number(m);
    // Only two-character codes between 10 and 21 give a trunk text.
    if (m.size() == 2 && number >= 10 && number <= 21) return trunk_text(number) + trunk_suffix(s.trunk_bank);
    return std::nullopt;
}

int16_t mode_class_of(std::string_view mode_code, int16_t current) {
    if (in_menu(mode_code)) return current;
    const int number = mode_number(mode_code);
    // Mode 0 (scan) is class 1, mode 1 (manual) is class 0, modes 2..5 (searches) are class 3, and
    // anything above 5 is class 2.
    if (number == 0) return 1;
    if (number == 1) return 0;
    if (number <= 5) return 3;
    return 2;
}
