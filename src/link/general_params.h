#pragma once
// The scanner's general parameters and FIPS codes as the general-parameters
// window reaches them. The parameters have no commands of their own: they sit
// in the SYSTEM OPTION menu (menu 3), which the window walks with keys,
// reading the chosen option off the display.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kSystemMenu = 3;
inline constexpr int kFipsSlots = 15;

// One parameter: its name as its label shows it, its list Combo1(combo), its
// item digit in menu 3, the list's entries and the option text the display
// shows for each entry.
struct general_item {
    std::string_view name;
    int combo;
    int menu_item;
    std::vector<std::string_view> entries;
    std::vector<std::string_view> options;
    bool sent;  // Clone is read, never sent
};

// In the order they are read and sent: items 1, 2, 3, 4, 7, 8, 0, 6.
const std::vector<general_item>& general_items();

// The keys to an item's screen: "MA001", "KEY11", "KEY02 " + menu,
// "KEY02 " + item.
std::vector<std::string> general_read_keys(int menu, int menu_item);
// The keys that choose option v (1..) of an item: "KEY07", "KEY11",
// "KEY02 " + menu, "KEY02 " + item, "KEY02 " + v.
std::vector<std::string> general_set_keys(int menu, int menu_item, int v);

// The entry of the item whose option the screen marks chosen; nullopt when
// none of its options is marked.
std::optional<int> chosen_entry(const general_item& item, std::string_view screen);

// The code of slot 1..15 in replies to "FP nn" that may hold other slots'
// too (a scanner that was busy answers what queued up at once): the six
// characters that begin eight after "FIPS" on the first line whose slot
// number is the one asked, or that names none; "------" (an empty slot) as
// "--"; "" when the scanner refused ("NG", "ERR"). nullopt when no line is
// its answer.
std::optional<std::string> fips_of_replies(std::string_view replies, int slot);
// A FIPS box as it is sent: digits alone get leading zeros up to six; any
// other text stays as it is.
std::string fips_box_text(std::string_view box);
