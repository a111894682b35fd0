#pragma once
// Hit detection: every tick looks at the parsed display and the busy lamp
// and turns each new transmission into a hit line: a conventional hit (a
// frequency), a trunk ID, a CTCSS tone or a DCS code. The repeat guards keep
// a hit that stays on the display from being logged again; "Only Log new
// frequencies" logs a frequency, ID, or tone and frequency once per bank.
#include "panel/hits/hit_lines.h"
#include "panel/lcd_parse.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What was logged, for the repeat guards.
struct hit_state {
    // By bank: "*" + frequency, "*" + trunk ID (under the trunk bank), "£" +
    // tone + frequency; kept while "Only Log new frequencies" is ticked.
    std::map<int, std::string> logged_per_bank;
    std::string logged_tones;  // "*" + tone of each tone logged since the scanner last scanned
    std::string last_logged_freq;
    std::string last_logged_id;

    // The scanner was seen scanning: tones and the last ID may come again.
    void scanning_seen();
};

// The boxes of the "Log Setup" page.
struct hit_options {
    bool only_new = false;        // "Only Log new frequencies"
    bool lockout_trunk = false;   // Auto Lockout after logged, in Trunk ID search mode
    bool lockout_search = false;  // ... in Search mode
    bool resume_trunk = false;    // Auto Resume after logged, in Trunk ID search mode
    bool resume_search = false;   // ... in Search mode
};

// What a tick reads besides the display.
struct hit_input {
    bool busy = false;
    std::string mode_code;
    int16_t mode_class = 0;  // 0 manual, 1 scan, 2 trunk or other, 3 search
    int16_t trunk_bank = 0;
    hit_options options;
    std::function<hit_stamp()> stamp;  // the time and date of a hit now
};

// What a tick does, in order: log a line, send a key ("KEY06", "KEY00"), or
// show a trunk ID's tag.
struct hit_action {
    enum class kind { log, key, id_tag };
    kind what;
    std::string text;
    bool operator==(const hit_action&) const = default;
};

// One tick. Writes the display's panel_bank where a hit names its bank.
std::vector<hit_action> detect_hits(hit_state& state, lcd_screen& lcd, const hit_input& in);

// The tag of the trunk ID in the ID table of bank (0-based), searched by the
// bank's trunk type; the last entry that matches wins. nullopt when none
// matches or the type searches nothing.
std::optional<std::string> id_tag_of(int bank, const std::string& trunk_id_text);

// The bank (1..) of a channel on the display: "0205" is 3; an empty or zero
// channel is 1.
int16_t bank_of_channel(const std::string& channel_text);
