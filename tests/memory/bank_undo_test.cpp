#include "core/tables.h"
#include "memory/bank_undo.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using BankUndoTest = ProgramFolderTest;

TEST_F(BankUndoTest, EachBankRestoresItsOwnSnapshotAgainAndAgain) {
    bank_undo undo;
    EXPECT_FALSE(undo.restore(3));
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
    ASSERT_TRUE(undo.restore(3));
    EXPECT_EQ(mem_table[kColFreq][5][3], "0146.5200");
    EXPECT_EQ(mem_table[kColStep][100][3], "3");
    EXPECT_EQ(mem_table[kColComment][5][3], "changed");  // comments are not part of a snapshot
    EXPECT_EQ(mem_table[kColFreq][5][4], "0");           // another bank waits for its own undo

    mem_table[kColFreq][5][3] = "0";
    EXPECT_TRUE(undo.restore(3));
    EXPECT_EQ(mem_table[kColFreq][5][3], "0146.5200");
    EXPECT_FALSE(undo.has(11));
}
