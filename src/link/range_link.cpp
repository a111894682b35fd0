/*
 * Builds the direct commands for range limits and tags, and picks a range's limit out of replies
 * that may mix answers for several ranges. It also reads back a range's mode, step and tag from
 * the scanner's menu screens. Ranges 0..9 are named by bank_letter, and menu options are chosen by
 * digit keys.
 */
#include "link/range_link.h"

#include "core/numeric.h"
#include "core/tables.h"
#include "link/commands.h"
#include "link/link_forms.h"
#include "link/reply_fields.h"

#include <algorithm>

namespace {

// The code of the option marked on the screen: its place in options, from 1.
std::optional<int> selected_option(std::string_view screen, const std::vector<std::string_view>& options) {
    // marked_option gives a 0-based place and the code is that place plus 1. So "5:AUTO" (place 4)
    // gives 5, and the step list's "0:AUTO" (place 9) gives 10.
    const auto i = marked_option(screen, options);
    return i ? std::optional<int>(static_cast<int>(*i) + 1) : std::nullopt;
}

}  // namespace

std::string limit_command(std::string_view head, std::string_view field, int range) {
    // A zero or empty field takes characters 1..4 and 6..9 and skips the point at 5. "0000.00000"
    // gives "00000000", and an empty field gives "".
    const std::string digits = val(field) > 0 ? freq_link_digits(field) : mid(field, 1, 4) + mid(field, 6, 4);
    return std::string(head) + digits + " " + bank_letter(range);
}

std::optional<std::string> range_limit_of_replies(std::string_view replies, std::string_view head, int range) {
    const std::string letter = bank_letter(range);
    size_t start = 0;
    while (start < replies.size()) {
        // Lines end at CR or LF. The empty piece between a CR and an LF is too short for the
        // length check below and is skipped.
        const size_t end = std::min(replies.find_first_of("\r\n", start), replies.size());
        const std::string_view line = replies.substr(start, end - start);
        start = end + 1;
        // A line needs at least the head plus eight characters before its digits can be examined.
        if (!begins_with(line, head) || line.size() < head.size() + 8) continue;
        const std::string_view digits = line.substr(head.size(), 8);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        const std::string rest = trim_blanks(line.substr(head.size() + 8));
        // A line with nothing after the digits also counts for this range. A different letter
        // means another range's answer, and the search goes on.
        if (rest.empty() || rest == letter) return freq_cell_of(digits);
    }
    return std::nullopt;
}

std::string range_tag_command(int range, std::string_view tag) {
    return "TA S " + bank_letter(range) + " " + tag_arg(tag);
}

std::vector<std::string> range_key_path(int range, int item) {
    // (range + 1) % 10 makes range 0 (A) key "1" and range 9 (J) key "0".
    return {"KEY09", "KEY09H", "KEY02 " + std::to_string((range + 1) % 10), "KEY02 " + std::to_string(item)};
}

// v % 10 turns option 10 into key "0"; options 1..9 keep their own digit.
std::string option_key(int v) { return "KEY02 " + std::to_string(v % 10); }

std::optional<int> selected_mode(std::string_view screen) {
    return selected_option(screen, {"1:AM", "2:FM", "3:WFM", "4:NFM", "5:AUTO"});
}

std::optional<int> selected_step(std::string_view screen) {
    return selected_option(screen,
                           {"1:5KHz", "2:6.25KHz", "3:7.5KHz", "4:10KHz", "5:12.5KHz", "6:20KHz", "7:25KHz", "8:50KHz",
                            "9:100KHz", "0:AUTO"});  // option 0 is code 10
}

std::optional<std::string> screen_tag(std::string_view screen) {
    const size_t p = instr(screen, "LCD3 [");
    // instr is 1-based and returns 0 for a missing marker. p + 6 is the first character after the
    // six characters of "LCD3 [".
    if (p == 0) return std::nullopt;
    std::string tag = mid(screen, p + 6, kTagMax);
    // For a tag of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
    // text is erased, leaving "".
    tag.erase(tag.find_last_not_of(' ') + 1);
    return tag;
}
