/*
 * Keeps one undo step per bank: each step holds flattened columns kColFreq..kColStep of one or
 * more banks and optionally their tags. Banks that share a step point at the same object, so
 * ending it for one bank means resetting every slot that holds it. bank_contents captures all
 * banks before a command, so record_command can find which ones changed.
 */
#include "memory/bank_undo.h"

#include "core/tables.h"

#include <algorithm>

namespace {
constexpr int kRows = 100;

// The cells are flattened column by column; put_channels reads the vector back in the same order,
// so the two loops must stay alike.
std::vector<std::string> channels_of(int bank) {
    std::vector<std::string> cells;
    cells.reserve((kColStep - kColFreq + 1) * kRows);
    for (int col = kColFreq; col <= kColStep; ++col)
        for (int row = 1; row <= kRows; ++row) cells.push_back(mem_table[col][row][bank]);
    return cells;
}

void put_channels(int bank, const std::vector<std::string>& cells) {
    auto cell = cells.begin();
    for (int col = kColFreq; col <= kColStep; ++col)
        for (int row = 1; row <= kRows; ++row) mem_table[col][row][bank] = *cell++;
}
}  // namespace

bank_contents bank_contents::now() {
    bank_contents contents;
    for (int bank = 0; bank <= kDummyBank; ++bank) {
        contents.cells[static_cast<std::size_t>(bank)] = channels_of(bank);
        contents.tags[static_cast<std::size_t>(bank)] = bank_tags[bank];
    }
    return contents;
}

std::vector<int> banks_changed_since(const bank_contents& before) {
    std::vector<int> changed;
    for (int bank = 0; bank <= kDummyBank; ++bank) {
        const auto b = static_cast<std::size_t>(bank);
        if (before.tags[b] != bank_tags[bank] || before.cells[b] != channels_of(bank)) changed.push_back(bank);
    }
    return changed;
}

void bank_undo::end_step_of(int bank) {
    // step is a copy of the pointer, so it still holds the step while the loop resets the bank's
    // own slot.
    const auto step = steps_[static_cast<std::size_t>(bank)];
    if (!step) return;
    for (auto& s : steps_)
        if (s == step) s.reset();
}

void bank_undo::snapshot(int bank) {
    if (bank < 0 || bank >= kBanks) return;
    end_step_of(bank);
    // No tag is saved, so restoring this undo leaves the bank's tag alone.
    steps_[static_cast<std::size_t>(bank)] = std::make_shared<const undo_step>(undo_step{{bank, channels_of(bank), {}}});
}

void bank_undo::record_command(int shown_bank, const bank_contents& before) {
    if (shown_bank < 0 || shown_bank >= kBanks) return;
    const auto shown = static_cast<std::size_t>(shown_bank);
    std::vector<int> banks = banks_changed_since(before);
    if (std::ranges::find(banks, shown_bank) == banks.end()) banks.insert(banks.begin(), shown_bank);
    // Only the bank on show is involved and its tag is unchanged, so its earlier snapshot stays as
    // its undo.
    if (banks.size() == 1 && before.tags[shown] == bank_tags[shown_bank]) return;
    auto step = std::make_shared<undo_step>();
    for (const int bank : banks) {
        const auto b = static_cast<std::size_t>(bank);
        saved_bank saved{bank, before.cells[b], {}};
        if (before.tags[b] != bank_tags[bank]) saved.tag = before.tags[b];
        step->push_back(std::move(saved));
    }
    // The banks' former steps end first, also for banks outside the command that shared them.
    for (const int bank : banks) end_step_of(bank);
    for (const int bank : banks) steps_[static_cast<std::size_t>(bank)] = step;
}

void bank_undo::end_shared() {
    for (auto& step : steps_)
        if (step && step->size() > 1) step.reset();
}

std::vector<int> bank_undo::restore(int bank) {
    if (!has(bank)) return {};
    std::vector<int> restored;
    for (const saved_bank& saved : *steps_[static_cast<std::size_t>(bank)]) {
        put_channels(saved.bank, saved.cells);
        if (saved.tag) bank_tags[saved.bank] = *saved.tag;
        restored.push_back(saved.bank);
    }
    return restored;
}
