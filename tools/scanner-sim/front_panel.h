#pragma once
// The scanner's front panel outside its menus: the keys that change the
// receiver's mode, the keypad entry, and the modulation and step commands
// that a search applies to the range it searches.
#include "scanner.h"

#include <optional>
#include <string>
#include <string_view>

namespace sim {

// Key code (00..16) pressed, or held, outside a menu.
void receiver_key(scanner_state& s, int code, bool held);
// Digit d typed on the keypad outside a menu.
void keypad_digit(scanner_state& s, int d);

// "RM", "ST" and their settings while searching (modes 2 and 3) speak of the
// range searched; nullopt in every other mode (the channel on show answers).
std::optional<std::string> search_setting(scanner_state& s, std::string_view command);

// Modes 10..21: trunk ID search and scan.
bool trunk_mode(int mode);

// The range a search sweeps: the first active search bank's (0..9).
int searched_range(const scanner_state& s);

// The first trunk mode of the system TRUNK leads to: 10, 14 or 18.
int trunk_base(const scanner_state& s);

}  // namespace sim
