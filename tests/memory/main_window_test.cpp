// The main window in a temporary program folder: start-up, the grid and the
// clipboard through the window, and closing.
#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/registry.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "main_window_fixture.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "support/program_folder_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

// Adds two helpers to MainWindowFixture, whose start(), g(), action() and w the tests use; start()
// can take extra setup lines, as the calls with "option4=1\r\nexpert=1" show.
class MainWindowTest : public MainWindowFixture {
protected:
    // Closes the window as the window manager does; true when it closed.
    bool close_window() { return w->close(); }
    // The grid keeps the text as typed (a copy gets "146.52"), while the bank stored in mem_table
    // gets the padded form "0146.5200".
    void fill_bank_row(int row, const char* freq) {
        g().set_text_matrix(row, 1, freq);
        g().set_text_matrix(row, 2, "Tag " + std::to_string(row));
    }
};

TEST_F(MainWindowTest, StartupBuildsTheWindowInItsOrder) {
    // The band plan fills bank slot 12 of mem_table, one row per file line: the blank middle line
    // leaves row 1 empty, so the third line's step "8" lands in column 3 of row 2.
    write("bandplan.dat", "FR0144.0000 MD0 ST3\r\n\r\nFR0400.0000 MD3 ST8\r\n");
    start();
    const auto* tabs = w->findChild<QTabBar*>("tabbed1");
    // Ten scanner banks plus the Dummy bank as the eleventh tab.
    ASSERT_EQ(tabs->count(), 11);
    EXPECT_EQ(tabs->tabText(0), "1: Bank: 1");
    EXPECT_EQ(tabs->tabText(9), "10: Bank: 10");
    EXPECT_EQ(tabs->tabText(10), "Dummy");
    EXPECT_EQ(action("bk0_0")->text(), "Bank: 1");
    EXPECT_TRUE(action("bk0_0")->isChecked());  // as after a bank switch
    EXPECT_EQ(w->status_text(3), "Bank 1");
    EXPECT_FALSE(action("bk0_11")->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), kAppTitle);
    EXPECT_EQ(w->file_name(), "Untitled");

    const char* headings[] = {"Freq. (MHz)", "Tag",      "Trunk",      "Delay Time", "Record", "Beep Alert",
                              "PL/DPL",      "Lock Out", "Attenuator", "Mode",       "Step"};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(g().text_matrix(0, c), headings[c - 1]);
    // Column 3, Trunk, starts with zero width, so it is hidden.
    EXPECT_EQ(g().col_width_twips(3), 0);
    EXPECT_GT(g().col_width_twips(2), g().col_width_twips(1));
    EXPECT_EQ(g().text_matrix(1, 0), "1");
    EXPECT_EQ(g().text_matrix(100, 0), "100");
    EXPECT_EQ(g().row(), 1);
    EXPECT_EQ(g().col(), 1);

    // Banks 0 to 11 must start empty; slot 12 holds the band plan checked just below.
    for (int b = 0; b <= 11; ++b)
        for (int r = 0; r <= 111; ++r)
            for (int c = 0; c <= 12; ++c) ASSERT_EQ(mem_table[c][r][b], "") << b << " " << r << " " << c;
    EXPECT_EQ(mem_table[1][0][12], "0144.0000");
    EXPECT_EQ(mem_table[1][1][12], "");
    EXPECT_EQ(mem_table[3][2][12], "8");
    // Channel numbers follow the grid's row labels, bank index times 100 plus row (bank index 2
    // shows 201), so 301 is row 1 of bank index 3.
    EXPECT_EQ(priority_channels[3], 301);
    // The first index is the list and the second the bank, both from zero: [2][4] is list 3 of
    // bank 5.
    EXPECT_EQ(id_list_tags[2][4], "Bank 5 List 3");
    EXPECT_EQ(table_modified, 0);
    // The load guard is back to 0 once start-up has finished.
    EXPECT_EQ(w->load_guard, 0);
    EXPECT_FALSE(w->findChild<QTimer*>("Timer4")->isActive());

    // Entries whose commands come later stay disabled; built ones are enabled.
    EXPECT_TRUE(action("open_780file")->isEnabled());
    EXPECT_TRUE(action("vc")->isEnabled());
    EXPECT_TRUE(action("catch")->isEnabled());
    EXPECT_TRUE(action("savenu")->isEnabled());
    EXPECT_TRUE(action("tab_paste")->isEnabled());
    EXPECT_TRUE(action("Toolbar1_6")->isEnabled());
    EXPECT_FALSE(action("tabundo")->isEnabled());  // nothing to undo yet
}

