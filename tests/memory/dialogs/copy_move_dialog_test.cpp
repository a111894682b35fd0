// Copy, move and swap of channels and banks: the table work, the lists the
// dialog offers, and the dialog as the main window opens it.
#include "core/settings.h"
#include "core/tables.h"
#include "dialog_driver.h"
#include "memory/dialogs/channel_moves.h"
#include "memory/dialogs/copy_move_dialog.h"
#include "memory/main_window.h"
#include "memory/main_window_fixture.h"
#include "support/program_folder_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <functional>

namespace {
// A channel with every data column filled from its name, and a comment.
void put_channel(int bank, int row, const std::string& freq, const std::string& tag) {
    // The number column holds bank * 100 + row, so the Dummy bank's row 5 is numbered 1005. Trunk
    // through Step get the tag followed by the column index, which makes every data cell distinct.
    mem_table[kColNumber][row][bank] = std::to_string(bank * 100 + row);
    mem_table[kColFreq][row][bank] = freq;
    mem_table[kColTag][row][bank] = tag;
    // Trunk through Step are filled by column index, so this loop assumes those columns lie next
    // to each other in that order.
    for (int col = kColTrunk; col <= kColStep; ++col) mem_table[col][row][bank] = tag + std::to_string(col);
    mem_table[kColComment][row][bank] = "note of " + std::to_string(bank * 100 + row);
}

// The twelve columns from Freq to Step are what moves carry. The number and comment columns are
// left out on purpose, so that tests can show they stay where they are.
std::vector<std::string> data_cols(int bank, int row) {
    std::vector<std::string> cells;
    for (int col = kColFreq; col <= kColStep; ++col) cells.push_back(mem_table[col][row][bank]);
    return cells;
}

class ChannelMovesTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Banks hold 100 rows, so the all-banks list has 11 × 100 = 1100 entries.
        chans_per_bank = 100;
        // Banks 0 to 9 get their default tags, the Dummy bank gets "Dummy", and only bank 0 holds
        // channels (rows 1 and 2).
        for (int b = 0; b < 10; ++b) bank_tags[b] = "Bank: " + std::to_string(b + 1);
        bank_tags[kDummyBank] = "Dummy";
        put_channel(0, 1, "0145.5000", "Tower");
        put_channel(0, 2, "0146.5200", "Fire");
    }
};
}  // namespace

TEST_F(ChannelMovesTest, CopyMoveAndSwapMoveTheDataColumnsOnly) {
    const auto tower = data_cols(0, 1), fire = data_cols(0, 2);

    // Copy leaves the source as it was. The destination keeps its own number and comment.
    move_channel({0, 1}, {0, 2}, move_operation::Copy);
    EXPECT_EQ(data_cols(0, 2), tower);
    EXPECT_EQ(data_cols(0, 1), tower);
    EXPECT_EQ(mem_table[kColComment][2][0], "note of 2");
    EXPECT_EQ(mem_table[kColNumber][2][0], "2");

    put_channel(0, 2, "0146.5200", "Fire");
    // Swap exchanges only the data columns, so each row keeps its comment.
    move_channel({0, 1}, {0, 2}, move_operation::Swap);
    EXPECT_EQ(data_cols(0, 2), tower);
    EXPECT_EQ(data_cols(0, 1), fire);
    EXPECT_EQ(data_cols(0, 101), fire);  // the parking row keeps the destination's former contents
    EXPECT_EQ(mem_table[kColComment][1][0], "note of 1");

    // The Dummy bank's channels move like any other.
    put_channel(kDummyBank, 5, "0450.0000", "Temp");
    const auto temp = data_cols(kDummyBank, 5);
    // Index 1004 is zero-based: 1004 / 100 = 10 is the Dummy bank, and the remainder 4 is row 5.
    // In the same way, index 49 is bank 0, row 50.
    const channel_slot dummy = place_in_all_banks(1004);
    EXPECT_EQ(dummy.bank, kDummyBank);
    EXPECT_EQ(dummy.row, 5);
    // Move empties the source's data columns but leaves its comment.
    move_channel(dummy, place_in_all_banks(49), move_operation::Move);
    EXPECT_EQ(data_cols(0, 50), temp);
    EXPECT_EQ(data_cols(kDummyBank, 5), std::vector<std::string>(12, ""));
    EXPECT_EQ(mem_table[kColComment][5][kDummyBank], "note of 1005");
}

