#pragma once
// The channel read: its chain of seven queries per channel and the parsing of
// each reply into the channel's row of mem_table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// reply_mode of the read chain: 1 "MA", 2 "RM", 3 "DL", 4 "BA C", 5 "ST",
// 6 "TA C", 7 "CS"; 88 marks a channel the "MA" reply showed empty.
inline constexpr int16_t kReadLastCode = 7;
inline constexpr int16_t kEmptyChannel = 88;

// The query sent after the reply of code (1..6) arrived: "RM", "DL",
// "BA C " + channel, "ST", "TA C " + channel, "CS" (channels in link form).
std::string read_query(int16_t code, int channel);

// Stores one reply of the chain (code 1..7) into the row of channel and
// returns the code the chain goes on with: 88 when the "MA" reply holds the
// frequency 0000.0000, else code. The lines for rxdat.txt are appended to log
// (without their line ends). A reply without its marker stores nothing.
int16_t parse_reply(int16_t code, int channel, std::string_view reply, std::vector<std::string>& log);

// The channel of bank_index in replies that may hold others' too: the value
// of characters 5..7 of the first whole line that begins with "PC " + its
// letter, "000" being channel 1000 in bank J; nullopt when no line does or
// that line is an error reply.
std::optional<int16_t> priority_of_reply(std::string_view replies, int bank_index);

// Every channel row of the bank (rows 0..100) as an empty channel: column 0
// " ", column 1 "Empty", columns 2..12 " ", comment " ".
void clear_bank_rows(int bank);