// Leaving a bank stores its grid rows into that bank's slot of mem_table, padding the frequency,
// then the new bank is drawn from its own, still empty, rows.
TEST_F(MainWindowTest, BankSwitchStoresTheBankItLeavesAndShowsTheNewOne) {
    start();
    fill_bank_row(4, "146.52");
    auto* tabs = w->findChild<QTabBar*>("tabbed1");
    tabs->setCurrentIndex(2);
    EXPECT_EQ(current_bank, 2);
    EXPECT_EQ(mem_table[kColFreq][4][0], "0146.5200");
    EXPECT_EQ(mem_table[kColTag][4][0], "Tag 4");
    EXPECT_EQ(g().text_matrix(4, 1), "");
    EXPECT_EQ(g().text_matrix(1, 0), "201");
    EXPECT_EQ(w->status_text(3), "Bank 3");
    EXPECT_EQ(w->status_text(2), "1-------------------- ");
    EXPECT_TRUE(action("bk0_2")->isChecked());
    EXPECT_FALSE(action("bk0_0")->isChecked());

    // bk0_10 selects the Dummy bank; its labels follow the same rule, 10 times 100 plus 100 giving
    // 1100 for the last row.
    action("bk0_10")->trigger();
    EXPECT_EQ(current_bank, kDummyBank);
    EXPECT_EQ(tabs->currentIndex(), 10);
    EXPECT_EQ(g().text_matrix(100, 0), "1100");
    EXPECT_EQ(w->status_text(3), "Dummy Bank");
    EXPECT_EQ(w->status_text(1),
              "Data in dummy bank is for temporary storage only! Data is not saved nor send to scanner.");

    // Coming back redraws bank 0 from mem_table, so the padded values stored on leaving appear in
    // the grid.
    action("bk0_0")->trigger();
    EXPECT_EQ(g().text_matrix(4, 1), "0146.5200");
    EXPECT_EQ(g().text_matrix(4, 2), "Tag 4");
}

// The tag is stored with a single "&"; only the tab caption and menu text double it.
TEST_F(MainWindowTest, AnAmpersandInABankTagIsShownNotTakenAsAMnemonic) {
    start();
    bank_tags[0] = "Fire & Rescue";
    w->show_bank_tags();
    // "&&" is how a caption shows one "&".
    EXPECT_EQ(w->findChild<QTabBar*>("tabbed1")->tabText(0), "1: Fire && Rescue");
    EXPECT_EQ(action("bk0_0")->text(), "Fire && Rescue");
}

