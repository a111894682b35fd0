#include "memory/dialogs/easy_program.h"

#include "link/commands.h"

const std::vector<std::string_view>& easy_row_entries(int row) {
    static const std::vector<std::string_view> delays = {"None",   "1 sec",  "2 sec",  "4 sec",
                                                         "Inf.",   "-2 sec", "-5 sec", "-10 sec"};
    static const std::vector<std::string_view> off_on = {"Off", "On"};
    return row == 0 ? delays : off_on;
}

std::vector<std::string> easy_channel_commands(int channel, const std::array<easy_row_choice, kEasyRows>& rows) {
    std::vector<std::string> commands = {select_channel_command(channel)};
    for (int row = 0; row < kEasyRows; ++row) {
        const easy_row_choice& r = rows[row];
        if (!r.ticked) continue;
        if (r.value < 0) {
            commands.emplace_back();
            continue;
        }
        const bool on = r.value == 1;
        switch (row) {
        case 0: commands.push_back(delay_command(r.value)); break;
        case 1: commands.push_back(record_command(on)); break;
        case 2: commands.push_back(beep_command(on, channel)); break;
        case 3: commands.push_back(lockout_command(on)); break;
        default: commands.push_back(atten_command(on)); break;
        }
    }
    return commands;
}

bool easy_range_ok(int start, int end) { return start >= 1 && end >= 1 && start <= end && start <= 1000 && end <= 1000; }
