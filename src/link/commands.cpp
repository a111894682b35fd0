/*
 * Builds every command string the link sends from channel, bank, tag and slot values. Any outside
 * text (tags, FIPS codes, framed commands) passes through clean_text, so it cannot carry a line
 * break or a quote into the line. Fixed parts are literals, and channels go out in the form
 * channel_link_form gives.
 */
#include "link/commands.h"

#include "core/control_chars.h"
#include "core/tables.h"
#include "link/link_forms.h"

#include <cstdio>

std::string clean_text(std::string_view text) {
    std::string out = without_control_chars(text);
    // Runs after control characters are gone and removes every double quote, wherever it stands.
    std::erase(out, '"');
    return out;
}

// Cleaning comes before cutting, so the limit counts only characters that reach the line: a tag of
// 20 characters with 4 control characters among them keeps all 16 that remain.
std::string tag_arg(std::string_view tag) { return clean_text(tag).substr(0, kTagMax); }

std::string frame_command(std::string_view command, std::string_view terminator) {
    return clean_text(command) + std::string(terminator);
}

std::string select_channel_command(int channel) { return "MA" + channel_link_form(channel); }

std::string bank_tag_query(char letter) { return std::string("TA B ") + letter; }

std::string bank_tag_command(int bank_index, std::string_view tag) {
    return "TA B " + bank_letter(bank_index) + " " + tag_arg(tag);
}

std::string priority_query(int bank_index) { return "PC " + bank_letter(bank_index); }

std::string priority_command(int bank_index, int channel) {
    // Only channel 1000 takes the link form; any other channel is plain decimal, so channel 7 in
    // bank index 0 gives "PC " + letter + "7" with no zeros.
    return "PC " + bank_letter(bank_index) + (channel == 1000 ? channel_link_form(channel) : std::to_string(channel));
}

std::string priority_link_command(int bank_index, int channel) {
    return "PC " + bank_letter(bank_index) + channel_link_form(channel);
}

std::string delay_command(int code) {
    static const char* const delays[8] = {"DLF", "DLN +1", "DLN +2", "DLN +4", "DLN +-", "DLN -2", "DLN -5", "DLN -10"};
    // The range check keeps a negative or too-large code from indexing past the table.
    return code >= 0 && code < 8 ? delays[code] : "";
}

std::string lockout_command(bool on) { return on ? "LON" : "LOF"; }
std::string atten_command(bool on) { return on ? "ATN" : "ATF"; }
std::string record_command(bool on) { return on ? "ARN" : "ARF"; }

std::string beep_command(bool on, int channel) { return (on ? "BAN C " : "BAF C ") + channel_link_form(channel); }

std::string fips_query(int slot) {
    char out[8];
    // %02d pads to two digits, so slot 3 gives "FP 03"; a longer number is cut by snprintf at the
    // buffer's size rather than written past it.
    std::snprintf(out, sizeof out, "FP %02d", slot);
    return out;
}

std::string fips_command(int slot, std::string_view code) {
    const std::string arg = clean_text(code);
    // The code is cleaned first, so one made only of control characters or quotes also goes out as
    // "0".
    return fips_query(slot) + " " + (arg.empty() ? "0" : arg);
}
