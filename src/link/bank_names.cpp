/*
 * Turns the bank-name read's replies into per-bank names and formats the bank list entries; both
 * entry builders share the channel span from channels_of.
 */
#include "link/bank_names.h"

#include "core/tables.h"
#include "link/link_forms.h"
#include "link/reply_fields.h"

#include <algorithm>

std::array<std::optional<std::string>, 10> parse_bank_names(std::string_view replies) {
    std::array<std::optional<std::string>, 10> names;
    for (int i = 0; i < 10; ++i) {
        const std::string head = "TA B " + bank_letter(i) + " ";
        const auto reply = reply_line(replies, head);
        if (!reply) continue;
        std::string name(reply->substr(head.size(), kTagMax));
        // For an all-blank name find_last_not_of gives npos, npos + 1 wraps to 0 and the whole
        // string is erased, which the next line turns into "_".
        name.erase(name.find_last_not_of(' ') + 1);
        if (name.empty()) name = "_";
        std::replace(name.begin(), name.end(), ',', ';');
        names[i] = name;
    }
    return names;
}

namespace {
// "201 - 300"
std::string channels_of(int bank_index) {
    return std::to_string(bank_index * 100 + 1) + " - " + std::to_string(bank_index * 100 + 100);
}
}  // namespace

std::string bank_range_entry(int bank_index) { return std::to_string(bank_index + 1) + " / " + channels_of(bank_index); }

std::string send_bank_entry(int bank_index, bool has_data, const std::string& tag) {
    const std::string mark = has_data ? " " : "  -  EMPTY";
    return std::to_string(bank_index + 1) + mark + " / " + channels_of(bank_index) + " / " + tag;
}
