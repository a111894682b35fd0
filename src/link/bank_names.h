#pragma once
// The bank-name read of the read/send window, and the entries of its bank list.
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The names in the replies of the bank-name read. For each bank the rest of
// the line that begins "TA B " + letter + " ", at most 16 characters, trailing
// blanks removed, "_" when empty, every "," as ";" (tags go into
// comma-separated files); nullopt where the bank's reply is missing.
std::array<std::optional<std::string>, 10> parse_bank_names(std::string_view replies);

// "3 / 201 - 300": the bank number and its channels.
std::string bank_range_entry(int bank_index);
// The send-mode entry: "3  -  EMPTY / 201 - 300 / Bank: 3" for a bank without
// any frequency, "3  / 201 - 300 / Bank: 3" for one with.
std::string send_bank_entry(int bank_index, bool has_data, const std::string& tag);
