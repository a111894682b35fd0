#pragma once
// The range editor's rules, free of its widgets: the checks and forms of a
// range's limits, the entries of its mode and step lists, the presets of
// SEARCH.TXT and the key path of its menu exchanges.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Mode list: index = mode code 0..5. Step list: index = step code 0..10 (the
// scanner's step option digit, "Auto" = option 0 = code 10), then a blank.
inline constexpr std::array<const char*, 6> kRangeModeEntries = {"-", "AM", "FM", "WFM", "NFM", "Auto"};
inline constexpr std::array<const char*, 12> kRangeStepEntries = {"-",  "5",  "6.25", "7.5", "10",   "12.5",
                                                                  "20", "25", "50",   "100", "Auto", " "};

// Start and end as stored: "0145.52500" (four digits, a point, five
// decimals). Either one 0 (or empty) makes both 0; otherwise each is held
// inside the scanner's bands: below 25 MHz gives 25, above 1300 gives 1300,
// 513..805 gives 512 and 961..1239 gives 960 (by the whole MHz).
std::pair<std::string, std::string> validated_limits(std::string_view start, std::string_view end);

// The entry of a preset's mode text ("AM", "FM", "WFM", "NFM") in the mode
// list; its step text's entry in the step list (the first entry of the same
// value above 0). nullopt for a text that matches none.
std::optional<int> preset_mode_entry(std::string_view mode);
std::optional<int> preset_step_entry(std::string_view step);

// A preset row (1..200) as the preset lists show it: "start - end - name".
// Rows whose start is not above 0 are no presets.
std::string preset_entry(int row);
bool is_preset(int row);

// The keys to a range's menu item: "KEY01", then the read/send window's path.
std::vector<std::string> editor_key_path(int range, int item);
