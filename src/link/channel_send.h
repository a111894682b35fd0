#pragma once
// The channel send: the "PM" command of a channel, the chain of ten commands
// that programs the rest of a channel with a frequency, the lines of
// txlog.txt, Delete Bank's commands and the active bank lists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// reply_mode of the send chain: 20 the "PM" reply, 21..29 the steps, 30 the
// last step (or the "PM" of an empty channel).
inline constexpr int16_t kSendFirstCode = 20;
inline constexpr int16_t kSendLastCode = 30;

// "PM" + three digits + "T" (trunk flag set) or " " + the frequency digits.
std::string program_command(int channel);
// Whether the channel is sent as empty (its digits are "00000000").
bool channel_is_empty(int channel);

// The command of send step 0..9 for the channel: step, "PM" again, lockout,
// attenuator, record, delay, beep alert, tag, mode, tone.
std::string send_step_command(int step, int channel);

// The txlog.txt line of a "PM" command.
std::string txlog_line(int channel, std::string_view command);
// The txlog.txt line of a frequency cell not in its eight-digit form; where is
// "senddata" or "timer 4".
std::string not_eight_digit_line(std::string_view where, int channel);
// The txlog.txt line of a command the scanner refused with refusal ("ERR"
// or "NG").
std::string refusal_line(std::string_view refusal, std::string_view command);

// Delete Bank's command for one channel: "PM" + channel + " 00000000".
std::string erase_command(int channel);

// The letters of the banks whose entry is 1, A..J in order.
std::string active_bank_letters(const int16_t (&banks)[10]);

// The refusals in replies, in order: "ERR" for each "ERR" in them, "NG" for
// each reply line that is "NG" (the scanner's answer to a command it will not
// carry out).
std::vector<std::string> refusals(std::string_view replies);
