/*
 * Turns channels, banks, frequencies and on/off markers into the forms the serial link uses and
 * back. It also picks the pause between commands from setup_settings by baud rate.
 */
#include "link/link_forms.h"

#include "core/freq_text.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "link/reply_fields.h"

#include <cstdio>

std::string channel_link_form(int channel) {
    // Negative channels, 0 and 1000 all give "000".
    if (channel <= 0 || channel == 1000) return "000";
    char out[16];
    // %03d sets only a minimum width: 7 gives "007", 1234 stays "1234".
    std::snprintf(out, sizeof out, "%03d", channel);
    return out;
}

std::string bank_letter(int bank_index) {
    if (bank_index < 0 || bank_index > 9) return "";
    return std::string(1, static_cast<char>('A' + bank_index));
}

std::string freq_link_digits(std::string_view cell) {
    const double mhz = val(cell);
    // Written as !(mhz > 0) so that a NaN value also gives "00000000".
    if (!(mhz > 0)) return "00000000";
    char number[32];
    std::snprintf(number, sizeof number, "%.4f", mhz);  // rounded, so 145.005 stays 145.0050
    std::string text = number;
    const std::string fixed = freq_fixed(text, 8, 5);
    // Takes the four characters before position 5 and the four after it, leaving out the fifth
    // character (the point of the fixed form).
    return mid(fixed, 1, 4) + mid(fixed, 6, 4);
}

// Only the length is checked: the result is true for any cell of at least nine characters,
// whatever they are.
bool freq_cell_in_eight_digit_form(std::string_view cell) { return (mid(cell, 1, 4) + mid(cell, 6, 4)).size() == 8; }

std::string freq_cell_of(std::string_view digits) { return mid(digits, 1, 4) + "." + mid(digits, 5, 4); }

std::string on_off_cell(std::string_view letter) {
    if (letter == "N") return "1";
    if (letter == "F") return "0";
    return "";
}

std::string settings_string(int32_t baud) {
    if (baud == 4800 || baud == 9600 || baud == 19200) return std::to_string(baud) + ",n,8,1";
    return "";
}

float baud_pause_secs(int32_t baud) {
    int ms = 0;
    if (baud == 4800)
        ms = setup_settings.delay3;
    else if (baud == 9600)
        ms = setup_settings.delay2;
    else if (baud > 19199)
        ms = setup_settings.delay1;
    // Milliseconds to seconds: 300 gives 0.3. Rates from 9601 to 19199, and below 4800, keep 0.
    return static_cast<float>(ms) / 1000.0f;
}

int32_t whole_second_baud_pause(int32_t baud) { return to_int32(baud_pause_secs(baud)); }

float exchange_pause_secs() { return static_cast<float>(setup_settings.delay1) / 1000.0f; }
