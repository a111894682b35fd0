#pragma once
// How values travel on the serial link, and the pauses between commands.
#include <cstdint>
#include <string>
#include <string_view>

// Channel 1..999 as three digits ("007"); 1000 (and 0) as "000"; numbers
// above 1000 (the Dummy bank) with all their digits.
std::string channel_link_form(int channel);

// Bank index 0..9 as "A".."J"; "" for any other index.
std::string bank_letter(int bank_index);

// A frequency cell as the eight digits of the link, built from its numeric
// value: "0145.5250", "145.525" and " 145.525" all give "01455250", "512"
// gives "05120000". "00000000" (no frequency) only for a value of 0 or less
// (an empty or "Empty" cell): a frequency must never erase its channel
// because of the way its text is written.
std::string freq_link_digits(std::string_view cell);
// Whether the cell's own first four characters and the four after its point
// make eight characters, the form the table normally holds.
bool freq_cell_in_eight_digit_form(std::string_view cell);

// Eight digits of a reply stored as a cell: the first four, ".", the last four.
std::string freq_cell_of(std::string_view digits);

// The letter after an on/off marker: "1" for N, "0" for F, "" for anything else.
std::string on_off_cell(std::string_view letter);

// "4800,n,8,1", "9600,n,8,1" or "19200,n,8,1"; "" for any other rate, which
// leaves the port's settings as they are.
std::string settings_string(int32_t baud);

// Seconds between commands at the rate: delay3 at 4800, delay2 at 9600,
// delay1 above 19199 (milliseconds in setup.ini); 0 at any other rate.
float baud_pause_secs(int32_t baud);
// The same rounded to whole seconds, halves to even: 0 up to 500 ms.
int32_t whole_second_baud_pause(int32_t baud);

// delay1 (milliseconds in setup.ini) in seconds: the pause of many exchanges
// whatever the rate.
float exchange_pause_secs();
