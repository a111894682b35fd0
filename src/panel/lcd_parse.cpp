#include "panel/lcd_parse.h"

#include "core/numeric.h"
#include "core/string_pos.h"
#include "link/reply_fields.h"

#include <initializer_list>

namespace {

constexpr size_t kReplyLength = 167;      // four lines from "LCD1" on, and the CR
constexpr size_t kTextOffset = 6;         // "LCDn [" before the text
constexpr size_t kAttrOffset = 24;        // ... the text and "][" before the attributes
constexpr size_t kAttrInEntry = 18;       // attribute n is character 18 + n of an lcd_attr entry
const std::string kInverse(16, '*');

bool begins_any(std::string_view text, std::initializer_list<std::string_view> heads) {
    for (std::string_view h : heads)
        if (begins_with(text, h)) return true;
    return false;
}

bool ends_with(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Line 1 of a trunk channel: " M", "PM", ... with a "-" as character 4.
bool trunk_channel_line(std::string_view line1, std::initializer_list<std::string_view> heads) {
    return begins_any(line1, heads) && mid(line1, 4, 1) == "-";
}

void take_lines(std::string_view reply, lcd_screen& s) {
    for (int n = 1; n <= 4; ++n) {
        // A p of 0 means the marker is missing, so that line keeps the text and attributes it had.
        const size_t p = instr(reply, "LCD" + std::to_string(n));
        if (p == 0) continue;
        const size_t i = static_cast<size_t>(n - 1);
        s.lcd_text[i] = mid(reply, p + kTextOffset, 16);
        // 34 characters: the 16 of the text, "][" and the 16 attributes, so attribute n sits at
        // character 18 + n of the entry.
        s.lcd_attr[i] = mid(reply, p + kTextOffset, 34);
        s.line_inverse[i] = mid(reply, p + kAttrOffset, 16) == kInverse;
    }
}

bool trunk_display_of(std::string_view line1) {
    // These openings are checked first, so a scan, search or service display is never taken as
    // trunk even when a later test would match it.
    if (begins_any(line1, {"SCAN", "SRCH", "SRVC", "     "})) return false;
    return begins_any(line1, {"M ID:", "ID S", "E ID:", "L ID:"}) ||
           trunk_channel_line(line1, {" M", "PM", " E", "PE", " L", "PL"});
}

// The bank on show: the blinking digit under "Bank" or "Range", else the
// number after it. Anything but 1..10 leaves it as it was.
void take_bank(lcd_screen& s) {
    const std::string& line3 = s.lcd_text[2];
    const std::string& entry = s.lcd_attr[2];
    if (!contains(line3, "Bank") && !contains(line3, "Range")) return;
    int bank = 0;
    if (contains(entry, "#")) {
        for (int k = 0; k <= 9; ++k)
            if (mid(entry, kAttrInEntry + 7 + static_cast<size_t>(k), 1) == "#") bank = k + 1;
    } else {
        bank = static_cast<int>(val(mid(line3, 7, 2)));
    }
    if (bank >= 1 && bank <= 10) s.panel_bank = static_cast<int16_t>(bank);
}

void take_trunk_id(lcd_screen& s) {
    const std::string& line1 = s.lcd_text[0];
    // Only the ID text and the shown flag are reset here; id_slot_text is overwritten only by the
    // trunk channel lines.
    s.trunk_id_text.clear();
    s.id_shown = false;
    if (begins_any(line1, {"M ID:", "E ID:"})) {
        // For "M ID:" and "E ID:" the ID field is columns 6..11; a field holding dashes means no
        // ID is shown.
        s.trunk_id_text = mid(line1, 6, 6);
        s.id_shown = !contains(s.trunk_id_text, "-----");
    } else if (begins_with(line1, "L ID:")) {
        s.trunk_id_text = mid(line1, 6, 8);
        s.id_shown = !contains(s.trunk_id_text, "--");
    } else if (trunk_channel_line(line1, {" M", "PM", " E", "PE"})) {
        // On trunk channel lines the slot is columns 3..5 and the ID starts at column 7 (six
        // characters, or eight for LTR).
        s.trunk_id_text = mid(line1, 7, 6);
        s.id_slot_text = mid(line1, 3, 3);
        s.id_shown = !contains(s.trunk_id_text, "---");
    } else if (trunk_channel_line(line1, {" L", "PL"})) {
        s.trunk_id_text = mid(line1, 7, 8);
        s.id_slot_text = mid(line1, 3, 3);
        s.id_shown = !contains(s.trunk_id_text, "---");
    }
}

std::string trunk_system_of(std::string_view line1) {
    // Columns 9..10 are among the first 14 characters, so the " L/O" rewrite leaves them where
    // they were.
    const std::string kind = mid(line1, 9, 2);
    if (kind == " M") return "Motorola";
    if (kind == " E") return "Edacs";
    if (kind == " L") return "LTR";
    return "";
}

// Read from line 3's text and attributes together.
void take_tone(lcd_screen& s) {
    const std::string& entry = s.lcd_attr[2];
    // tone_state starts again from none on every reply, while tone_text changes only when one of
    // the cases below sets it.
    s.tone_state = 0;
    const bool ctcss = contains(entry, "CTCSS");
    // A CTCSS display whose blink pattern covers five characters takes the tone from entry column
    // 9 as five characters; the four-character pattern below takes four.
    if (ctcss && contains(entry, "##### ##### ")) {
        s.tone_text = mid(entry, 9, 5);
        s.tone_state = 1;
    } else if (ctcss && contains(entry, "##### #### ")) {
        s.tone_text = mid(entry, 9, 4);
        s.tone_state = 1;
    } else {
        // With no CTCSS blink pattern, " CTCSS " between blanks marks a subtone search (state 3);
        // the text is still taken.
        if (contains(entry, " CTCSS ")) s.tone_state = 3;
        if (ctcss)
            s.tone_text = mid(entry, 9, 5);
        else if (contains(entry, "DCS"))
            s.tone_text = mid(entry, 9, 3);
    }
    // Checked last, so a DCS display with its blink pattern overrides any CTCSS result above.
    if (contains(entry, "DCS") && contains(entry, "###   ###")) {
        s.tone_text = mid(entry, 9, 3);
        s.tone_state = 2;
    }
}

}  // namespace

void parse_lcd_reply(std::string_view reply, lcd_screen& s) {
    std::string whole(reply);
    // Without an "LCD1" marker the whole input is parsed as it is.
    if (const size_t p = instr(whole, "LCD1")) whole = mid(whole, p, kReplyLength);
    take_lines(whole, s);

    std::string& line1 = s.lcd_text[0];
    std::string& line2 = s.lcd_text[1];
    s.channel_text = mid(line1, 11, 4);
    s.menu_help = contains(line1, "SYSTEM OPTION  ");
    if (contains(line2, ".")) s.freq_text = mid(line2, 1, 9);
    s.mute_lamp = contains(s.lcd_text[3], "MUTE ON");
    s.trunk_display = trunk_display_of(line1);
    take_bank(s);
    if (contains(line2, " SCAN") || contains(line2, "CAN   ") || contains(line2, "     S")) line2 = "SCANNING";
    s.lockout_lamp = ends_with(line1, "Lo");
    if (s.lockout_lamp) line1 = mid(line1, 1, 14) + " L/O";
    take_trunk_id(s);
    s.trunk_system = trunk_system_of(line1);
    take_tone(s);
}

char lcd_attribute(const lcd_screen& s, int line, int pos) {
    if (line < 0 || line > 3 || pos < 0) return ' ';
    const std::string a = mid(s.lcd_attr[static_cast<size_t>(line)], kAttrInEntry + 1 + static_cast<size_t>(pos), 1);
    return a.empty() ? ' ' : a[0];
}

bool scanning_display(const lcd_screen& s) {
    const std::string& line1 = s.lcd_text[0];
    const std::string& line3 = s.lcd_text[2];
    return contains(s.lcd_text[1], "SCANNING") ||
           (contains(line3, "SERVICE SEARCH") && !begins_with(line1, "SRVC")) ||
           (contains(line3, "Range ") && !begins_with(line1, "SRCH")) || begins_with(line1, "ID S");
}
