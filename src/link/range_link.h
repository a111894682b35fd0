#pragma once
// The ten search ranges on the link: limits and tags as direct commands, mode
// and step through the scanner's search-range menu, read off its display.
#include "link/menu_screen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Menu items of a range (the second digit of the key path).
inline constexpr int kRangeStepItem = 2;
inline constexpr int kRangeModeItem = 3;
inline constexpr int kRangeTagItem = 4;

// "LL" / "LU" + the limit's eight digits + " " + letter. A limit above 0 is
// written from its numeric value; any other field by its first four
// characters and the four after its point, so an empty one gives the query
// "LL A".
std::string limit_command(std::string_view head, std::string_view field, int range);
// The limit of range in replies that may hold others' too (a scanner that was
// busy answers what queued up at once): the first line that is head, eight
// digits and the range's letter ("LL01450000 A"), or head and eight digits
// alone; a line naming another range is not its answer. nullopt when none is.
std::optional<std::string> range_limit_of_replies(std::string_view replies, std::string_view head, int range);

// "TA S " + letter + " " + tag.
std::string range_tag_command(int range, std::string_view tag);

// The keys to a range's menu item: "KEY09", "KEY09H", "KEY02 " + range digit
// (range J is "0"), "KEY02 " + item.
std::vector<std::string> range_key_path(int range, int item);
// The key that chooses option v of a menu (10 is "0").
std::string option_key(int v);

// The option marked selected on a mode or step screen, as its code (mode
// 1..5, step 1..10); nullopt when none of the known options is marked.
std::optional<int> selected_mode(std::string_view screen);
std::optional<int> selected_step(std::string_view screen);
// The tag on screen line 3: 16 characters, trailing blanks removed.
std::optional<std::string> screen_tag(std::string_view screen);
