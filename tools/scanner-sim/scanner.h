#pragma once
// The simulated scanner's memory and receiver state, and its answer to one
// command. Pure logic, no I/O: the simulator feeds it the commands that come
// in on the pseudo-terminal.
#include <array>
#include <string>

namespace sim {

// One memory channel as the scanner keeps it.
struct memory_channel {
    std::string freq = "00000000";  // eight digits; all zero = empty channel
    std::string tag;                // at most 16 characters
    bool trunk = false;
    bool record = false;
    bool lockout = false;
    bool atten = false;
    bool beep = false;
    int delay = 2;               // index into kDelayForms
    std::string mode = "FM";     // FM, WFM, AM or NFM
    std::string step = "5K";     // one of kStepForms
    int tone = 0;                // 0 none, 1..38 CTCSS, 39..142 DCS
    bool tone_minus = false;     // the tone's "L" form
};

// Delay and step values as the link writes them after "DLN " / "ST ".
inline constexpr const char* kDelayForms[8] = {"F", "+1", "+2", "+4", "+-", "-2", "-5", "-10"};
inline constexpr const char* kStepForms[10] = {"5K",   "7.5K", "10K",  "12.5K", "25K",
                                               "50K",  "100K", "AUTO", "6.25K", "20K"};

struct search_range {
    std::string lower = "00000000";  // eight digits
    std::string upper = "00000000";
    int mode = 5;   // mode menu option: 1 AM, 2 FM, 3 WFM, 4 NFM, 5 AUTO
    int step = 10;  // step menu option 1..9; 10 stands for option 0 (AUTO)
    std::string tag;
};

// Where the key presses have led.
enum class menu_position {
    None,
    Top,           // after MENU
    System,        // MENU 3: the SYSTEM OPTION list
    SystemItem,    // one system option and its choices
    SearchSelect,  // SEARCH held: choose a range
    SearchRange,   // a range chosen: choose step, mode or tag
    SearchItem,    // the range's step, mode or tag
};

struct scanner_state {
    scanner_state();

    std::string model = "UBC785XLT";  // what "SI" names
    std::string version = "1.00";     // what "VR" names

    std::array<memory_channel, 1001> channels;  // 1..1000; 0 unused
    std::array<std::string, 10> bank_tags;
    std::array<int, 10> priority{};      // channel number per bank
    std::array<search_range, 10> ranges;
    std::string scan_banks = "ABCDEFGHIJ";
    std::string search_banks = "A";
    std::string scan_lists = "ABCDEFGHIJ";
    std::array<std::string, 16> fips;    // slots 1..15; "------" when empty
    // Chosen option (0-based) of each SYSTEM OPTION item by its digit; -1 for
    // items without a choice list.
    std::array<int, 10> system_options{};

    // Receiver.
    // Mode code: 0 scan, 1 manual, 2 search, 3 search hold, 4 service search,
    // 5 its hold; 10..21 trunk ID search, its hold, ID scan and its hold, four
    // each for Motorola (10), EDACS (14) and LTR (18).
    int mode = 1;
    int channel = 1;       // channel on show
    std::string tuned;     // eight digits set by "RF"; shown instead of the channel
    bool squelch_open = false;
    int signal = 0;        // 0..255
    char trunk_bank = 'A';
    char trunk_system = 'M';  // where TRUNK leads: 'M' Motorola, 'E' EDACS, 'L' LTR
    bool muted = false;       // MUTE (TRANSFER held): line 4 "MUTE ON"
    bool priority_on = false; // PRI
    int volume = 8;           // V UP / V DOWN, 0..15
    std::string entry;        // digits and points typed on the keypad, shown on line 4
    // What the receiver stopped on while the squelch is open (RESUME moves on
    // and clears the first two).
    std::string found;        // search (2, 3): the frequency found, eight digits, shown for the range's lower limit
    std::string talk_group;   // trunking (10..21): the ID on air as the display shows it ("4567"); "" none
    std::string talk_freq;    // its voice channel, eight digits
    std::string talk_mode = "FM";  // the word after the frequency: "FM", "P25", "ENC"
    int talk_list = 1;        // the ID list (1..10) that holds it, shown in the ID scan modes
    std::string ctcss;        // a CTCSS tone detected on the channel on show ("114.8"), line 3 shows it
    std::string dcs;          // a DCS code detected ("023"), when no CTCSS tone is

    menu_position menu = menu_position::None;
    int menu_item = 0;     // digit of the system item or of the range's item
    int menu_range = 0;    // range index 0..9 in the search menus
};

inline constexpr const char* kOk = "OK";
inline constexpr const char* kErr = "ERR";
// A valid command the scanner will not carry out in its present mode.
inline constexpr const char* kNg = "NG";

// The reply to one command (the command without its terminator; the reply
// without its CR). Commands the scanner does not know get "ERR".
std::string answer(scanner_state& state, const std::string& command);

// The display as "LCD" returns it: four lines "LCDn [" + 16 characters + "][" +
// 16 attributes + "]", a CR between them (the sender adds the last).
std::string lcd_reply(const scanner_state& state);

}  // namespace sim
