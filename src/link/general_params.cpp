/*
 * Builds the key sequences and reads the replies through which the general-parameters window
 * reaches the scanner's general settings and FIPS codes. For each entry of general_items the
 * window sends general_read_keys or general_set_keys, and chosen_entry turns the LCD screen it
 * gets back into a list entry. FIPS codes are picked out of the scanner's replies by
 * fips_of_replies, and a box's text goes through fips_box_text before it is sent.
 */
#include "link/general_params.h"

#include "core/string_pos.h"
#include "link/menu_screen.h"
#include "link/range_link.h"
#include "link/reply_fields.h"

#include <algorithm>
#include <cctype>

const std::vector<general_item>& general_items() {
    // Built once, on the first call. entries and options are parallel by position, and leading
    // blanks in an option do not matter, because marked_option trims them before it compares.
    static const std::vector<general_item> items = {
        {"Dimmer Light", 0, 1, {"High", "Medium", "Off"}, {" 1:HIGH", " 2:MEDIUM", " 3:OFF"}, true},
        {"Screen Mask", 1, 2, {"On", "Off"}, {"1:ON", "2:OFF"}, true},
        {"Key Beep", 2, 3, {"On", "Off"}, {"1:ON", "2:OFF"}, true},
        {"Enter Lock", 3, 4, {"On", "Off"}, {"1:ON", "2:OFF"}, true},
        {"Data Skip", 5, 7, {"On", "Off"}, {"1:ON", "2:OFF"}, true},
        {"SQ Mode", 6, 8, {"CSQ", "Tone SQ", "Search"}, {" 1:CSQ", " 2:TONE SQ", " 3:TONE SEARCH"}, true},
        {"Apco Digital Card", 11, 0, {"Enable", "Disable"}, {" 1:ENABLE", " 2:DISABLE"}, true},
        {"Clone", 12, 6, {"MASTER", "SLAVE"}, {"MASTER", "SLAVE"}, false},
    };
    return items;
}

std::vector<std::string> general_read_keys(int menu, int menu_item) {
    return {"MA001", "KEY11", option_key(menu), option_key(menu_item)};
}

std::vector<std::string> general_set_keys(int menu, int menu_item, int v) {
    return {"KEY07", "KEY11", option_key(menu), option_key(menu_item), option_key(v)};
}

std::optional<int> chosen_entry(const general_item& item, std::string_view screen) {
    const auto i = marked_option(screen, item.options);
    // The index of the marked option is also the index of its list entry, since options and
    // entries line up one for one.
    return i ? std::optional<int>(static_cast<int>(*i)) : std::nullopt;
}

std::optional<std::string> fips_of_replies(std::string_view replies, int slot) {
    // The slot is written in two digits so it can be compared with the two characters after
    // "FIPS": 7 gives "07", 12 gives "12".
    const std::string asked = slot < 10 ? "0" + std::to_string(slot) : std::to_string(slot);
    // Only lines ended by a CR are looked at, so a last line that is still coming is not read.
    for (size_t start = 0, end; (end = replies.find('\r', start)) != std::string_view::npos; start = end + 1) {
        const std::string_view line = replies.substr(start, end - start);
        const size_t p = instr(line, "FIPS");
        // instr counts from 1 and returns 0 when "FIPS" is absent, so such lines are skipped.
        if (p == 0) continue;
        // For "FIPS 07 012345" with "FIPS" at 1, the slot is read from positions 6 and 7 and the
        // code from 9 to 14, because mid also counts from 1.
        const std::string named = mid(line, p + 5, 2);
        const bool numbered = named.size() == 2 && std::isdigit(static_cast<unsigned char>(named[0])) &&
                              std::isdigit(static_cast<unsigned char>(named[1]));
        // Two characters that are not both digits name no slot, so such a line is taken as this
        // slot's answer; a line that names another slot is skipped.
        if (numbered && named != asked) continue;
        const std::string code = mid(line, p + 8, 6);
        return code == "------" ? "--" : code;
    }
    // No line answered, but the replies hold a refusal (count_refused above zero): the slot gets
    // "" rather than nullopt.
    if (count_refused(replies) > 0) return "";
    return std::nullopt;
}

std::string fips_box_text(std::string_view box) {
    const bool digits = !box.empty() && std::all_of(box.begin(), box.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "123" becomes "000123". "12a", "1234567" and "" are returned unchanged.
    if (!digits || box.size() >= 6) return std::string(box);
    return std::string(6 - box.size(), '0') + std::string(box);
}
