// The helpers that press RESUME for the user: Auto Resume after a chosen
// number of seconds on one channel, and the skip of encrypted traffic.
#include "core/settings.h"
#include "core/string_pos.h"
#include "panel/panel_window.h"
#include "panel/resume_rules.h"

#include <QCheckBox>
#include <QTime>

namespace {
constexpr int kResumeKey = 6;
}  // namespace

double panel_window::now_of_day() const {
    return time_of_day ? time_of_day() : QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void panel_window::auto_resume_tick() {
    const auto_resume_input in{mode_code, busy, controls_.auto_resume_box->isChecked(), resume_after};
    const auto_resume_result result = ::auto_resume_tick(in, stop_time, now_of_day());
    stop_time = result.stop_time;
    if (result.press_resume) press_function_key(kResumeKey);
}

// Characters 11..13 of display line 2; each change is checked at once.
void panel_window::watch_enc_text() {
    const std::string text = mid(lcd.lcd_text[1], 11, 3);
    if (text == enc_text_) return;
    enc_text_ = text;
    skip_if_encrypted();
}

void panel_window::skip_if_encrypted() {
    const setup_values& s = setup_settings;
    const enc_settings enc{s.enc1 == 1, s.enc2 == 1, s.enc3 == 1, s.enc4 == 1};
    if (enc_skip(enc_text_, mode_code, enc)) press_function_key(kResumeKey);
}