// Copy leaves the table unmodified; cut, undo, delete and paste each set table_modified, which the
// test clears before each step so every one is checked on its own.
TEST_F(MainWindowTest, EveryChangeThroughTheClipboardCommandsMarksTheTable) {
    start("option4=1\r\nexpert=1");
    fill_bank_row(1, "146.52");
    fill_bank_row(2, "146.54");
    g().select(1, 1, 2, 2);
    w->copy_cells();
    // Cells join with a tab and rows with CRLF, with no line break after the last row.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "146.52\tTag 1\r\n146.54\tTag 2");
    EXPECT_EQ(table_modified, 0);

    w->cut_cells();
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(g().text_matrix(2, 2), "");

    table_modified = 0;
    w->undo();
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(g().text_matrix(2, 2), "Tag 2");

    table_modified = 0;
    g().select(5, 2, 5, 2);
    w->delete_cells();
    EXPECT_EQ(table_modified, 1);

    table_modified = 0;
    // The trailing "\n" ends the one pasted row and must not spill an empty row into row 11.
    QGuiApplication::clipboard()->setText("147.00\tNew\n");
    g().select(10, 1, 10, 1);
    w->paste_cells();
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(g().text_matrix(10, 1), "147.00");
    EXPECT_EQ(g().text_matrix(10, 2), "New");
    EXPECT_EQ(g().text_matrix(11, 1), "");

    // The Dummy bank is never saved: clearing it asks for no save.
    action("bk0_10")->trigger();
    // Cleared after the switch, so only the Dummy bank edits below could set it again.
    table_modified = 0;
    fill_bank_row(1, "146.52");
    g().select(1, 1, 1, 2);
    w->cut_cells();
    w->delete_cells();
    w->undo();
    EXPECT_EQ(table_modified, 0);
}

// copy_lines widens the selection from one cell to columns 1 to 11 of its row and copies the whole
// line.
TEST_F(MainWindowTest, LineCommandsAndDeleteQuestion) {
    start();
    fill_bank_row(3, "146.52");
    g().set_text_matrix(3, 10, "FM");
    g().select(3, 4, 3, 4);
    w->copy_lines();
    EXPECT_EQ(g().col(), 1);
    EXPECT_EQ(g().col_sel(), 11);
    // Eleven columns give ten tabs; the last tab stands for the empty Step column after "FM".
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "146.52\tTag 3\t\t\t\t\t\t\t\tFM\t");

    g().select(7, 5, 7, 5);
    w->paste_lines();
    EXPECT_EQ(g().text_matrix(7, 1), "146.52");
    EXPECT_EQ(g().text_matrix(7, 10), "FM");

    // Deleting a whole row, columns 1 to 11, asks "Are you sure?"; the scripted No keeps the row
    // and the later Yes clears it.
    dialog_script::answer_msg(msg_result::No);
    g().select(7, 1, 7, 11);
    w->delete_cells();
    EXPECT_EQ(g().text_matrix(7, 1), "146.52");
    EXPECT_EQ(dialog_script::messages().back(), "Are you sure?");
    dialog_script::answer_msg(msg_result::Yes);
    w->delete_cells();
    EXPECT_EQ(g().text_matrix(7, 1), "");
}

// Undo holds one snapshot for the bank on show; using it disables tabundo until a new snapshot is
// taken.
TEST_F(MainWindowTest, UndoBelongsToTheBankOnShow) {
    start("option4=1\r\nexpert=1");
    fill_bank_row(1, "146.52");
    g().select(1, 1, 1, 1);
    w->delete_cells();
    EXPECT_TRUE(action("tabundo")->isEnabled());
    w->undo();
    EXPECT_EQ(g().text_matrix(1, 1), "0146.5200");
    EXPECT_FALSE(action("tabundo")->isEnabled());

    action("bk0_1")->trigger();
    EXPECT_TRUE(action("tabundo")->isEnabled());  // the switch took a snapshot of bank 1
    fill_bank_row(1, "446.00");
    g().select(1, 1, 1, 2);
    w->delete_cells();
    w->undo();
    EXPECT_EQ(g().text_matrix(1, 1), "0446.0000");
    EXPECT_EQ(mem_table[kColFreq][1][0], "0146.5200");  // bank 1 is not touched

    // The toolbar button restores the same snapshot again.
    g().set_text_matrix(1, 1, "");
    action("Toolbar1_6")->trigger();
    EXPECT_EQ(g().text_matrix(1, 1), "0446.0000");
}

