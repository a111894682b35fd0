/*
 * Builds the texts of the copy/move dialog's lists from mem_table and bank_tags. It turns a list
 * position back into a bank and row. It also carries out copies, moves and swaps of channels and
 * of whole banks. Every channel change goes through copy_cells and blank_cells, which touch only
 * the columns kFirstCol..kLastCol of one position. The list builders and the position converters
 * share one layout: bank b, row r shows as channel b*100 + r and sits at list position r - 1, or
 * 100*b + r - 1 in the list of all banks.
 */
#include "memory/dialogs/channel_moves.h"

#include "core/numeric.h"
#include "core/tables.h"

#include <utility>

namespace {
constexpr int kFirstCol = kColFreq;
constexpr int kLastCol = kColStep;
constexpr int kScratchRow = 101;

// "205 : 0145.5000 - Tower" or "205 : Empty".
std::string channel_text(int bank, int row) {
    // Bank index 2, row 5 gives "205". The bank index is 0-based, so the all-banks list shows this
    // channel under "Bank 3".
    const std::string number = std::to_string(bank * 100 + row);
    const std::string& freq = mem_table[kColFreq][row][bank];
    // A frequency that val reads as 0, blank text included, marks the channel empty whatever its
    // other columns hold.
    if (val(freq) == 0) return number + " : Empty";
    return number + " : " + freq + " - " + mem_table[kColTag][row][bank];
}

void copy_cells(channel_slot from, channel_slot to) {
    for (int col = kFirstCol; col <= kLastCol; ++col)
        mem_table[col][to.row][to.bank] = mem_table[col][from.row][from.bank];
}

void blank_cells(channel_slot place) {
    for (int col = kFirstCol; col <= kLastCol; ++col) mem_table[col][place.row][place.bank] = "";
}
}  // namespace

std::vector<std::string> bank_channel_items(int bank) {
    std::vector<std::string> items;
    for (int row = 1; row <= chans_per_bank; ++row) items.push_back(channel_text(bank, row));
    return items;
}

std::vector<std::string> all_channel_items() {
    std::vector<std::string> items;
    items.reserve(1100);
    for (int bank = 0; bank <= kDummyBank; ++bank) {
        const std::string prefix = bank == kDummyBank ? "Dummy - " : "Bank " + std::to_string(bank + 1) + " - ";
        for (int row = 1; row <= 100; ++row) items.push_back(prefix + channel_text(bank, row));
    }
    return items;
}

std::vector<std::string> bank_items() {
    std::vector<std::string> items;
    for (int bank = 0; bank <= kDummyBank; ++bank) {
        const std::string name = bank == kDummyBank ? "Dummy: " : std::to_string(bank + 1) + ": ";
        items.push_back(name + bank_tags[bank] + (bank_has_data(bank) == 1 ? " " : "  -  EMPTY"));
    }
    return items;
}

channel_slot place_in_bank(int bank, int position) { return {bank, position + 1}; }

channel_slot place_in_all_banks(int position) {
    // Position 1099 gives bank 10, row 100; position 205 gives bank 2, row 6.
    const int bank = position / 100;
    return {bank, position - 100 * bank + 1};
}

void move_channel(channel_slot from, channel_slot to, move_operation op) {
    switch (op) {
    case move_operation::Copy: copy_cells(from, to); break;
    case move_operation::Move:
        copy_cells(from, to);
        blank_cells(from);
        break;
    case move_operation::Swap: {
        // The destination is parked first because the next copy overwrites it, and the scratch row
        // is not cleared afterwards.
        const channel_slot scratch{to.bank, kScratchRow};
        copy_cells(to, scratch);
        copy_cells(from, to);
        copy_cells(scratch, from);
        break;
    }
    }
}

void move_bank(int from, int to, move_operation op, bool with_tag) {
    if (with_tag) {
        // A copy and a move both write the source tag onto the destination; only a move then
        // blanks the source tag.
        if (op == move_operation::Swap)
            std::swap(bank_tags[from], bank_tags[to]);
        else
            bank_tags[to] = bank_tags[from];
        if (op == move_operation::Move) bank_tags[from] = "";
    }
    for (int row = 1; row <= 100; ++row) {
        // Bank swaps exchange the cells in place, so unlike a channel swap they need no scratch
        // row.
        if (op == move_operation::Swap) {
            for (int col = kFirstCol; col <= kLastCol; ++col)
                std::swap(mem_table[col][row][from], mem_table[col][row][to]);
        } else {
            copy_cells({from, row}, {to, row});
            if (op == move_operation::Move) blank_cells({from, row});
        }
    }
}
