#pragma once
// The two helpers that press RESUME for the user: Auto Resume a set number of
// seconds after the scanner stopped on a channel, and the skip of encrypted
// traffic ("ENC" on the display) in the modes the settings enc1..enc4 name.
#include <cstdint>
#include <string_view>

// Seconds from stop_time (whole seconds of the day) to now (seconds of the
// day, with fractions), across midnight too; 0 when stop_time is 0 or less.
double seconds_since(int32_t stop_time, double now);

struct auto_resume_input {
    std::string_view mode_code;
    bool busy = false;         // the busy lamp is lit
    bool enabled = false;      // "Auto Resume after:" is ticked
    int16_t resume_after = 5;  // seconds
};
struct auto_resume_result {
    int32_t stop_time = 0;
    bool press_resume = false;

    bool operator==(const auto_resume_result&) const = default;
};
// One tick of the Auto Resume timer: the new stop_time and whether RESUME is
// pressed now. Nothing happens in manual mode or in a menu.
auto_resume_result auto_resume_tick(const auto_resume_input& in, int32_t stop_time, double now);

struct enc_settings {
    bool trunk_search = false;  // enc1: mode 10
    bool trunk_scan = false;    // enc2: mode 12
    bool search = false;        // enc3: mode 02
    bool scan = false;          // enc4: mode 00
};
// Whether the ENC check presses RESUME: the display shows "ENC" in a mode the
// settings skip encrypted traffic in.
bool enc_skip(std::string_view enc_text, std::string_view mode_code, const enc_settings& enc);