// Other windows drive these timers through the start_main_* hooks; the test only checks their
// settings and effects.
TEST_F(MainWindowTest, TimersAndProgressBarServeOtherWindows) {
    start();
    mem_table[kColFreq][9][0] = "0462.5625";
    start_main_redraw_timer();
    auto* timer1 = w->findChild<QTimer*>("Timer1");
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 500);
    // Timer1 fires every 500 ms and redraws the grid from mem_table, so the value written behind
    // the grid shows up within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g().text_matrix(9, 1) == "0462.5625"; }, 2000));

    auto* timer5 = w->findChild<QTimer*>("Timer5");
    stop_waiting = 1;
    start_main_stop_reset_timer();
    EXPECT_EQ(timer5->interval(), 3000);
    EXPECT_TRUE(timer5->isSingleShot());
    // Timer5 is single-shot with 3000 ms and clears stop_waiting; restarting it at 1 ms avoids the
    // three-second wait.
    timer5->start(1);
    EXPECT_TRUE(QTest::qWaitFor([] { return stop_waiting == 0; }, 2000));

    auto* bar = w->findChild<QProgressBar*>("prstatus");
    int16_t v = 150;
    // progress_show clamps a value above 100 to 100 and writes the clamped value back through its
    // argument.
    progress_show(v);
    EXPECT_EQ(v, 100);
    EXPECT_TRUE(bar->isVisibleTo(w.get()));
    EXPECT_EQ(bar->value(), 100);
    // The bar sits inside the status bar label StatusBar1_4 rather than beside it.
    EXPECT_EQ(bar->parentWidget(), w->findChild<QLabel*>("StatusBar1_4"));
    progress_hide();
    EXPECT_FALSE(bar->isVisibleTo(w.get()));
    // Hiding the bar also resets its value to 0.
    EXPECT_EQ(bar->value(), 0);
}

// toolbar=0 starts with both toolbars hidden; mnu_toolb toggles both together and writes the new
// state to setup_settings.toolbar.
TEST_F(MainWindowTest, ToolbarsFollowTheSettingAndTheViewMenu) {
    start("option4=1\r\ntoolbar=0");
    auto* bar1 = w->findChild<QWidget*>("Toolbar1");
    auto* bar2 = w->findChild<QWidget*>("Toolbar2");
    EXPECT_FALSE(bar1->isVisibleTo(w.get()));
    EXPECT_FALSE(action("mnu_toolb")->isChecked());
    action("mnu_toolb")->trigger();
    EXPECT_TRUE(bar1->isVisibleTo(w.get()));
    EXPECT_TRUE(bar2->isVisibleTo(w.get()));
    EXPECT_EQ(setup_settings.toolbar, 1);
    action("mnu_toolb")->trigger();
    EXPECT_FALSE(bar2->isVisibleTo(w.get()));
    EXPECT_EQ(setup_settings.toolbar, 0);
}

TEST_F(MainWindowTest, HelpTextsFollowTheColumn) {
    start();
    action("shortkey")->trigger();
    // The shortcut list is shown as a message, so the last message holds its whole text.
    const std::string text = dialog_script::messages().back();
    EXPECT_EQ(
        text.rfind("You can use these keyboard shortcuts,\r\ndepending on which column is active:\r\nA = AM \r\n", 0),
        0u);
    EXPECT_NE(text.find("\r\n\r\nL = toggle CTCSS/DCS lockout on/off\r\n"), std::string::npos);

    // Rows 4 to 6 of column 11, the Step column, are selected; status panels 5 and 6 then show the
    // first and last selected row.
    g().select(4, 11, 6, 11);
    w->show_col_help();
    // The kind is the column plus one in both checks here: column 11 gives 12 and column 5 gives
    // 6.
    EXPECT_EQ(w->current_col_kind(), 12);
    EXPECT_EQ(w->status_text(1), "Select from list or use double click/spacebar to scroll the list.");
    EXPECT_EQ(w->status_text(5), "4");
    EXPECT_EQ(w->status_text(6), "6");
    g().select(1, 5, 1, 5);
    EXPECT_EQ(w->current_col_kind(), 6);  // the Record column
}
