/*
 * Maps each Easy Program row to its value list, its display name and its command, and builds the
 * ordered command list for one channel. The list always starts with the channel selection,
 * followed by one entry for each ticked row in row order.
 */
#include "memory/dialogs/easy_program.h"

#include "link/commands.h"

// Row 0 (delay) gets the eight delay entries; every other row number, including one out of range,
// gets Off/On.
const std::vector<std::string_view>& easy_row_entries(int row) {
    static const std::vector<std::string_view> delays = {"None",   "1 sec",  "2 sec",  "4 sec",
                                                         "Inf.",   "-2 sec", "-5 sec", "-10 sec"};
    static const std::vector<std::string_view> off_on = {"Off", "On"};
    return row == 0 ? delays : off_on;
}

std::string_view easy_row_name(int row) {
    static constexpr std::string_view names[kEasyRows] = {"Delay", "Record/Line out", "Beep AL", "Lock Out",
                                                          "Attenuator"};
    // row must lie in 0..kEasyRows-1; the array is indexed unchecked.
    return names[row];
}

namespace {

// A value of -1 (nothing chosen) gives "", so the step stays but sends nothing. For rows 1..4 only
// position 1 means on, and any row from 4 up falls to the attenuator.
std::string row_command(int row, int value, int channel) {
    if (value < 0) return "";
    const bool on = value == 1;
    switch (row) {
    case 0: return delay_command(value);
    case 1: return record_command(on);
    case 2: return beep_command(on, channel);
    case 3: return lockout_command(on);
    default: return atten_command(on);
    }
}

}  // namespace

std::vector<easy_command> easy_channel_commands(int channel, const std::array<easy_row_choice, kEasyRows>& rows) {
    // Example: channel 5 with rows 0 and 3 ticked gives three entries: the selection, then row 0,
    // then row 3.
    std::vector<easy_command> commands = {{easy_command::kSelection, select_channel_command(channel)}};
    for (int row = 0; row < kEasyRows; ++row)
        if (rows[row].ticked) commands.push_back({row, row_command(row, rows[row].value, channel)});
    return commands;
}

// Example: 1..1000 and 7..7 pass, while 0..5, 1..1001 and 50..40 fail.
bool easy_range_ok(int start, int end) { return start >= 1 && end >= 1 && start <= end && start <= 1000 && end <= 1000; }
