#pragma once
// The rules of the bank-tag dialog's boxes, free of its widgets.
#include <string>
#include <string_view>

// The tag stored from a box: an empty box becomes one blank (a bank never
// has an empty tag); at most 16 characters.
std::string stored_bank_tag(std::string_view box);
// "Left": the first 16 characters without the blanks at both ends.
std::string left_bank_tag(std::string_view box);
// "Center": as "Left", then, for 1 to 15 characters, (16 - length) div 2
// blanks in front.
std::string centered_bank_tag(std::string_view box);
// "Default": "Bank: 1" .. "Bank: 10", "Dummy", "Search" for entries 0..11.
std::string default_bank_tag(int entry);

// A typed character a box takes: no Enter, no comma or double quote (the
// memory files are comma-separated and quoted), nothing from code 26 to 31
// or from 127 on. The control keys below 26 (backspace, clipboard) pass; in
// pasted text they are dropped too.
bool bank_tag_key_ok(char16_t typed);
