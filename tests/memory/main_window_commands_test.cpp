// The line and bank commands through the main window's menus, popup and toolbars.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "main_window_fixture.h"

#include <functional>
#include <gtest/gtest.h>

// Adds two helpers to the window fixture. channel writes a frequency into column 1 and a tag into
// column 2 of one grid row, and freq reads column 1 back as text. Both use the 1-based row and
// column numbers of text_matrix.
class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void channel(int row, const char* freq, const char* tag) {
        g().set_text_matrix(row, 1, freq);
        g().set_text_matrix(row, 2, tag);
    }
    std::string freq(int row) { return g().text_matrix(row, 1); }
};

// Every command listed here must be enabled straight after start with the default setup. Streaming
// the name into the failure message means a failing entry names itself.
TEST_F(MainWindowCommandsTest, EveryEntryIsBound) {
    start();
    for (const char* name :
         {"memtab_remlines", "memtab_inslin", "memtab_shiftup", "memtab_delline", "edit_shiftup", "edit_shiftdown",
          "menu_fd", "menu_fs", "emptystatus", "menucreate", "remove_pass", "remove_dupli", "rem_space", "center_tags",
          "sort_allb", "sort_rangedown", "fd_curbank", "fd_allbanks", "find_duplisub", "Toolbar1_15", "Toolbar1_16",
          "Toolbar1_17", "Toolbar1_18", "Toolbar1_21", "Toolbar1_22", "Toolbar2_13", "Toolbar2_15", "Toolbar2_16",
          "Toolbar2_17", "Toolbar2_18", "Toolbar2_29", "Toolbar2_30", "popdel", "popinster", "popshift",
          "pop_shiftup", "pop_shiftdown", "popfill"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
}

// Each command that changes a bank 1..10 marks the table; one that changes
// nothing, or changes the Dummy bank, does not.
TEST_F(MainWindowCommandsTest, CommandsThatChangeABankMarkTheTable) {
    start("option4=1\r\nexpert=1");
    // Each case pairs an action's object name with a prepare step that leaves the grid with
    // something for that action to change. For example, remove_dupli gets 146.52 and 146.520 on
    // rows 1 and 2, and rem_space gets a tag with a leading space.
    const struct {
        const char* action;
        std::function<void()> prepare;
    } cases[] = {
        {"memtab_remlines", [this] { channel(5, "146.52", "A"); }},
        {"memtab_inslin", [this] { g().select(1, 1, 1, 1); }},
        {"memtab_shiftup", [this] { g().select(1, 1, 1, 1); }},
        {"memtab_delline", [this] { channel(2, "146.52", "A"); g().select(2, 1, 2, 1); }},
        {"edit_shiftup", [this] { g().select(1, 1, 1, 1); }},
        {"edit_shiftdown", [this] { g().select(2, 1, 2, 1); }},
        {"menu_fd", [this] { channel(1, "146.52", "A"); g().select(1, 1, 3, 1); }},
        {"menu_fs", [this] { channel(1, "146.52", "A 1"); g().select(1, 2, 3, 2); }},
        {"remove_pass", [this] { channel(1, "146.52", "A"); g().set_text_matrix(1, 8, "On"); }},
        {"remove_dupli", [this] { channel(1, "146.52", "A"); channel(2, "146.520", "B"); }},
        {"rem_space", [this] { channel(1, "146.52", " A"); }},
        {"center_tags", [this] { channel(1, "146.52", "A"); }},
        {"sort_allb", [this] { channel(1, "147", "A"); channel(2, "146", "B"); }},
        {"sort_rangedown", [this] { channel(1, "146", "A"); channel(2, "147", "B"); }},
        {"menucreate", [this] { channel(1, "146.52", "A"); dialog_script::answer_msg(msg_result::Yes); }},
    };
    // The outer loop runs every case twice: first in bank 1, picked with bk0_1, where the mark
    // must become 1, then in kDummyBank, picked with bk0_10, where it must stay 0.
    for (const int bank : {1, kDummyBank}) {
        action(bank == kDummyBank ? "bk0_10" : "bk0_1")->trigger();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.action) + " in bank " + std::to_string(bank));
            // Each case starts from the same grid. With fill_repeat on, the empty text goes to the
            // whole 100-row, 11-column selection. Then the two default channels are written before
            // the case's own prepare step runs.
            g().select(1, 1, 100, 11);
            g().fill_repeat = true;
            g().set_text("");
            g().fill_repeat = false;
            channel(1, "146.52", "A");
            channel(2, "147.00", "B");
            c.prepare();
            // The mark is reset only after prepare, so cells written while preparing cannot count.
            // Only the triggered action can set it.
            table_modified = 0;
            action(c.action)->trigger();
            EXPECT_EQ(table_modified, bank == kDummyBank ? 0 : 1);
        }
    }
}

