#pragma once
// The panel's status queries: which one goes next, when its reply is whole,
// and what each reply says. A status is read only from a line that begins
// with the reply form of the query awaited ("MD", "S" and digits, the
// squelch's "+" or "-" alone, ...), so a key's stray "OK", a tag or the rest
// of a display is never taken for one. A refusal ("NG", "ERR", the whole
// line) answers any query: the wait ends and nothing changes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The awaited reply codes (poll_state): the code after a query is its reply's.
enum poll_code : int16_t {
    kAwaitTB = 0,
    kAwaitLCD = 1,
    kAwaitST = 2,
    kAwaitSG = 3,
    kAwaitSQ = 4,
    kAwaitMD = 5,
    kAwaitRM = 6,
    kAwaitAT = 7,
    kAwaitIS = 8,
    kAwaitSB = 9,
    kAwaitSQ2 = 10,
    kAwaitSQ3 = 11,
    kAwaitCB = 12,
};

struct poll_query {
    std::string_view command;
    int16_t awaited;  // poll_state after sending it
};

// The query for poll_state: the full cycle of thirteen (LCD, ST, SQ, SG, SQ,
// MD, RM, SQ, AT, IS, SB, CB, TB), or while the scanner scans or searches the
// fast one (LCD, MD, TB).
poll_query next_query(int16_t poll_state, bool fast_cycle);

// The reply ends in CR, and an LCD reply holds its lines "LCD1" to "LCD4" or a
// refusal.
bool reply_complete(std::string_view reply, int16_t awaited);

struct poll_answer {
    std::string line;      // without its CR; an LCD answer is its four lines, each with its CR
    bool refused = false;  // "NG" or "ERR": the query is answered, nothing is read from it
};

// The answer to the awaited query in a whole reply: the first line of its
// form, else a refusal line ("NG" to "MD" is the menu, no refusal); nullopt
// when there is neither (a key's "OK", a tag), and the query is still awaited.
std::optional<poll_answer> answer_of(std::string_view reply, int16_t awaited);

// What an answer line says.
int signal_of(std::string_view sg_line);                 // "S128": 0..255
std::string mode_of(std::string_view md_line);           // "MD01": "01"; "Menu" in a menu
// "RM NFM": the modulation; current when the line names none.
std::string modulation_of(std::string_view rm_line, const std::string& current);
std::string step_of(std::string_view st_line);           // "ST 12.5K": "12.5"
// "TB C": 3 while a trunk display is up, 0 otherwise or for any letter
// outside A..J.
int16_t trunk_bank_of(std::string_view tb_line, bool trunk_display);
// "SB ACJ": lamps 1, 3 and 10.
std::array<bool, 10> list_lamps(std::string_view list_line);
// "ATN" on, "ATF" off; nullopt when it says neither.
std::optional<bool> attenuator_of(std::string_view at_line);
// The squelch reply ("+" or "-") lights the busy lamp: open and, on a trunk display,
// only with a real ID in an ID search or scan mode that is not on hold.
bool squelch_busy(std::string_view sq_line, bool trunk_display, bool id_shown, const std::string& mode_code);

// S-meter bars 0..7 lit at a signal level.
int meter_bars(int signal_level);
