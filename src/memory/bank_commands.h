#pragma once
// Commands over every channel of one bank of mem_table.
#include <string>

// Locked-out channels become empty ("Empty" frequency; their other cells stay).
void clear_lockout_channels(int bank);

// A channel whose frequency has the same value as an earlier channel's loses
// its frequency (""); its other cells stay. The first one keeps it.
void remove_duplicate_channels(int bank);

// Tags are cut to 16 characters; one of at most 15 loses its blanks at both ends.
void remove_leading_spaces(int bank);

// The tag cut to 16 characters, trimmed, and when at most 15 characters long
// put in the middle of 16 by blanks in front.
std::string centred_tag(std::string tag);
void center_tags(int bank);

// The text of Show Bank Empty Status: a line for every bank without a channel.
std::string empty_status_message();