TEST_F(MainWindowCommandsTest, CommandsThatChangeNothingLeaveTheMarkAlone) {
    start("option4=1\r\nexpert=1");
    channel(1, "146.52", "Tower");
    channel(2, "147.00", "Fire");
    // The two channels are written and store_bank is called before any command runs, so every
    // command below starts from rows the window has already taken in.
    w->store_bank();
    const char* unchanged[] = {"remove_pass", "remove_dupli", "rem_space", "sort_allb", "memtab_remlines"};
    for (const char* name : unchanged) {
        SCOPED_TRACE(name);
        // A single-cell selection at row 1, column 1. Each of these commands finds nothing to
        // remove, respace or reorder in the two distinct, already sorted channels.
        g().select(1, 1, 1, 1);
        table_modified = 0;
        action(name)->trigger();
        EXPECT_EQ(table_modified, 0);
    }
    g().select(5, 1, 3, 1);  // upwards: nothing to fill, insert or clear
    // These four work on the selected rows. With the reversed 5..3 range they have no row to act
    // on, so each one leaves the mark at 0.
    for (const char* name : {"menu_fd", "memtab_inslin", "memtab_delline", "edit_shiftup"}) {
        SCOPED_TRACE(name);
        table_modified = 0;
        action(name)->trigger();
        EXPECT_EQ(table_modified, 0);
    }
    // Both channels survive every command, read back in the padded form: 146.52 as typed becomes
    // 0146.5200.
    EXPECT_EQ(freq(1), "0146.5200");
    EXPECT_EQ(freq(2), "0147.0000");
}

TEST_F(MainWindowCommandsTest, ClearCurrentBankKeepsTheSearchRangesAndTheMark) {
    start();
    action("bk0_2")->trigger();
    channel(1, "146.52", "Tower");
    mem_table[kColComment][1][2] = "note";
    search_ranges[0][3] = "0150.0000";
    search_ranges[4][9] = "Air";

    // Answering No first shows the prompt's text and title and that nothing is cleared. Row 1
    // still holds the unpadded 146.52 as typed.
    dialog_script::answer_msg(msg_result::No);
    action("menucreate")->trigger();
    EXPECT_EQ(dialog_script::messages().back(), "This will clear the current bank.\r\nAre you sure?");
    EXPECT_EQ(dialog_script::shown().back().title, " ");
    EXPECT_EQ(freq(1), "146.52");

    // The mark is set to 1 beforehand and must still be 1 after the Yes run, so clearing does not
    // reset it.
    table_modified = 1;
    // An arbitrary 7,3..9,5 selection is set so the checks below can show that clearing puts the
    // cursor and selection back on row 1, column 1.
    g().select(7, 3, 9, 5);
    dialog_script::answer_msg(msg_result::Yes);
    action("menucreate")->trigger();
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(freq(1), "");
    // The stored entry for row 1 of bank 2 becomes "Empty" in the frequency column and a single
    // space in the comment column. Both search_ranges entries written earlier keep their values.
    EXPECT_EQ(mem_table[kColFreq][1][2], "Empty");
    EXPECT_EQ(mem_table[kColComment][1][2], " ");
    EXPECT_EQ(search_ranges[0][3], "0150.0000");
    EXPECT_EQ(search_ranges[4][9], "Air");
    EXPECT_EQ(g().row(), 1);
    EXPECT_EQ(g().row_sel(), 1);
    EXPECT_EQ(g().col_sel(), 1);
    EXPECT_EQ(w->status_text(2), "--------------------- ");

    // Undo brings the cleared row back, in padded form.
    action("tabundo")->trigger();
    EXPECT_EQ(freq(1), "0146.5200");
}

