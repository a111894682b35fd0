#pragma once
// Every command the link sends is built and framed here, so nothing a table, a
// file or the user holds can add a command of its own: control characters (CR
// and LF above all) and the double quote are dropped from the text, and tags
// are cut to 16 characters.
#include <string>
#include <string_view>

// The text without control characters and double quotes.
std::string clean_text(std::string_view text);
// A tag as a command argument: cleaned, at most 16 characters.
std::string tag_arg(std::string_view tag);

// The command as it goes on the line: cleaned, then the terminator (CR LF;
// CR alone for the panel's status queries).
std::string frame_command(std::string_view command, std::string_view terminator = "\r\n");

// "MA" + channel in link form: the scanner recalls the channel.
std::string select_channel_command(int channel);
// "TA B " + letter: the scanner's tag of a bank (any letter, asked as it is).
std::string bank_tag_query(char letter);
// "TA B " + bank letter + " " + tag.
std::string bank_tag_command(int bank_index, std::string_view tag);
// "PC " + bank letter.
std::string priority_query(int bank_index);
// "PC " + bank letter + channel number without leading zeros; channel 1000
// as "000", the form the scanner itself reports it in.
std::string priority_command(int bank_index, int channel);
