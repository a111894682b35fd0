#pragma once
// What the scanner's mode code ("00".."21", or "Menu" while a menu is up)
// means on the panel: the lamps and captions of the function keys, the status
// line and the mode class the hit log files a hit under.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kMenuMode = "Menu";

// The mode's number; "Menu" counts as 0.
int mode_number(std::string_view mode_code);
bool in_menu(std::string_view mode_code);

// The function keys whose lamps follow the mode: SCAN, AIR/STEP, SEARCH,
// HOLD, MENU, TRUNK and MANUAL.
inline constexpr int kModeLampKeys[] = {0, 1, 2, 3, 4, 5, 11};
// Whether function key k (one of kModeLampKeys) is lit in the mode.
bool function_lamp(int k, std::string_view mode_code);

// Captions that change with the mode: function keys 0, 2, 3 ("ID ..." in the
// trunk modes), 4 ("BACK" in a menu) and 11 ("EXIT MENU" in a menu); digit
// key 11 ("bank/list" in the ID scan modes).
std::string function_caption(int k, std::string_view mode_code);
std::string point_key_caption(std::string_view mode_code);

struct mode_status {
    std::string mode_code;
    int16_t tone_state = 0;    // 0 none, 1 CTCSS, 2 DCS, 3 searching a subtone
    std::string trunk_system;  // "Motorola", "Edacs", "LTR" or ""
    std::string channel_text;  // the channel on the display, "0205"
    int16_t trunk_bank = 0;
};
// The status line; nullopt when no text fits (the line keeps what it shows).
std::optional<std::string> mode_status_text(const mode_status& status);

// 0 manual, 1 scan, 2 trunk or other, 3 search; a menu keeps the class it had.
int16_t mode_class_of(std::string_view mode_code, int16_t current);