TEST_F(ChannelMovesTest, BanksMoveWithOrWithoutTheirTag) {
    // Row 100 is the last row of bank 3, so the swap has to carry a bank's final row.
    put_channel(3, 100, "0460.0000", "Last");
    const auto first = data_cols(0, 1), last = data_cols(3, 100);

    // A swap without the tag exchanges all rows, but the bank tags stay with their bank numbers.
    move_bank(0, 3, move_operation::Swap, false);
    EXPECT_EQ(data_cols(3, 1), first);
    EXPECT_EQ(data_cols(0, 100), last);
    EXPECT_EQ(bank_tags[0], "Bank: 1");
    EXPECT_EQ(bank_tags[3], "Bank: 4");
    // Bank 0's comment "note of 1" did not follow its row into bank 3.
    EXPECT_EQ(mem_table[kColComment][1][3], "");  // comments stay

    // Swapping back with the tag restores the data and exchanges the tags this time.
    move_bank(0, 3, move_operation::Swap, true);
    EXPECT_EQ(data_cols(0, 1), first);
    EXPECT_EQ(bank_tags[0], "Bank: 4");
    EXPECT_EQ(bank_tags[3], "Bank: 1");

    // A move with the tag empties the source bank's data, and its tag becomes "" (not a single
    // space).
    move_bank(0, 5, move_operation::Move, true);
    EXPECT_EQ(data_cols(5, 1), first);
    EXPECT_EQ(data_cols(0, 1), std::vector<std::string>(12, ""));
    EXPECT_EQ(bank_tags[5], "Bank: 4");
    EXPECT_EQ(bank_tags[0], "");

    // A copy without the tag leaves the destination's own tag in place.
    move_bank(5, 6, move_operation::Copy, false);
    EXPECT_EQ(data_cols(6, 1), first);
    EXPECT_EQ(data_cols(5, 1), first);
    EXPECT_EQ(bank_tags[6], "Bank: 7");
}

TEST_F(ChannelMovesTest, ListTexts) {
    current_bank = 0;
    // Entries are numbered from 1 and read "<n> : <freq> - <tag>", or "<n> : Empty" for a row
    // without a frequency.
    const auto bank = bank_channel_items(0);
    ASSERT_EQ(bank.size(), 100u);
    EXPECT_EQ(bank[0], "1 : 0145.5000 - Tower");
    EXPECT_EQ(bank[2], "3 : Empty");

    // All-banks numbering runs from 1 to 1100 without restarting, with the prefix "Bank n - " or,
    // for the last 100, "Dummy - ".
    const auto all = all_channel_items();
    ASSERT_EQ(all.size(), 1100u);
    EXPECT_EQ(all[1], "Bank 1 - 2 : 0146.5200 - Fire");
    EXPECT_EQ(all[999], "Bank 10 - 1000 : Empty");
    EXPECT_EQ(all[1000], "Dummy - 1001 : Empty");

    // A bank with channels ends in a space, and an empty bank gets "  -  EMPTY".
    const auto banks = bank_items();
    ASSERT_EQ(banks.size(), 11u);
    EXPECT_EQ(banks[0], "1: Bank: 1 ");
    EXPECT_EQ(banks[9], "10: Bank: 10  -  EMPTY");
    EXPECT_EQ(banks[10], "Dummy: Dummy  -  EMPTY");
}

