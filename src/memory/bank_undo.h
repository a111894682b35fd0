#pragma once
// One level of undo per bank 0..10: a copy of columns 1..12 of the bank's
// channels in mem_table. The comment column is not part of it.
//
// A command that changed several banks leaves one undo that all of them
// share, and undoing it restores them together: restoring one of them alone
// could lose channels the command moved between them. For the same reason a
// shared undo ends for all its banks as soon as one of them takes another.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The channels (columns 1..12) and the tags of banks 0..10, as mem_table and
// bank_tags hold them when it is taken.
struct bank_contents {
    static bank_contents now();
    std::array<std::vector<std::string>, 11> cells;
    std::array<std::string, 11> tags;
};

// The banks whose channels or tag are no longer as before.
std::vector<int> banks_changed_since(const bank_contents& before);

class bank_undo {
public:
    // Replaces the bank's undo with the bank as mem_table holds it now.
    void snapshot(int bank);
    // After a command that may have changed banks beside the one on show,
    // given the banks as it found them. When it did, the bank on show and
    // every bank it changed share one undo, which brings back each bank's
    // channels and, where the command changed it, its tag. A command that
    // changed the bank on show alone leaves that bank's own snapshot.
    void record_command(int shown_bank, const bank_contents& before);
    // Ends every undo shared by several banks: the memory they were taken of
    // has been replaced.
    void end_shared();
    // Puts the bank's undo back, into every bank that shares it; the banks
    // restored, none when the bank has no undo. The undo stays, so it can be
    // restored again.
    std::vector<int> restore(int bank);
    bool has(int bank) const { return bank >= 0 && bank < kBanks && steps_[static_cast<std::size_t>(bank)]; }
    void clear() { steps_.fill(nullptr); }

private:
    static constexpr int kBanks = 11;
    struct saved_bank {
        int bank;
        std::vector<std::string> cells;
        std::optional<std::string> tag;
    };
    using undo_step = std::vector<saved_bank>;
    // The step the bank takes part in ends for every bank that shares it.
    void end_step_of(int bank);
    std::array<std::shared_ptr<const undo_step>, kBanks> steps_{};
};
