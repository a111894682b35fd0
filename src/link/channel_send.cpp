/*
 * Builds the text sent to the scanner for one channel from its mem_table row, located through
 * channel_place: the "PM" command, the ten-step chain whose code cells are clamped so every step
 * yields a command, Delete Bank's erase command, plus txlog.txt lines and the refusals found in
 * reply text.
 */
#include "link/channel_send.h"

#include <algorithm>

#include "core/numeric.h"
#include "core/tables.h"
#include "link/channel_place.h"
#include "link/commands.h"
#include "link/link_forms.h"

#include <cstdio>

namespace {

const std::string& cell(int column, int channel) {
    const table_place at = channel_place(channel);
    return mem_table[column][at.row][at.bank];
}

bool on(int column, int channel) { return cell(column, channel) == "1"; }

// A code cell as an index into a list of count entries; a cell outside it
// counts as the first entry, so the chain always sends a command.
int code_of(int column, int channel, int count) {
    const int code = int16_of(cell(column, channel));
    // A delay cell of "9" with count 8 falls back to code 0.
    return code >= 0 && code < count ? code : 0;
}

std::string three(int n) {
    char out[8];
    std::snprintf(out, sizeof out, "%03d", n);
    return out;
}

std::string tone_command(int channel) {
    const int code = int16_of(cell(kColTone, channel));
    // Codes from 150 are the "L" tones: 154 sends "CS005L"; zero or below sends "CS000".
    if (code >= 150) return "CS" + three(code - 149) + "L";
    return "CS" + three(code > 0 ? code : 0);
}

}  // namespace

std::string program_command(int channel) {
    // The trunk letter is "T" only when the trunk cell is exactly "1".
    return "PM" + channel_link_form(channel) + (on(kColTrunk, channel) ? "T" : " ") +
           freq_link_digits(cell(kColFreq, channel));
}

bool channel_is_empty(int channel) { return freq_link_digits(cell(kColFreq, channel)) == "00000000"; }

std::string send_step_command(int step, int channel) {
    static const char* const steps[10] = {"ST 5K",  "ST 7.5K",  "ST 10K",   "ST 12.5K", "ST 25K",
                                          "ST 50K", "ST 100K", "ST AUTO", "ST 6.25K", "ST 20K"};
    static const char* const modes[4] = {"RM FM", "RM WFM", "RM AM", "RM NFM"};
    const std::string ch = channel_link_form(channel);
    switch (step) {
    // Indexed by the same codes step_of reads back, 7 being AUTO.
    case 0: return steps[code_of(kColStep, channel, 10)];
    case 1: return program_command(channel);
    case 2: return lockout_command(on(kColLockout, channel));
    case 3: return atten_command(on(kColAtten, channel));
    case 4: return record_command(on(kColRecord, channel));
    case 5: return delay_command(code_of(kColDelay, channel, 8));
    case 6: return beep_command(on(kColBeep, channel), channel);
    case 7: return "TA C " + ch + " " + tag_arg(cell(kColTag, channel));
    case 8: return modes[code_of(kColMode, channel, 4)];
    // Step 9, and any step beyond it, sends the tone.
    default: return tone_command(channel);
    }
}

std::string txlog_line(int channel, std::string_view command) {
    const table_place at = channel_place(channel);
    // Channel 1000 gets a fixed head with a lowercase t instead of its link form.
    const std::string head = channel == 1000 ? "PM000t" : "PM" + channel_link_form(channel) + " ";
    // For channel 205: ts:4, bank:2, ch:5.
    return head + std::string(command) + " ts:" + std::to_string((channel - 1) % 100) +
           " chanid:" + std::to_string(channel) + " bank:" + std::to_string(at.bank) + " ch:" + std::to_string(at.row) +
           " tyes:0 ttype:" + trunk_type[at.bank] + " ttyper:";
}

std::string not_eight_digit_line(std::string_view where, int channel) {
    const table_place at = channel_place(channel);
    return "Error: NOT_8 " + std::string(where) + " txd:" + freq_link_digits(cell(kColFreq, channel)) +
           " bk:" + std::to_string(at.bank) + " ka:" + std::to_string(at.row);
}

std::string refusal_line(std::string_view refusal, std::string_view command) {
    return "Error: " + std::string(refusal) + " reply txd:" + std::string(command);
}

std::string erase_command(int channel) { return "PM" + channel_link_form(channel) + " 00000000"; }

std::string active_bank_letters(const int16_t (&banks)[10]) {
    std::string letters;
    for (int i = 0; i < 10; ++i)
        if (banks[i] == 1) letters += bank_letter(i);
    return letters;
}

std::vector<std::string> refusals(std::string_view replies) {
    std::vector<std::string> found;
    size_t start = 0;
    while (start < replies.size()) {
        // find_first_of misses with npos, which min clamps to the end; a CR LF pair leaves an
        // empty line between them, which adds nothing.
        const size_t end = std::min(replies.find_first_of("\r\n", start), replies.size());
        const std::string_view line = replies.substr(start, end - start);
        // Each occurrence counts, so "ERR ERR" gives two; "NG" must be the whole line.
        for (size_t p = line.find("ERR"); p != std::string_view::npos; p = line.find("ERR", p + 3))
            found.emplace_back("ERR");
        if (line == "NG") found.emplace_back("NG");
        start = end + 1;
    }
    return found;
}
