#pragma once
// The scanner's menus: the choices of each SYSTEM OPTION item and of a search
// range's mode and step, as its display writes them.
#include <string>
#include <vector>

namespace sim {

struct system_option_item {
    std::string title;
    std::vector<std::string> choices;  // empty: the item has no choice list here
};

// SYSTEM OPTION items by their digit 0..9.
const system_option_item& system_item(int digit);

// A range's mode menu: option n (1..5) is entry n - 1.
const std::vector<std::string>& range_mode_choices();
// A range's step menu: option n (1..9) is entry n - 1, option 0 (AUTO) the last.
const std::vector<std::string>& range_step_choices();

}  // namespace sim
