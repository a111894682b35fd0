#pragma once
// Copy, move and swap of channels and of whole banks in mem_table. Only the
// data columns 1..12 travel; column 0 and the comment stay with their
// channel position.
#include <string>
#include <vector>

enum class move_operation { Copy, Move, Swap };

struct channel_slot {
    int bank;
    int row;
};

// The texts of the copy/move dialog's lists. An item's position is all the
// dialog keeps of a choice.
// Rows 1..100 of one bank: "205 : 0145.5000 - Tower", "206 : Empty".
std::vector<std::string> bank_channel_items(int bank);
// Banks 0..10, 100 rows each: "Bank 3 - 205 : ...", "Dummy - 1001 : Empty".
std::vector<std::string> all_channel_items();
// Banks 0..10: "3: " + tag + " ", or + "  -  EMPTY" for a bank without channels.
std::vector<std::string> bank_items();

// A list position as a channel: row position + 1 of one bank, or of the
// 1,100-item list of all banks (1000..1099 are the Dummy bank).
channel_slot place_in_bank(int bank, int position);
channel_slot place_in_all_banks(int position);

// from and to differ. A swap parks the destination in row 101 of its bank,
// outside the channel rows, where it stays afterwards.
void move_channel(channel_slot from, channel_slot to, move_operation op);
// Rows 1..100 of bank from onto bank to (they differ); with_tag takes the
// bank tag along (a move leaves the source tag "").
void move_bank(int from, int to, move_operation op, bool with_tag);
