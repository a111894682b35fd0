/*
 * Whole-bank edits on rows 1..100 of one bank of mem_table, and the text listing empty banks.
 */
#include "memory/bank_commands.h"

#include "core/numeric.h"
#include "core/string_pos.h"
#include "core/tables.h"
#include "memory/duplicate_search.h"

namespace {
constexpr int kLastRow = 100;

void cut_tag(std::string& tag) {
    if (tag.size() > static_cast<std::size_t>(kTagMax)) tag.resize(kTagMax);
}
}  // namespace

// Only a lockout cell of exactly "1" counts.
void clear_lockout_channels(int bank) {
    for (int row = 1; row <= kLastRow; ++row)
        if (mem_table[kColLockout][row][bank] == "1") mem_table[kColFreq][row][bank] = "Empty";
}

void remove_duplicate_channels(int bank) {
    for (int i = 1; i <= kLastRow; ++i) {
        const double key = frequency_key(mem_table[kColFreq][i][bank]);
        // Channels whose key is 0 are neither compared nor cleared, so all empty lines stay.
        if (key == 0) continue;
        for (int j = i + 1; j <= kLastRow; ++j)
            if (frequency_key(mem_table[kColFreq][j][bank]) == key) mem_table[kColFreq][j][bank].clear();
    }
}

void remove_leading_spaces(int bank) {
    for (int row = 1; row <= kLastRow; ++row) {
        std::string& tag = mem_table[kColTag][row][bank];
        cut_tag(tag);
        // A tag of exactly kTagMax characters after the cut keeps its blanks.
        if (!tag.empty() && tag.size() < static_cast<std::size_t>(kTagMax)) tag = trim_blanks(tag);
    }
}

std::string centred_tag(std::string tag) {
    cut_tag(tag);
    tag = trim_blanks(tag);
    if (tag.empty() || tag.size() >= static_cast<std::size_t>(kTagMax)) return tag;
    // For example, a 4-character tag with kTagMax 16 gets (16 - 4) / 2 = 6 blanks in front.
    const int blanks = to_int16((kTagMax - static_cast<double>(tag.size())) / 2);
    return std::string(static_cast<std::size_t>(blanks), ' ') + tag;
}

void center_tags(int bank) {
    for (int row = 1; row <= kLastRow; ++row) {
        std::string& tag = mem_table[kColTag][row][bank];
        tag = centred_tag(tag);
    }
}

std::string empty_status_message() {
    std::string text = "Bank Empty Status:\r\n\r\n";
    for (int bank = 0; bank <= kDummyBank; ++bank) {
        if (bank_has_data(bank)) continue;
        // Banks are named 1..10 and Dummy; each empty one gets a CRLF-ended line.
        const std::string name = bank == kDummyBank ? "Dummy" : std::to_string(bank + 1);
        text += "Bank " + name + ": Empty\r\n";
    }
    return text;
}
