/*
 * Keeps each menu's choice list in a fixed table that is built on the first call and returned by
 * reference afterwards. The scanner's digit handling checks a pressed digit against these lists'
 * sizes before it stores a choice, so an empty list accepts no digit.
 */
#include "menus.h"

#include <array>

namespace sim {

const system_option_item& system_item(int digit) {
    static const std::array<system_option_item, 10> items = {{
        {"P-25 CARD", {" 1:ENABLE", " 2:DISABLE"}},
        {"DIMMER", {" 1:HIGH", " 2:MEDIUM", " 3:OFF"}},
        {"SCREEN MASK", {"1:ON", "2:OFF"}},
        {"KEY BEEP", {"1:ON", "2:OFF"}},
        {"ENTER LOCK", {"1:ON", "2:OFF"}},
        {"PC CONTROL", {}},
        {"CLONE", {"MASTER", "SLAVE"}},
        {"DATA SKIP", {"1:ON", "2:OFF"}},
        {"SQ MODE", {" 1:CSQ", " 2:TONE SQ", " 3:TONE SEARCH"}},
        {"BANK TAG", {}},
    }};
    // at() throws std::out_of_range for any digit outside 0..9; a negative digit becomes a huge
    // size_t and throws too.
    return items.at(static_cast<size_t>(digit));
}

const std::vector<std::string>& range_mode_choices() {
    static const std::vector<std::string> choices = {"1:AM", "2:FM", "3:WFM", "4:NFM", "5:AUTO"};
    return choices;
}

const std::vector<std::string>& range_step_choices() {
    static const std::vector<std::string> choices = {"1:5KHz",  "2:6.25KHz", "3:7.5KHz", "4:10KHz",  "5:12.5KHz",
                                                     "6:20KHz", "7:25KHz",   "8:50KHz",  "9:100KHz", "0:AUTO"};
    return choices;
}

}  // namespace sim
