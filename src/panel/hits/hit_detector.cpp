/*
 * Turns one tick of display and busy-lamp state into an ordered list of actions. detect_hits runs
 * the conventional check, then the trunk check, then the CTCSS and DCS tone checks. When the trunk
 * check or the CTCSS check returns false, the checks after it are skipped. Each check appends its
 * log lines, key presses and tag displays to one shared vector. Each check also records what it
 * logged in hit_state, so a hit that stays on the display is not logged again.
 */
#include "panel/hits/hit_detector.h"

#include "core/numeric.h"
#include "core/string_pos.h"
#include "core/tables.h"
#include "link/reply_fields.h"
#include "panel/mode_view.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kLockOut = "KEY06";
constexpr const char* kResume = "KEY00";
constexpr const char* kToneMark = "\xA3";  // "£" in Windows-1252
constexpr std::array<const char*, 4> kModeWords = {"VFO", "SCAN", "CONV", "SRC"};
constexpr int kSearchClass = 3;
constexpr int kTrunkClass = 2;

// For an all-blank string find_first_not_of gives npos; the min turns that into size(), so the
// result is empty instead of substr throwing.
std::string without_leading_blanks(const std::string& s) { return s.substr(std::min(s.find_first_not_of(' '), s.size())); }

// Characters 11..13 of display line 2: the modulation (or "P25", "ENC").
std::string modulation_piece(const lcd_screen& lcd) { return mid(lcd.lcd_text[1], 11, 3); }

bool id_search_mode(const std::string& mode_code) {
    for (const char* m : {"10", "11", "14", "15", "18", "19"})
        if (mode_code == m) return true;
    return false;
}

bool id_scan_mode(const std::string& mode_code) {
    const int n = mode_number(mode_code);
    return n == 12 || n == 16 || n == 20;
}

void log_line(std::vector<hit_action>& out, std::string line) { out.push_back({hit_action::kind::log, std::move(line)}); }
void press(std::vector<hit_action>& out, const char* key) { out.push_back({hit_action::kind::key, key}); }

// A. A frequency on a busy conventional channel, a search or the VFO.
void conventional_check(hit_state& st, lcd_screen& lcd, const hit_input& in, const hit_stamp& stamp,
                        std::vector<hit_action>& out) {
    // A frequency that does not parse above zero, or a trunk display, is not a conventional hit.
    // The same frequency still showing has already been logged.
    if (val(lcd.freq_text) <= 0 || lcd.trunk_display) return;
    if (lcd.freq_text == st.last_logged_freq) return;
    // Clamping keeps the kModeWords index in range: a class below 0 is read as 0 ("VFO") and one
    // above 3 as 3 ("SRC").
    const int mode_class = std::clamp<int>(in.mode_class, 0, kSearchClass);
    // In the trunk class, an ID on display is left to trunk_check.
    if (mode_class == kTrunkClass && lcd.id_shown) return;
    const bool search = mode_class == kSearchClass;
    const std::string channel = search ? "" : lcd.channel_text;
    // The bank the hit is filed under is its channel's (a search keeps the
    // display's range), for the "Only Log new" test as well as the line.
    const int16_t bank = search ? lcd.panel_bank : bank_of_channel(channel);
    // operator[] creates an empty mark string the first time a bank is seen.
    std::string& logged = st.logged_per_bank[bank];
    const std::string mark = "*" + lcd.freq_text;
    if (in.options.only_new && contains(logged, mark)) return;
    if (in.options.only_new) logged += mark;
    lcd.panel_bank = bank;

    conventional_hit hit;
    hit.mode_word = kModeWords[static_cast<size_t>(mode_class)];
    hit.bank = bank;
    hit.bank_tag = lcd.lcd_text[3];
    hit.channel = channel;
    hit.tag = lcd.lcd_text[2];
    if (begins_with(hit.tag, "Bank ") || begins_with(hit.tag, "Link ") || contains(hit.tag, "CTCSS")) hit.tag.clear();
    hit.frequency = lcd.freq_text;
    // Only tone state 3 fills the CTCSS column; states 1 and 2 are logged by tone_check as hits of
    // their own.
    if (lcd.tone_state == 3) hit.ctcss = without_leading_blanks(lcd.tone_text);
    hit.modulation = modulation_piece(lcd);
    // The key presses go into the actions before the log line.
    if (search && in.options.lockout_search) press(out, kLockOut);
    if (search && in.options.resume_search) press(out, kResume);
    log_line(out, conventional_line(hit, stamp));
    st.last_logged_freq = lcd.freq_text;
}