TEST_F(MainWindowCommandsTest, InsertWarnsAboutEveryLineItPushesOff) {
    start();
    action("bk0_1")->trigger();
    channel(1, "146.52", "First");
    // Row 99 gets data so that inserting two lines, one per selected row, pushes it past row 100.
    // The warning names it channel 199 because bank 1's rows count from 101, as the duplicate
    // message "101 and 107" also shows.
    channel(99, "446.00", "Last but one");
    g().select(1, 1, 2, 1);
    dialog_script::answer_msg(msg_result::No);
    action("memtab_inslin")->trigger();
    // Exactly one warning appears. Row 100 is empty, so only row 99 would lose data, and answering
    // No cancels the whole insert with the mark still 0.
    ASSERT_EQ(dialog_script::shown().size(), 1u);
    EXPECT_EQ(dialog_script::shown()[0].text, "Channel 199 contains data.\r\nThis data will be lost.\r\nContinue?");
    EXPECT_EQ(dialog_script::shown()[0].title, "Warning");
    EXPECT_EQ(freq(1), "0146.5200");
    EXPECT_EQ(freq(99), "0446.0000");
    EXPECT_EQ(table_modified, 0);

    dialog_script::answer_msg(msg_result::Yes);
    // The popup's insert runs with Yes. Two blank rows go in at row 1, row 1's channel moves to
    // row 3, and row 99's data is pushed off the end.
    action("popinster")->trigger();
    EXPECT_EQ(freq(1), "");
    EXPECT_EQ(freq(3), "0146.5200");
    EXPECT_EQ(freq(100), "");
    EXPECT_EQ(table_modified, 1);

    g().select(1, 1, 1, 1);  // only row 100 goes, and it is empty
    // The toolbar insert adds one row with no new dialog, because the row it pushes off is empty.
    // The channel moves from row 3 to row 4.
    action("Toolbar1_16")->trigger();
    EXPECT_EQ(dialog_script::shown().size(), 2u);
    EXPECT_EQ(freq(4), "0146.5200");
}

TEST_F(MainWindowCommandsTest, RemoveAndClearSelectedLinesAskFirst) {
    start();
    // Rows 1..8 hold frequencies 147 to 154, so row r holds 146 + r.
    for (int r = 1; r <= 8; ++r) channel(r, std::to_string(146 + r).c_str(), "T");
    g().select(5, 2, 7, 2);
    dialog_script::answer_msg(msg_result::No);
    // With rows 5..7 selected, the menu's remove asks "Are you sure?". No leaves row 5 at its
    // typed 151.
    action("memtab_shiftup")->trigger();
    EXPECT_EQ(dialog_script::messages().back(), "Are you sure?");
    EXPECT_EQ(freq(5), "151");

    dialog_script::answer_msg(msg_result::Yes);
    // The popup's remove with Yes takes out rows 5..7 and lifts the rest. Row 8's 154 arrives at
    // row 5 and the bottom rows come in empty, so row 98 is blank.
    action("popshift")->trigger();
    EXPECT_EQ(freq(5), "0154.0000");
    EXPECT_EQ(freq(98), "");
    EXPECT_EQ(g().row(), 5);  // the selection stays
    EXPECT_EQ(g().row_sel(), 7);

    g().select(3, 2, 4, 2);
    dialog_script::answer_msg(msg_result::Yes);
    // The toolbar clear empties rows 3..4 without moving anything. Row 2 keeps 148 and row 5 keeps
    // 154.
    action("Toolbar1_15")->trigger();
    EXPECT_EQ(freq(2), "0148.0000");
    EXPECT_EQ(freq(3), "");
    EXPECT_EQ(freq(4), "");
    EXPECT_EQ(freq(5), "0154.0000");
    EXPECT_EQ(g().row(), 4);  // the last cleared row, the current column
    EXPECT_EQ(g().row_sel(), 4);
    EXPECT_EQ(g().col(), 2);
    EXPECT_EQ(g().col_sel(), 2);
}

TEST_F(MainWindowCommandsTest, ShiftCommandsFollowShiftdir) {
    for (const int shiftdir : {0, 1}) {
        SCOPED_TRACE(shiftdir);
        // Each pass builds a fresh window with its own shiftdir setting. w.reset at the end of the
        // loop lets start create the next one.
        start("option4=1\r\nshiftdir=" + std::to_string(shiftdir));
        channel(5, "146.52", "Moving");
        g().select(5, 1, 5, 1);
        action("edit_shiftup")->trigger();
        // With shiftdir 0, "shift up" moves the channel from row 5 to row 6; with shiftdir 1 it
        // moves to row 4. The current row follows it. The down commands from the popup and toolbar
        // undo each move.
        const int up = shiftdir == 0 ? 6 : 4;
        EXPECT_EQ(g().text_matrix(up, 2), "Moving");
        EXPECT_EQ(g().row(), up);
        action("pop_shiftdown")->trigger();
        EXPECT_EQ(g().text_matrix(5, 2), "Moving");
        action("Toolbar2_29")->trigger();  // "Shift Channel Up"
        EXPECT_EQ(g().text_matrix(up, 2), "Moving");
        action("Toolbar2_30")->trigger();
        EXPECT_EQ(g().text_matrix(5, 2), "Moving");
        // Called directly, shift_row_up and shift_row_down move the row to 4 and back in both
        // passes, unlike the menu, popup and toolbar commands.
        w->shift_row_up();
        EXPECT_EQ(g().text_matrix(4, 2), "Moving");
        w->shift_row_down();
        EXPECT_EQ(g().text_matrix(5, 2), "Moving");
        w.reset();
    }
}

