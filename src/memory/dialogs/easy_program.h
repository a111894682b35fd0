#pragma once
// The rules of the Easy Program dialog, free of its widgets: the parameter
// rows, their value lists and the commands that program one channel.
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The rows in the order their commands follow each channel's "MA": delay,
// record (line out), beep alert, lockout, attenuator.
inline constexpr int kEasyRows = 5;

// A row's value list; a value is its list position.
const std::vector<std::string_view>& easy_row_entries(int row);

// A row as chosen: ticked or not, and its value (-1 when none is chosen).
struct easy_row_choice {
    bool ticked = false;
    int value = -1;
};

// A row's name as its check box shows it, without the colon: "Lock Out".
std::string_view easy_row_name(int row);

// One step of programming a channel: its selection or a row's command.
struct easy_command {
    static constexpr int kSelection = -1;
    int row;
    std::string text;  // "" when the row has no value (a pause with nothing sent)
};
// What programs one channel: "MA" + the channel in link form, then one entry
// per ticked row, in row order.
std::vector<easy_command> easy_channel_commands(int channel, const std::array<easy_row_choice, kEasyRows>& rows);

// Whether start and end (as the boxes give them) make a range to program:
// 1 <= start <= end <= 1000.
bool easy_range_ok(int start, int end);
