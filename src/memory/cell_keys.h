#pragma once
// The key rules of in-cell editing that need no widget: characters typed into
// grid cells, the key filter of the text box, the value keys of the On/Off
// and Mode columns and the stepping of the editing lists.
#include <cstdint>
#include <optional>
#include <string>

class grid_cells;
struct tag_histories;

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;

// A character typed into the grid (8 Backspace, 13 Enter, otherwise the
// Windows-1252 code), by the mem_table column of the current grid column:
// the frequency column appends digits, points and minus signs to every
// selected cell, a comma as a point, (the first one after Enter or a click replaces the text) and
// commits on Enter; the tag column appends printable characters but the
// double quote and adds the tag to the history on Enter; L toggles the "-"
// form of a PL/DPL tone. typing_started is the grid's "replace on the next
// character" flag (0 = replace).
void grid_key_press(grid_cells& grid, int key, int16_t& typing_started, tag_histories& tags);

// Whether a character may reach the text box, for the kind of the current
// column and the length of the box's text.
bool text_box_key_passes(int kind, int key, std::size_t length);

// Whether the text box takes a frequency for the kind of the current column;
// a comma typed there is its decimal point.
bool text_box_takes_frequency(int kind);

// The text a key writes into the selected cells of an On/Off column (kinds 3,
// 6, 7, 9, 10) or of the Mode column (kind 11); "" for none. key is the
// letter or digit in upper case, from the main keys or the keypad.
std::string value_key(int kind, char key);

// An editing list moved by delta items: past the last item, or more than one
// before the first, it returns to the first; one before the first is no item
// (-1).
int stepped_index(int index, int count, int delta);

// The next value of a whole selected column from its reference cell: Off/On
// columns toggle (anything else becomes "Off"), the Mode column steps AM, FM,
// WFM, NFM and back to FM. nullopt for other columns.
std::optional<std::string> cycled_value(int grid_col, const std::string& reference);

// The text with its leading "-" removed when present, added when absent.
std::string toggled_minus(const std::string& tone);
