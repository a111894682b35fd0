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
// "PC " + bank letter + channel in link form ("PC A007", "PC J000").
std::string priority_link_command(int bank_index, int channel);

// Settings of the channel on show. Delay by its code 0..7: "DLF", "DLN +1",
// "DLN +2", "DLN +4", "DLN +-", "DLN -2", "DLN -5", "DLN -10" ("" for any
// other code).
std::string delay_command(int code);
std::string lockout_command(bool on);  // "LON" / "LOF"
std::string atten_command(bool on);    // "ATN" / "ATF"
std::string record_command(bool on);   // "ARN" / "ARF"
// "BAN C " / "BAF C " + channel in link form.
std::string beep_command(bool on, int channel);

// FIPS slot 1..15: "FP 01" asks for it; "FP 01 " + code sets it, an empty
// code as "0" (which empties the slot).
std::string fips_query(int slot);
std::string fips_command(int slot, std::string_view code);
