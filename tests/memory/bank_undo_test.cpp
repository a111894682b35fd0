#include "core/tables.h"
#include "memory/bank_undo.h"
#include "memory/dialogs/channel_moves.h"
#include "support/program_folder_fixture.h"

#include <functional>
#include <gtest/gtest.h>

using BankUndoTest = ProgramFolderTest;

TEST_F(BankUndoTest, EachBankRestoresItsOwnSnapshotAgainAndAgain) {
    bank_undo undo;
    EXPECT_TRUE(undo.restore(3).empty());
    mem_table[kColFreq][5][3] = "0146.5200";
    mem_table[kColStep][100][3] = "3";
    mem_table[kColComment][5][3] = "comment";
    mem_table[kColFreq][5][4] = "0446.0000";
    undo.snapshot(3);
    undo.snapshot(4);

    mem_table[kColFreq][5][3] = "0";
    mem_table[kColStep][100][3] = "";
    mem_table[kColComment][5][3] = "changed";
    mem_table[kColFreq][5][4] = "0";
    EXPECT_EQ(undo.restore(3), std::vector<int>{3});
    EXPECT_EQ(mem_table[kColFreq][5][3], "0146.5200");
    EXPECT_EQ(mem_table[kColStep][100][3], "3");
    EXPECT_EQ(mem_table[kColComment][5][3], "changed");  // comments are not part of a snapshot
    EXPECT_EQ(mem_table[kColFreq][5][4], "0");           // another bank waits for its own undo

    mem_table[kColFreq][5][3] = "0";
    EXPECT_EQ(undo.restore(3), std::vector<int>{3});
    EXPECT_EQ(mem_table[kColFreq][5][3], "0146.5200");
    EXPECT_FALSE(undo.has(11));
}

class SharedUndoTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        mem_table[kColFreq][1][0] = "0145.5000";
        mem_table[kColTag][1][0] = "Tower";
        mem_table[kColFreq][1][1] = "0446.0000";
        mem_table[kColTag][1][1] = "Marina";
        bank_tags[0] = "Air";
        bank_tags[1] = "Sea";
    }
    // A command run with bank shown on show, as the main window runs it.
    void command(int shown, const std::function<void()>& work) {
        undo.snapshot(shown);
        const bank_contents before = bank_contents::now();
        work();
        undo.record_command(shown, before);
    }
    void expect_as_at_start() const {
        EXPECT_EQ(mem_table[kColTag][1][0], "Tower");
        EXPECT_EQ(mem_table[kColTag][1][1], "Marina");
        EXPECT_EQ(bank_tags[0], "Air");
        EXPECT_EQ(bank_tags[1], "Sea");
    }
    bank_undo undo;
};

TEST_F(SharedUndoTest, ACommandOverSeveralBanksIsUndoneInEachOfThemTogether) {
    // The bank on show (3) takes part whether or not the command changed it.
    for (const int from : {0, 1, 3}) {
        command(3, [] { move_bank(0, 1, move_operation::Swap, true); });
        EXPECT_EQ(mem_table[kColTag][1][0], "Marina");
        EXPECT_EQ(bank_tags[0], "Sea");
        EXPECT_EQ(undo.restore(from), (std::vector<int>{3, 0, 1})) << from;
        expect_as_at_start();
        EXPECT_EQ(undo.restore(from).size(), 3u);  // again, as often as asked
        expect_as_at_start();
    }

    // A move of one channel across banks.
    command(1, [] { move_channel({0, 1}, {1, 50}, move_operation::Move); });
    EXPECT_EQ(mem_table[kColTag][1][0], "");
    EXPECT_EQ(undo.restore(1), (std::vector<int>{0, 1}));
    expect_as_at_start();
    EXPECT_EQ(mem_table[kColTag][50][1], "");
}

TEST_F(SharedUndoTest, ASharedUndoEndsInAllItsBanksWhenOneTakesAnother) {
    command(0, [] { move_bank(0, 1, move_operation::Swap, false); });
    undo.snapshot(0);  // e.g. leaving the bank on show for another
    EXPECT_FALSE(undo.has(1));
    EXPECT_TRUE(undo.has(0));
    // Bank 0 alone comes back as it was left: nothing of bank 1 is lost.
    EXPECT_EQ(undo.restore(0), std::vector<int>{0});
    EXPECT_EQ(mem_table[kColTag][1][0], "Marina");
    EXPECT_EQ(mem_table[kColTag][1][1], "Tower");

    // A later command that changes one of its banks ends it as well.
    command(2, [] { move_bank(0, 1, move_operation::Swap, false); });
    command(5, [] { move_bank(1, 4, move_operation::Move, false); });
    EXPECT_FALSE(undo.has(0));
    EXPECT_FALSE(undo.has(2));
    EXPECT_EQ(undo.restore(5), (std::vector<int>{5, 1, 4}));

    // So does a memory read anew; a bank's own snapshot stays.
    command(0, [] { move_bank(0, 1, move_operation::Swap, false); });
    undo.snapshot(7);
    undo.end_shared();
    EXPECT_FALSE(undo.has(0));
    EXPECT_FALSE(undo.has(1));
    EXPECT_TRUE(undo.has(7));
}

TEST_F(SharedUndoTest, ACommandThatChangedTheBankOnShowAloneKeepsItsSnapshot) {
    command(0, [] { move_channel({0, 1}, {0, 2}, move_operation::Move); });
    EXPECT_EQ(undo.restore(0), std::vector<int>{0});
    EXPECT_EQ(mem_table[kColTag][1][0], "Tower");
    EXPECT_EQ(mem_table[kColTag][2][0], "");

    // The bank's tag comes back with it where the command changed that too.
    command(0, [] { move_bank(1, 0, move_operation::Copy, true); });
    EXPECT_EQ(bank_tags[0], "Sea");
    EXPECT_EQ(undo.restore(0), std::vector<int>{0});
    expect_as_at_start();
}
