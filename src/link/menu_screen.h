#pragma once
// The scanner's display as "LCD" returns it, read as a menu screen: lines
// "LCD1 [", "LCD2 [", ... each with 16 characters of text and, in brackets
// after it, 16 of attributes. The chosen option of a menu is the text
// followed directly by "][*****" (shown in inverse).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The screens that came whole in input, in order: each from "LCD1 [" to the
// CR that ends its "LCD4 [" line (or up to the next "LCD1 [", when a screen
// came broken). One still coming is not among them.
std::vector<std::string> whole_screens(std::string_view input);

// Which of options is the one marked chosen on the screen, by its index;
// nullopt when none is. Blanks around an option's text do not count: the
// display pads options to 16 characters, and some are known padded to 15.
std::optional<size_t> marked_option(std::string_view screen, const std::vector<std::string_view>& options);
