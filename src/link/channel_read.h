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

// Whether line (one reply line, without its CR) is the reply to the query of
// code (1..7) for channel: the channel record carries "C" + the channel's
// digits; the others begin with their own head ("RM ", "DL", "BA", "ST",
// "TA C " + the channel's digits, "CS").
bool is_read_reply(int16_t code, int channel, std::string_view line);

// Stores one reply of the chain (code 1..7) into the row of channel and
// returns the code the chain goes on with: 88 when the "MA" reply holds the
// frequency 0000.0000, else code. The lines for rxdat.txt are appended to log
// (without their line ends). A reply without its marker stores nothing. The
// reply is the query's own line (with its CR): fields are read only there.
int16_t parse_reply(int16_t code, int channel, std::string_view reply, std::vector<std::string>& log);

// The channel of bank_index in replies that may hold others' too: the value
// of characters 5..7 of the first whole line that begins with "PC " + its
// letter, "000" being channel 1000 in bank J; nullopt when no line does or
// that line is an error reply.
std::optional<int16_t> priority_of_reply(std::string_view replies, int bank_index);

// The query "PC " + letter for bank_index, awaited and asked again as
// awaited_queries does: the channel, taken only from the reply line that is
// that bank's; nullopt when none came or the work was stopped (the caller
// knows which).
struct query_link;
std::optional<int16_t> ask_priority(const query_link& link, int bank_index);

// Every channel row of the bank (rows 0..100) as an empty channel: column 0
// " ", column 1 "Empty", columns 2..12 " ", comment " ".
void clear_bank_rows(int bank);
