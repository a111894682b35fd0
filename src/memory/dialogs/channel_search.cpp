/*
 * Walks mem_table from the position after the last hit, testing one column per channel, and
 * returns the first channel that holds the text. Position is the only state kept between calls.
 */
#include "memory/dialogs/channel_search.h"

#include "core/tables.h"
#include "core/text_codec.h"

namespace {
bool holds(const std::string& cell, const std::string& text, search_field field) {
    if (field == search_field::Frequency) return cell.find(text) != std::string::npos;
    return from_cp1252(cell).contains(from_cp1252(text), Qt::CaseInsensitive);
}
}  // namespace

std::optional<search_hit> find_next(const std::string& text, search_field field, bool all_banks, int bank,
                                    int& position) {
    if (text.empty()) return std::nullopt;
    const int col = field == search_field::Frequency ? kColFreq : kColTag;
    const int last = all_banks ? 1000 : 100;
    while (++position <= last) {
        // Position 100 is bank 0 row 100, and 101 is bank 1 row 1. The limit of 1000 ends the walk
        // at bank index 9.
        const int b = all_banks ? (position - 1) / 100 : bank;
        const int row = all_banks ? position - 100 * b : position;
        if (holds(mem_table[col][row][b], text, field))
            return search_hit{100 * b + row, b == kDummyBank ? 0 : b + 1};
    }
    position = 0;
    return std::nullopt;
}
