#pragma once
// The scanner's four-line display as the "LCD" reply gives it: per line
// "LCDn [" + 16 characters + "][" + 16 attributes + "]". Attributes: " "
// normal, "#" blinking; a line whose attributes are all "*" is inverse. What
// the rest of the panel needs is taken from the display text here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct lcd_screen {
    // Line texts (line 1 may become 18 characters, " L/O" at its end; line 2
    // "SCANNING"), and per line the text, "][" and the attributes (34
    // characters).
    std::array<std::string, 4> lcd_text;
    std::array<std::string, 4> lcd_attr;
    std::array<bool, 4> line_inverse{};

    std::string channel_text;  // line 1, characters 11..14
    std::string freq_text;     // line 2's first 9 characters when it holds a point
    int16_t panel_bank = 0;    // 1..10, from line 3's "Bank" or "Range"
    bool trunk_display = false;
    bool id_shown = false;     // a real trunk ID, not dashes
    std::string trunk_id_text;
    std::string id_slot_text;
    std::string trunk_system;  // "Motorola", "Edacs", "LTR" or ""
    int16_t tone_state = 0;    // 0 none, 1 CTCSS, 2 DCS, 3 searching a subtone
    std::string tone_text;

    bool menu_help = false;     // the SYSTEM OPTION menu is up: the key help shows
    bool mute_lamp = false;     // line 4 "MUTE ON"
    bool lockout_lamp = false;  // line 1 ended in "Lo"
};

// Takes a whole LCD reply into the screen. A line whose marker is missing
// keeps what it had; short or malformed text never reads past its end.
void parse_lcd_reply(std::string_view reply, lcd_screen& screen);

// The attribute of character position pos (0-based) of line (0-based); " "
// past the end.
char lcd_attribute(const lcd_screen& screen, int line, int pos);

// The scanner scans or searches: the poll engine takes the fast cycle.
bool scanning_display(const lcd_screen& screen);
