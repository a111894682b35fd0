#pragma once
// One level of undo per bank 0..10: a copy of columns 1..12 of the bank's
// channels in mem_table. The comment column is not part of it.
#include <array>
#include <string>
#include <vector>

class bank_undo {
public:
    bank_undo();
    // Replaces the bank's snapshot with the bank as mem_table holds it now.
    void snapshot(int bank);
    // Puts the snapshot back into mem_table; false (nothing changed) when the
    // bank has none. The snapshot stays, so it can be restored again.
    bool restore(int bank);
    bool has(int bank) const { return bank >= 0 && bank < kBanks && has_snapshot_[static_cast<std::size_t>(bank)]; }
    void clear() { has_snapshot_.fill(false); }

private:
    static constexpr int kBanks = 11;
    static constexpr int kCols = 12;  // columns 1..12
    static constexpr int kRows = 100;
    std::string& cell(int col, int row, int bank);
    std::vector<std::string> buffer_;
    std::array<bool, kBanks> has_snapshot_{};
};