TEST_F(ChannelMovesTest, DialogAppliesAndShowsTheNewContentsAtTheSamePlaces) {
    // "Memory Manager" is channel mode. In it the bank-tag tick is hidden and the lists hold the
    // current bank's 100 channels.
    edit_mode = "Memory Manager";
    const auto tower = data_cols(0, 1);
    copy_move_dialog d;
    auto* from = child<QComboBox>(d, "Combo1_0");
    auto* to = child<QComboBox>(d, "Combo1_1");
    auto* apply = child<QPushButton>(d, "Command1");
    EXPECT_EQ(d.windowTitle(), "Edit Memory Data");
    EXPECT_FALSE(child<QAbstractButton>(d, "check3d1")->isVisibleTo(&d));
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(from->count(), 100);

    // Both lists on the same channel: nothing happens.
    from->setCurrentIndex(1);
    to->setCurrentIndex(1);
    // Apply is disabled here, so it is called directly. With both lists on channel 2, nothing
    // changes.
    d.apply();
    EXPECT_EQ(mem_table[kColTag][2][0], "Fire");

    // Switching to All Banks rebuilds the list with 1100 entries, resets the selection to the
    // first entry and enables Apply.
    child<QAbstractButton>(d, "option3d2_1")->click();  // All Banks
    EXPECT_EQ(from->count(), 1100);
    EXPECT_EQ(from->currentIndex(), 0);
    EXPECT_TRUE(apply->isEnabled());
    // Index 1050 is Dummy channel 1051, which is row 51 of the Dummy bank.
    to->setCurrentIndex(1050);
    child<QAbstractButton>(d, "option3d1_1")->click();  // Move
    apply->click();
    EXPECT_EQ(data_cols(kDummyBank, 51), tower);
    // After Apply both lists are rebuilt with the new texts but keep their selections. Apply is
    // disabled again until a new choice is made.
    EXPECT_EQ(from->currentIndex(), 0);
    EXPECT_EQ(to->currentIndex(), 1050);
    EXPECT_EQ(from->currentText(), "Bank 1 - 1 : Empty");
    EXPECT_EQ(to->currentText(), "Dummy - 1051 : 0145.5000 - Tower");
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(ChannelMovesTest, OkRightAfterOpeningChangesNothing) {
    // In both channel and bank mode, Ok on the initial choices changes neither the tags nor the
    // copytags setting.
    for (const char* mode : {"Memory Manager", "Memory Manager1"}) {
        edit_mode = mode;
        setup_settings.copytags = 1;
        copy_move_dialog d;
        child<QPushButton>(d, "Command3")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(mem_table[kColTag][1][0], "Tower");
        EXPECT_EQ(mem_table[kColTag][2][0], "Fire");
        EXPECT_EQ(setup_settings.copytags, 1);
    }
}

TEST_F(ChannelMovesTest, BankModeKeepsTheTagChoiceInCopytags) {
    // "Memory Manager1" is bank mode. The tick starts from copytags, the range options are hidden
    // and the lists hold 11 banks.
    edit_mode = "Memory Manager1";
    setup_settings.copytags = 1;
    copy_move_dialog d;
    EXPECT_EQ(d.windowTitle(), "Edit Memory Banks");
    auto* with_tag = child<QAbstractButton>(d, "check3d1");
    EXPECT_TRUE(with_tag->isChecked());
    EXPECT_FALSE(child<QAbstractButton>(d, "option3d2_0")->isVisibleTo(&d));
    auto* to = child<QComboBox>(d, "Combo1_1");
    EXPECT_EQ(to->count(), 11);
    // Index 7 is bank 8, and the source stays on bank 1.
    to->setCurrentIndex(7);
    with_tag->click();
    child<QAbstractButton>(d, "option3d1_2")->click();  // Swap
    // Ok writes the cleared tick back to copytags. The swap moves Tower into bank 8 while the tags
    // stay where they were.
    child<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(setup_settings.copytags, 0);
    EXPECT_EQ(mem_table[kColTag][1][7], "Tower");
    EXPECT_EQ(bank_tags[7], "Bank: 8");
}

class CopyMoveDialogTest : public MainWindowFixture {};

TEST_F(CopyMoveDialogTest, BankCommandMarksTheTableEvenWhenCancelledAndRenewsTheCaptions) {
    start();
    bank_tags[kDummyBank] = "Scratch";
    table_modified = 0;
    when_shown<copy_move_dialog>([](copy_move_dialog& d) {
        // The toolbar command opens the dialog in bank mode and puts channel mode back after it
        // closes.
        EXPECT_EQ(edit_mode, "Memory Manager1");
        d.reject();
    });
    action("Toolbar1_13")->trigger();
    // The table is marked modified even though the dialog was cancelled.
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(edit_mode, "Memory Manager");
    // The Dummy tab shows its tag alone, unlike the "1: Air" form that numbered banks use.
    EXPECT_EQ(w->findChild<QTabBar*>("tabbed1")->tabText(kDummyBank), "Scratch");
}

TEST_F(CopyMoveDialogTest, ChannelCommandCanBeUndoneAndRedrawsTheBank) {
    start();
    // Grid column 1 is the frequency and column 2 is the tag.
    g().set_text_matrix(1, 1, "145.5");
    g().set_text_matrix(1, 2, "Tower");
    table_modified = 0;
    when_shown<copy_move_dialog>([](copy_move_dialog& d) {
        // choose() also emits activated, so the dialog reacts as it does to a user's click. Index
        // 4 is channel 5.
        choose(child<QComboBox>(d, "Combo1_1"), 4);
        child<QPushButton>(d, "Command3")->click();
    });
    action("copy_channhels")->trigger();
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(g().text_matrix(5, 2), "Tower");
    // Undo empties channel 5 again and leaves channel 1 as it was.
    action("tabundo")->trigger();
    EXPECT_EQ(g().text_matrix(5, 2), "");
    EXPECT_EQ(g().text_matrix(1, 2), "Tower");
}

// Undo of a command that changed several banks brings all of them back; an
// undo of one of them alone would lose the channels moved out of the others.
TEST_F(CopyMoveDialogTest, UndoAfterAMoveAcrossBanksLosesNoChannel) {
    start();
    const struct {
        const char* name;
        int shown;             // the bank on show
        const char* command;
        std::function<void(copy_move_dialog&)> choose_and_ok;
    } cases[] = {
        {"bank swap", 0, "swapbanks",
         [](copy_move_dialog& d) {
             choose(child<QComboBox>(d, "Combo1_1"), 1);        // Load Bank 1, Save Bank 2
             child<QAbstractButton>(d, "check3d1")->setChecked(true);  // Include Bank Tag
             child<QAbstractButton>(d, "option3d1_2")->click();         // Swap
             child<QPushButton>(d, "Command3")->click();
         }},
        {"bank swap, neither on show", 2, "swapbanks",
         [](copy_move_dialog& d) {
             choose(child<QComboBox>(d, "Combo1_1"), 1);
             child<QAbstractButton>(d, "option3d1_2")->click();
             child<QPushButton>(d, "Command3")->click();
         }},
        {"bank move onto the bank on show", 0, "swapbanks",
         [](copy_move_dialog& d) {
             choose(child<QComboBox>(d, "Combo1_0"), 1);        // Load Bank 2, Save Bank 1
             child<QAbstractButton>(d, "option3d1_1")->click();  // Move
             child<QPushButton>(d, "Command3")->click();
         }},
        {"channel move into the bank on show", 0, "copy_channhels",
         [](copy_move_dialog& d) {
             child<QAbstractButton>(d, "option3d2_1")->click();  // All Banks
             choose(child<QComboBox>(d, "Combo1_0"), 100);       // channel 101
             choose(child<QComboBox>(d, "Combo1_1"), 4);         // channel 5
             child<QAbstractButton>(d, "option3d1_1")->click();  // Move
             child<QPushButton>(d, "Command3")->click();
         }},
    };
    // What a store of the grid keeps of a channel.
    auto channel = [](int bank, int row) { return mem_table[kColFreq][row][bank] + " " + mem_table[kColTag][row][bank]; };
    for (const auto& c : cases) {
        // Each case starts by showing its bank and then resets both banks' channels and tags. The
        // redraw loads this state into the grid before the command runs.
        action(("bk0_" + std::to_string(c.shown)).c_str())->trigger();
        put_channel(0, 1, "0145.5000", "Tower");
        put_channel(1, 1, "0446.0000", "Marina");
        bank_tags[0] = "Air";
        bank_tags[1] = "Sea";
        w->redraw_bank();
        when_shown<copy_move_dialog>(c.choose_and_ok);
        action(c.command)->trigger();
        // This first proves the command really changed bank 2's first channel; otherwise the undo
        // checks would prove nothing.
        ASSERT_NE(channel(1, 1), "0446.0000 Marina") << c.name;

        // table_modified is cleared so that the last check shows the undo itself marks the table.
        table_modified = 0;
        action("tabundo")->trigger();
        EXPECT_EQ(channel(0, 1), "0145.5000 Tower") << c.name;
        EXPECT_EQ(channel(1, 1), "0446.0000 Marina") << c.name;
        // Row 5 of bank 0 is the destination of the channel-move case, and after undo it must be
        // empty again.
        EXPECT_EQ(mem_table[kColTag][5][0], "") << c.name;
        EXPECT_EQ(bank_tags[0], "Air") << c.name;
        EXPECT_EQ(bank_tags[1], "Sea") << c.name;
        // Numbered bank tabs read "<n>: <tag>", so undo also restores the caption.
        EXPECT_EQ(w->findChild<QTabBar*>("tabbed1")->tabText(0), "1: Air") << c.name;
        EXPECT_EQ(table_modified, 1) << c.name;
    }
    // Leaving the bank on show ends its undo of several banks, and an older
    // snapshot of bank 2 does not come back alone to lose bank 1's channels.
    action("bk0_1")->trigger();
    action("bk0_0")->trigger();
    when_shown<copy_move_dialog>(cases[0].choose_and_ok);
    action("swapbanks")->trigger();
    action("bk0_1")->trigger();
    // Toolbar1_6 runs while bank 2 is on show. The checks require that both banks keep the swapped
    // contents afterwards.
    action("Toolbar1_6")->trigger();
    EXPECT_EQ(channel(0, 1), "0446.0000 Marina");
    EXPECT_EQ(channel(1, 1), "0145.5000 Tower");
}
