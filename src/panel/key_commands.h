#pragma once
// What the panel's keys send: each a command ended by CR LF, or a timed
// sequence of them. Captions and lamps are in mode_view.h.
#include <array>
#include <string>
#include <string_view>
#include <vector>

// One step of a key sequence: a command to send, or polling stopped or
// started around a burst of commands; then a pause before the next step.
struct key_step {
    enum class kind { send, stop_polling, start_polling };
    kind what = kind::send;
    std::string command;
    float pause_after = 0;  // seconds

    bool operator==(const key_step&) const = default;
};
key_step send_step(std::string command, float pause_after = 0);
key_step stop_polling_step(float pause_after = 0);
key_step start_polling_step();

// Function keys 0..10 (11, MANUAL, is a sequence); ATT switches the
// attenuator the other way from its lamp.
std::string function_key_command(int k, bool att_lamp);
// MANUAL (EXIT MENU in a menu) by the mode.
std::vector<key_step> manual_sequence(std::string_view mode_code);

// Second-row keys DOWN, PRI, UP, V UP and V DOWN; "" for the others (MODE and
// CLR are below; 2, 3 and 7 are no keys).
std::string second_row_command(int k);
// MODE: the next modulation after the one the scanner reports, "" while none
// is known yet; sent with polling stopped around it.
std::string modulation_command(std::string_view modulation);
std::vector<key_step> mode_key_sequence(std::string_view modulation);
// CLR: two "." presses in manual mode, nothing in any other.
std::vector<key_step> clear_sequence(std::string_view mode_code);

// Digit keys: 0..9 the digit, 10 "E", 11 "." (bank/list).
std::string digit_key_command(int k);

// An active-list lamp row as its command: head ("SB", "CB" or "IS"), a blank
// and the letters of the lit lamps ("SB AC"; "SB " when none is lit).
std::string list_letters(const std::array<bool, 10>& lit);
std::string list_command(std::string_view head, const std::array<bool, 10>& lit);
