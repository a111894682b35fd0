#include "panel/poll_cycle.h"

#include "core/numeric.h"
#include "core/string_pos.h"
#include "link/reply_fields.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The full cycle by the state before each query; the last query (TB) leads
// back to LCD.
constexpr std::array<poll_query, 13> kFullCycle = {{
    {"LCD", kAwaitLCD},  // 0: after TB
    {"ST", kAwaitST},    // 1: after LCD
    {"SQ", kAwaitSQ2},   // 2: after ST
    {"SQ", kAwaitSQ},    // 3: after SG
    {"MD", kAwaitMD},    // 4: after the second SQ
    {"RM", kAwaitRM},    // 5: after MD
    {"SQ", kAwaitSQ3},   // 6: after RM
    {"IS", kAwaitIS},    // 7: after AT
    {"SB", kAwaitSB},    // 8: after IS
    {"CB", kAwaitCB},    // 9: after SB
    {"SG", kAwaitSG},    // 10: after the first SQ
    {"AT", kAwaitAT},    // 11: after the third SQ
    {"TB", kAwaitTB},    // 12: after CB
}};
constexpr poll_query kLcdQuery = {"LCD", kAwaitLCD};

// The line begins with the reply form of the awaited query.
bool answers(std::string_view line, int16_t awaited) {
    switch (awaited) {
    case kAwaitSG:
        // "S" and the level's digits.
        return line.size() >= 2 && line[0] == 'S' && std::isdigit(static_cast<unsigned char>(line[1]));
    case kAwaitMD: return begins_with(line, "MD");
    case kAwaitST: return begins_with(line, "ST ");
    case kAwaitSQ:
    case kAwaitSQ2:
    case kAwaitSQ3:
        return line == "+" || line == "-" || begins_with(line, "SQ+") || begins_with(line, "SQ-") ||
               begins_with(line, "SQ ");
    case kAwaitRM: return begins_with(line, "RM");
    case kAwaitAT: return begins_with(line, "ATN") || begins_with(line, "ATF");
    case kAwaitIS: return begins_with(line, "IS");
    case kAwaitSB: return begins_with(line, "SB");
    case kAwaitCB: return begins_with(line, "CB");
    case kAwaitTB: return begins_with(line, "TB");
    default: return false;
    }
}

// The display's four lines, from the first "LCD1" line to the "LCD4" line
// after it, each with its CR; nullopt until the "LCD4" line is in. Lines of
// any other form among them are left out.
std::optional<std::string> lcd_answer(std::string_view reply) {
    std::string screen;
    for (const std::string_view line : whole_lines(reply)) {
        if (screen.empty() && !begins_with(line, "LCD1")) continue;
        if (!begins_with(line, "LCD")) continue;
        screen.append(line).push_back('\r');
        if (begins_with(line, "LCD4")) return screen;
    }
    return std::nullopt;
}

}  // namespace

poll_query next_query(int16_t poll_state, bool fast_cycle) {
    if (fast_cycle) {
        if (poll_state == kAwaitLCD) return {"MD", kAwaitMD};
        if (poll_state == kAwaitMD) return {"TB", kAwaitTB};
        return kLcdQuery;
    }
    if (poll_state < 0 || poll_state >= static_cast<int16_t>(kFullCycle.size())) return kLcdQuery;
    return kFullCycle[static_cast<size_t>(poll_state)];
}

bool reply_complete(std::string_view reply, int16_t awaited) {
    if (reply.empty() || reply.back() != '\r') return false;
    return awaited != kAwaitLCD || lcd_answer(reply) || count_refused(reply) > 0;
}

std::optional<poll_answer> answer_of(std::string_view reply, int16_t awaited) {
    if (awaited == kAwaitLCD) {
        if (std::optional<std::string> screen = lcd_answer(reply)) return poll_answer{std::move(*screen)};
    }
    // A refusal only when no line of the query's own form came.
    std::optional<poll_answer> refusal;
    for (const std::string_view line : whole_lines(reply)) {
        if (answers(line, awaited)) return poll_answer{std::string(line)};
        if (!refusal && is_refusal(line)) {
            const std::string text = trim_blanks(line);
            // "NG" to "MD": the scanner is in a menu.
            refusal = poll_answer{text, !(awaited == kAwaitMD && text == "NG")};
        }
    }
    return refusal;
}

int signal_of(std::string_view sg_line) { return static_cast<int>(std::clamp(val(mid(sg_line, 2, 3)), 0.0, 255.0)); }

std::string mode_of(std::string_view md_line) {
    if (contains(md_line, "NG") || contains(md_line, "MD22")) return "Menu";
    return mid(md_line, 3, 2);
}

std::string modulation_of(std::string_view rm_line, const std::string& current) {
    std::string m = current;
    if (!contains(rm_line, "RM")) return m;
    // Tested in this order; the last that matches wins.
    if (contains(rm_line, "WFM")) m = "WFM";
    if (contains(rm_line, " FM")) m = "FM";
    if (contains(rm_line, " AM")) m = "AM";
    if (contains(rm_line, "NFM")) m = "NFM";
    return m;
}

std::string step_of(std::string_view st_line) {
    const size_t st = instr(st_line, "ST");
    const size_t k = instr(st_line, "K", st + 3);
    if (st == 0 || k == 0) return "";
    return mid(st_line, st + 3, k - (st + 3));
}

int16_t trunk_bank_of(std::string_view tb_line, bool trunk_display) {
    const size_t tb = instr(tb_line, "TB");
    if (!trunk_display || tb == 0) return 0;
    const std::string letter = mid(tb_line, tb + 3, 1);
    if (letter.empty() || letter[0] < 'A' || letter[0] > 'J') return 0;
    return static_cast<int16_t>(letter[0] - 'A' + 1);
}

std::array<bool, 10> list_lamps(std::string_view list_line) {
    const std::string list = mid(list_line, 3);
    std::array<bool, 10> on{};
    for (size_t k = 0; k < on.size(); ++k) on[k] = list.find(static_cast<char>('A' + k)) != std::string::npos;
    return on;
}

std::optional<bool> attenuator_of(std::string_view at_line) {
    if (contains(at_line, "ATN")) return true;
    if (contains(at_line, "ATF")) return false;
    return std::nullopt;
}

bool squelch_busy(std::string_view sq_line, bool trunk_display, bool id_shown, const std::string& mode_code) {
    if (!contains(sq_line, "+")) return false;
    if (!trunk_display) return true;
    static constexpr std::array<std::string_view, 6> kIdModes = {"10", "12", "14", "16", "18", "20"};
    return id_shown && std::find(kIdModes.begin(), kIdModes.end(), mode_code) != kIdModes.end();
}

int meter_bars(int signal_level) {
    int lit = 0;
    while (lit < 8 && signal_level >= 31.875 * lit) ++lit;
    return lit;
}
