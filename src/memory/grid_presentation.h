#pragma once
// The grid's words: headings and width samples per column kind, the captions
// of the option buttons and the help text of each column.
#include <array>
#include <string>

// Column kinds 1..13 (place 4 stays empty); the editors tell columns apart by
// the place of a column's heading here.
inline constexpr std::array<const char*, 14> kKindHeadings = {
    "",           "Freq. (MHz)", "Tag",        "Trunk",   "",     "Delay Time", "Record", "Beep Alert",
    "PL/DPL",     "Lock Out",    "Attenuator", "Mode",    "Step", "Comments"};

// Texts whose width in the window's font is each kind's default column width
// (kinds 4 and 13 have no grid column).
inline constexpr std::array<const char*, 14> kKindWidthSamples = {
    "",            " Frequency     ", " CommentsWWWWWWWWWWW  ", "  Trunk  ", "",         "  Delay Time  ",
    "  Record  ",  "  Beep Alert  ",  "  PL/DPL  ",             "  Lock Out  ", "  Attenuator  ", "  ModeW  ",
    "  StepW  ",   ""};

// Headings of grid columns 1..11 after start-up.
inline constexpr std::array<const char*, 12> kGridHeadings = {
    "",           "Freq. (MHz)", "Tag",      "Trunk",      "Delay Time", "Record",
    "Beep Alert", "PL/DPL",      "Lock Out", "Attenuator", "Mode",       "Step"};

// Caption of option button j (0..4) for a column kind; "" hides the button.
std::string value_name(int button, int kind);

// The kind whose heading is the given heading; 0 for none.
int kind_of_heading(const std::string& heading);

// Help text shown in the status bar for a column kind.
std::string column_help(int kind);

inline constexpr const char* kDummyBankHelp =
    "Data in dummy bank is for temporary storage only! Data is not saved nor send to scanner.";