TEST_F(MainWindowCommandsTest, SortWarnsBeforeSortingAnEdacsBank) {
    start();
    // With trunk_type[0] set to "6", sorting asks the EDACS question first. Later in this test it
    // is set to "0" and no dialog appears.
    trunk_type[0] = "6";
    channel(1, "147.00", "B");
    channel(2, "146.00", "A");
    // Column 3 of row 2 is set to On to show that it travels with its row when the rows are
    // sorted.
    g().set_text_matrix(2, 3, "On");
    g().select(1, 1, 1, 1);
    dialog_script::answer_msg(msg_result::No);
    action("Toolbar2_15")->trigger();
    EXPECT_EQ(dialog_script::messages().back(),
              "WARNING:\r\nThis bank contains an EDACS trunk system!\r\nSorting this bank can cause problems.\r\n"
              "Do you want to sort this bank anyway?");
    EXPECT_EQ(dialog_script::shown().back().buttons, msg_buttons::YesNo);
    EXPECT_EQ(g().text_matrix(1, 2), "B");

    dialog_script::answer_msg(msg_result::Yes);
    // Yes lets the sort run. Tag A (146.00) rises to row 1 with its On, and row 3 stays empty.
    action("sort_allb")->trigger();
    EXPECT_EQ(g().text_matrix(1, 2), "A");
    EXPECT_EQ(g().text_matrix(1, 3), "On");
    EXPECT_EQ(freq(3), "");

    trunk_type[0] = "0";
    // With trunk_type[0] at "0", the range sort descends without asking. B (147) leads again and
    // the dialog count stays at 2.
    action("sort_rangedown")->trigger();
    EXPECT_EQ(g().text_matrix(1, 2), "B");
    EXPECT_EQ(dialog_script::shown().size(), 2u);
}

TEST_F(MainWindowCommandsTest, EmptyStatusAndDuplicateSearchSeeTheGridUnstored) {
    start();
    action("bk0_1")->trigger();
    channel(1, "146.52", "A");
    // Row 7 repeats row 1's frequency in another spelling and has not been stored. Empty status
    // still counts bank 1 as used, and the duplicate search still pairs channels 101 and 107.
    channel(7, "146.5200", "B");
    action("emptystatus")->trigger();
    // rfind with position 0 returns 0 only when the message starts with the given text, so this is
    // a prefix check.
    EXPECT_EQ(dialog_script::messages().back().rfind("Bank Empty Status:\r\n\r\nBank 1: Empty\r\nBank 3: Empty\r\n", 0),
              0u);
    EXPECT_EQ(w->status_text(2), "--2------------------ ");

    dialog_script::answer_msg(msg_result::Ok);
    action("Toolbar2_17")->trigger();
    EXPECT_EQ(dialog_script::messages().back(), "Duplicate Channel Found: 101 and 107 / Frequency: 0146.5200");
    EXPECT_EQ(read("dupl.txt"), "Duplicate Channel Found: 101 and 107 / Frequency: 0146.5200\r\n");

    action("bk0_2")->trigger();
    // In empty bank 2, the current-bank search rewrites dupl.txt as empty. The all-banks search
    // still finds bank 1's pair after the switch away, and find_duplisub empties the file again.
    action("fd_curbank")->trigger();
    EXPECT_EQ(read("dupl.txt"), "");
    dialog_script::answer_msg(msg_result::Ok);
    action("fd_allbanks")->trigger();
    EXPECT_EQ(read("dupl.txt"), "Duplicate Channel Found: 101 and 107 / Frequency: 0146.5200\r\n");
    action("find_duplisub")->trigger();
    EXPECT_EQ(read("dupl.txt"), "");
}