// B. A trunk ID on air. False when the tick ends here.
bool trunk_check(hit_state& st, const lcd_screen& lcd, const hit_input& in, const hit_stamp& stamp,
                 std::vector<hit_action>& out) {
    if (!lcd.id_shown || !lcd.trunk_display || in.trunk_bank < 1) return true;
    // The tag lookup runs before the repeat guards. The tag is therefore shown on every tick that
    // an ID is on display in an ID-search mode, even for an ID already logged. panel_bank is
    // 1-based, and id_tag_of takes 0-based banks.
    if (lcd.panel_bank > 0 && id_search_mode(in.mode_code))
        if (const std::optional<std::string> tag = id_tag_of(lcd.panel_bank - 1, lcd.trunk_id_text))
            out.push_back({hit_action::kind::id_tag, *tag});
    const std::string modulation = modulation_piece(lcd);
    // While the same ID is still on display the tick ends here, so the tone checks do not run.
    if (lcd.trunk_id_text == st.last_logged_id) return false;
    std::string& logged = st.logged_per_bank[in.trunk_bank];
    const std::string mark = "*" + lcd.trunk_id_text;
    if (in.options.only_new && contains(logged, mark)) return false;

    const std::string channel = id_scan_mode(in.mode_code) ? lcd.id_slot_text : "";
    log_line(out, trunk_line(modulation == "P25" ? "P25" : "ID", in.trunk_bank, channel, lcd.freq_text,
                             without_leading_blanks(lcd.trunk_id_text), stamp, modulation));
    if (in.options.lockout_trunk) press(out, kLockOut);
    if (in.options.resume_trunk) press(out, kResume);
    st.last_logged_id = lcd.trunk_id_text;
    if (in.options.only_new) logged += mark;
    return true;
}

// C and D. A CTCSS tone (tone state 1) or a DCS code (2) detected. False when
// the tick ends here.
bool tone_check(int16_t tone_state, hit_state& st, lcd_screen& lcd, const hit_input& in, const hit_stamp& stamp,
                std::vector<hit_action>& out) {
    // A tone already logged since the last scanning_seen is skipped on any frequency. Returning
    // true lets the DCS check still run after a skipped CTCSS check.
    if (lcd.tone_state != tone_state || lcd.trunk_display || contains(st.logged_tones, lcd.tone_text)) return true;
    std::string channel = lcd.channel_text;
    // A channel text containing "k" is not used as a channel, so the hit is filed under the bank
    // that an empty channel gives, which is 1.
    if (contains(channel, "k")) channel.clear();
    lcd.panel_bank = bank_of_channel(channel);
    std::string& logged = st.logged_per_bank[lcd.panel_bank];
    // The mark joins tone and frequency. Under "Only Log new", the same tone on another frequency
    // therefore counts as new once logged_tones has been cleared.
    const std::string mark = kToneMark + lcd.tone_text + lcd.freq_text;
    if (in.options.only_new && contains(logged, mark)) return false;

    std::string modulation = modulation_piece(lcd);
    // A modulation containing neither "FM" nor "AM", such as "P25", leaves the column empty.
    if (!contains(modulation, "FM") && !contains(modulation, "AM")) modulation.clear();
    log_line(out, tone_state == 1 ? ctcss_line(lcd.panel_bank, channel, lcd.freq_text, lcd.tone_text, stamp, modulation)
                                  : dcs_line(lcd.panel_bank, channel, lcd.freq_text, lcd.tone_text, stamp, modulation));
    st.logged_tones += "*" + lcd.tone_text;
    if (in.options.only_new) logged += mark;
    return true;
}

}  // namespace

// last_logged_freq and the per-bank marks are kept, so a frequency still on display is not logged
// again.
void hit_state::scanning_seen() {
    logged_tones.clear();
    last_logged_id.clear();
}

std::vector<hit_action> detect_hits(hit_state& st, lcd_screen& lcd, const hit_input& in) {
    std::vector<hit_action> out;
    // Every check needs the busy lamp.
    if (!in.busy) return out;
    // One stamp is taken per tick, so every line logged in the same tick has the same time.
    // Without a stamp function, the time and date are empty.
    const hit_stamp stamp = in.stamp ? in.stamp() : hit_stamp{};
    conventional_check(st, lcd, in, stamp, out);
    // Short-circuit order: if trunk_check returns false, both tone checks are skipped; if the
    // CTCSS check returns false, the DCS check is skipped.
    if (trunk_check(st, lcd, in, stamp, out) && tone_check(1, st, lcd, in, stamp, out))
        tone_check(2, st, lcd, in, stamp, out);
    return out;
}

std::optional<std::string> id_tag_of(int bank, const std::string& trunk_id_text) {
    if (bank < 0 || bank > kDummyBank) return std::nullopt;
    const std::string& type = trunk_type[bank];
    // Types 1, 3, 4 and 5 compare text passed through trim_blanks and left-filled with '0' to five
    // characters, e.g. "123" becomes "00123". Types 2, 6, 7 and 8 compare the text as it stands.
    const bool padded = type == "1" || type == "3" || type == "4" || type == "5";
    const bool plain = type == "2" || type == "6" || type == "7" || type == "8";
    if (!padded && !plain) return std::nullopt;
    std::string wanted = padded ? trim_blanks(trunk_id_text) : trunk_id_text;
    if (padded && wanted.size() < 5) wanted.insert(0, 5 - wanted.size(), '0');
    std::optional<std::string> tag;
    // All 100 entries are checked, and an entry matches when it contains the wanted ID. A later
    // match replaces an earlier one, so the tag of the last match wins.
    for (int id = 0; id < 100; ++id) {
        const std::string& entry = id_table[0][id][bank];
        if (contains(padded ? trim_blanks(entry) : entry, wanted)) tag = id_table[1][id][bank];
    }
    return tag;
}

int16_t bank_of_channel(const std::string& channel_text) {
    // E.g. "0205" is 205, and (205 - 1) / 100 + 1 = 3; "0100" gives 1 and "0101" gives 2.
    return static_cast<int16_t>((int32_of(channel_text) - 1) / 100 + 1);
}
