#pragma once
// The channel read: its chain of seven queries per channel and the parsing of
// each reply into the channel's row of mem_table.
#include "core/tables.h"

#include <array>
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
// digits; the others begin with their own head and hold their value where it
// is read: "RM ", "DL" then F or a delay, "BA" then N or F, "ST " then a step,
// "TA C " + the channel's digits + " ", "CS" then three digits. A line that
// repeats the query is none.
bool is_read_reply(int16_t code, int channel, std::string_view line);

// Stores one reply of the chain (code 1..7) into the row of channel and
// returns the code the chain goes on with: 88 when the "MA" reply holds the
// frequency 0000.0000, else code. The lines for rxdat.txt are appended to log
// (without their line ends). A reply without its marker stores nothing. The
// reply is the query's own line (with its CR): fields are read only there.
int16_t parse_reply(int16_t code, int channel, std::string_view reply, std::vector<std::string>& log);

// The channel of bank_index in replies that may hold others' too: the value
// of characters 5..7 of the first whole line that is "PC " + its letter and
// digits, "000" being channel 1000 in bank J; nullopt when no line is.
std::optional<int16_t> priority_of_reply(std::string_view replies, int bank_index);

// The query "PC " + letter for bank_index, awaited and asked again as
// awaited_queries does, and once more when refused: the channel, taken only
// from the reply line that is that bank's. Unanswered also when the work was
// stopped (the caller knows which).
struct query_link;
struct priority_answer {
    enum { Read, Refused, Unanswered } end;
    int16_t channel = 0;
};
priority_answer ask_priority(const query_link& link, int bank_index);

// A channel's row of mem_table, every column.
using channel_row = std::array<std::string, kMemCols>;
channel_row row_of_channel(int channel);
// Puts back, as before holds them, the columns the reply of code (1..7) is
// stored in; code 1, the channel record, puts back the whole row (a channel
// whose record could not be read is read no further).
void put_back_reply_columns(int16_t code, int channel, const channel_row& before);

// Every channel row of the bank (rows 0..100) as an empty channel: column 0
// " ", column 1 "Empty", columns 2..12 " ", comment " ".
void clear_bank_rows(int bank);
