// The hit log in the Virtual Control window against the simulated scanner:
// hits as the scanner stops on them, the history grid, the log file, the
// history export, Copy, and the keys sent after a hit.
#include "../keys_fixture.h"
#include "core/text_file.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The fixture puts channel 205 in bank 3 and channel 310 in bank 4, each with its own tag. It
// starts the scanner in mode 0 and points vfo.ini's log at a file in the test folder.
class HitLogTest : public KeysTest {
protected:
    void SetUp() override {
        KeysTest::SetUp();
        // With the UK default locale, the stamp has a fixed time and date form, so whole lines can
        // be compared. TearDown puts the system default back, so later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        scanner.edit([](sim::scanner_state& s) {
            s.channels[205] = {.freq = "01455250", .tag = "Fire North", .mode = "NFM"};
            s.channels[310] = {.freq = "01551000", .tag = "Water", .mode = "FM"};
            // bank_tags counts from zero: index 2 is the tag the lines show for bank 3, and index
            // 3 the one for bank 4.
            s.bank_tags[2] = "Fire Dept";
            s.bank_tags[3] = "Utilities";
            s.channel = 205;
            s.mode = 0;
        });
        // The [log] filename is where the panel writes hits once Check3 is ticked.
        write("vfo.ini", "[log]\r\nfilename = " + log_path() + "\r\n");
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        KeysTest::TearDown();
    }

    std::string log_path() const { return file("hits.csv"); }

    // The panel polling fast, hits looked for every 20 ms, on a fixed clock.
    std::unique_ptr<panel_window> hit_panel() {
        auto w = fast_panel([](panel_window& panel) {
            // A fixed clock gives every hit the same time and date.
            panel.hit_clock = [] { return QDateTime(QDate(2026, 3, 12), QTime(10, 0, 30)); };
        });
        timer(*w, "Timer8")->setInterval(20);
        return w;
    }

    // The scanner scans until the panel has seen it, then stops on channel
    // (squelch open, with what change adds) until the panel shows it busy.
    void stop_on(panel_window& w, int channel, const std::function<void(sim::scanner_state&)>& change = {}) {
        // Closing the squelch makes the scanner scan. Waiting for fast_cycle means the panel has
        // seen the scan, which resets the hit guards, before the stop is made.
        scanner.edit([](sim::scanner_state& s) { s.squelch_open = false; });
        ASSERT_TRUE(pump_until([&] { return w.fast_cycle; }));
        scanner.edit([&](sim::scanner_state& s) {
            s.channel = channel;
            s.squelch_open = true;
            if (change) change(s);
        });
        // Busy with the fast cycle over means the stop is on the panel's display. Logging may
        // still come a tick later, so callers then wait for the row count.
        ASSERT_TRUE(pump_until([&] { return !w.fast_cycle && w.busy; }));
    }
    // Ticks enough for any hit on show to be logged.
    static void settle() { pump_for(150); }

    static QTableWidget* grid(const panel_window& w) { return child<QTableWidget>(w, "loggrid"); }
    // History row 1.. as the grid shows it, columns 0..8 joined by commas.
    static std::string grid_row(const panel_window& w, int row) {
        std::string out;
        // Grid rows count from zero while history rows count from 1.
        for (int c = 0; c < 9; ++c) out += (c ? "," : "") + grid(w)->item(row - 1, c)->text().toStdString();
        return out;
    }
    static int rows_logged(const panel_window& w) {
        int n = 0;
        while (n < 100 && !w.history.cell(n + 1, 0).empty()) ++n;
        return n;
    }
    static void tick(const panel_window& w, const char* box, bool on = true) {
        // setChecked emits the box's signals only when the state changes, so ticking a box that is
        // already ticked does nothing.
        child<QCheckBox>(w, box)->setChecked(on);
    }

    // Channel 205's line as logged, in the fixture's locale and clock.
    static constexpr const char* kScanLine =
        "SCAN , 3:Fire Dept        , 0205:Fire North       ,  145.5250 ,  ,  ,  , 10:00 , NFM,12/03/2026";
};

}  // namespace

TEST_F(HitLogTest, AConventionalHitIsLoggedOnceNotAgainWhenTheScanStopsOnItAgain) {
    auto w = hit_panel();
    pin_mode(*w, "00");
    // Check3 turns on logging to the file named in vfo.ini.
    tick(*w, "Check3");
    stop_on(*w, 205);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));
    // The history keeps the date in column 9, while the grid stops at column 8.
    EXPECT_EQ(w->history.cell(1, 9), "12/03/2026");
    EXPECT_EQ(grid_row(*w, 1),
              "SCAN , 3:Fire Dept        , 0205:Fire North       ,  145.5250 ,  ,  ,  , 10:00 , NFM");
    EXPECT_EQ(grid(*w)->item(0, 9)->text(), "");  // the grid shows no date
    // More ticks with the same stop on the display add no row.
    settle();
    EXPECT_EQ(rows_logged(*w), 1);

    // After a scan, the same frequency is still not logged again, because the last frequency stays
    // the guard.
    stop_on(*w, 205);  // scanned, stopped on the same frequency
    settle();
    EXPECT_EQ(rows_logged(*w), 1);
    stop_on(*w, 310);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 2; }));
    EXPECT_EQ(w->history.cell(1, 3), "  155.1000 ");
    EXPECT_EQ(w->history.cell(2, 3), "  145.5250 ");
    // The file holds one heading and then both lines; channel 310 is listed under bank 4 with its
    // own bank tag.
    EXPECT_EQ(read("hits.csv"), std::string("TOLVEN,Zarvo, Vandrelund\r\n") + kScanLine + "\r\n" +
                                    "SCAN , 4:Utilities        , 0310:Water            ,  155.1000 ,  ,  ,  , 10:00 , FM "
                                    ",12/03/2026\r\n");
}

TEST_F(HitLogTest, TrunkCtcssAndDcsHitsInTheirLineForms) {
    auto w = hit_panel();
    pin_mode(*w, "00");
    // A stop with a CTCSS tone gives two rows: the scan line first, then the tone line, which ends
    // up in row 1.
    stop_on(*w, 205, [](sim::scanner_state& s) { s.ctcss = "114.8"; });
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 2; }));
    EXPECT_EQ(w->history.cell(1, 0), "SUB ");
    stop_on(*w, 310, [](sim::scanner_state& s) {
        s.ctcss.clear();
        s.dcs = "023";
    });
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 4; }));

    scanner.clear_faults();  // the mode as the scanner has it
    scanner.edit([](sim::scanner_state& s) {
        s.squelch_open = true;
        s.mode = 12;  // Motorola ID scan
        // Bank letter C is logged as bank 3, and with talk list 2 the slot column reads 3-2.
        s.trunk_bank = 'C';
        s.talk_group = "4567";
        s.talk_freq = "08510125";
        s.talk_list = 2;
    });
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 5; }));
    // While the same ID stays on the display, it is logged only once.
    settle();
    ASSERT_EQ(rows_logged(*w), 5);
    const std::string expected[] = {
        "ID , 3 , 3-2 ,  851.0125 , 4567 ,  ,  , 10:00 , FM ,12/03/2026",
        "DCS , 4 , 0310 ,  155.1000 ,   ,   , 023 , 10:00, FM ,12/03/2026",
        "SCAN , 4:Utilities        , 0310:DCS     023      ,  155.1000 ,  ,  ,  , 10:00 , FM ,12/03/2026",
        "SUB , 3 , 0205 ,  145.5250 ,   , 114.8 ,   , 10:00, NFM,12/03/2026",
        "SCAN , 3:Fire Dept        , 0205: ,  145.5250 ,  ,  ,  , 10:00 , NFM,12/03/2026",
    };
    // Export row 1 is the newest hit. Each row carries its date and a trailing comma, which the
    // grid does not show.
    const std::vector<std::string> exported = w->history.export_lines();
    for (int r = 0; r < 5; ++r) EXPECT_EQ(exported[r + 1], expected[r] + ",");
}

TEST_F(HitLogTest, AutoLockoutAndResumeAfterATrunkHitAndASearchHit) {
    auto w = hit_panel();
    scanner.clear_log();
    // Check7 and Check9 are ticked for the trunk hit, then swapped for Check8 and Check10 for the
    // search hit.
    for (const char* box : {"Check7", "Check9"}) tick(*w, box);
    scanner.edit([](sim::scanner_state& s) {
        s.mode = 10;  // Motorola ID search
        s.trunk_bank = 'C';
        s.talk_group = "4567";
        s.talk_freq = "08510125";
        s.squelch_open = true;
    });
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));
    ASSERT_TRUE(heard_keys(2));
    // Lockout goes first and resume second, and only these two keys are sent.
    EXPECT_EQ(keys_heard(), (std::vector<std::string>{"KEY06", "KEY00"}));
    EXPECT_EQ(w->history.cell(1, 0), "ID ");
    // RESUME moved the scanner on.
    EXPECT_TRUE(pump_until([&] { return !w->busy; }));

    for (const char* box : {"Check7", "Check9"}) tick(*w, box, false);
    for (const char* box : {"Check8", "Check10"}) tick(*w, box);
    scanner.clear_log();
    scanner.edit([](sim::scanner_state& s) {
        s.mode = 2;
        s.ranges[0].lower = "01440000";
        // found is the frequency the search stops on, and it appears in the frequency column.
        s.found = "01465200";
        s.squelch_open = true;
    });
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 2; }));
    ASSERT_TRUE(heard_keys(2));
    EXPECT_EQ(keys_heard(), (std::vector<std::string>{"KEY06", "KEY00"}));
    EXPECT_EQ(w->history.cell(1, 0), "SRC ");
    EXPECT_EQ(w->history.cell(1, 3), "  146.5200 ");
}

TEST_F(HitLogTest, OnlyLogNewLogsAFrequencyOncePerBankUntilTheHistoryIsCleared) {
    auto w = hit_panel();
    pin_mode(*w, "00");
    tick(*w, "Check4");
    // Channel 206 is in bank 3 too, with no tag, so 205 and 206 share one bank's record.
    scanner.edit([](sim::scanner_state& s) { s.channels[206] = {.freq = "01460000", .tag = "", .mode = "NFM"}; });
    stop_on(*w, 205);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));
    stop_on(*w, 206);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 2; }));
    // With Check4 ticked, 205 is already recorded for bank 3, so stopping on it again after 206
    // adds nothing.
    stop_on(*w, 205);
    settle();
    EXPECT_EQ(rows_logged(*w), 2);

    // Clear History empties the rows and the per-bank record, so 205 is logged again afterwards.
    child<QPushButton>(*w, "cmdClearHistory")->click();
    EXPECT_EQ(rows_logged(*w), 0);
    EXPECT_EQ(grid(*w)->item(0, 3)->text(), "");
    stop_on(*w, 205);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));
}

TEST_F(HitLogTest, SaveCurrentHistoryWritesEveryRowUnderItsFirstLine) {
    auto w = hit_panel();
    pin_mode(*w, "00");
    stop_on(*w, 205);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));

    // An empty answer counts as a cancel, and nothing is written.
    dialog_script::answer_text("");  // cancelled
    child<QPushButton>(*w, "cmdSaveHistory")->click();
    // A name without a point gets ".csv" added; a file with the bare name is never made.
    dialog_script::answer_text(file("history"));
    child<QPushButton>(*w, "cmdSaveHistory")->click();
    EXPECT_FALSE(file_exists(file("history")));
    const auto lines = read_text_lines(file("history.csv"));
    ASSERT_TRUE(lines);
    // The file has the heading plus 100 rows, empty rows included.
    ASSERT_EQ(lines->size(), 101u);
    EXPECT_EQ((*lines)[0], "TOLVEN,logdata,Zarvo,Vandrelund");
    EXPECT_EQ((*lines)[1], std::string(kScanLine) + ",");
    EXPECT_EQ((*lines)[100], ",,,,,,,,,,");

    // A name with a point is kept as chosen (the dialog asked about it).
    write("history.txt", "old");
    // A name with a point is written over without a message here.
    dialog_script::answer_text(file("history.txt"));
    child<QPushButton>(*w, "cmdSaveHistory")->click();
    EXPECT_EQ(read_text_lines(file("history.txt"))->size(), 101u);
    EXPECT_TRUE(dialog_script::messages().empty());
    // With ".csv" added, a file of that name is asked about.
    write("history.csv", "old");
    dialog_script::answer_text(file("history"));
    // Answering No to the question leaves the existing file as it was.
    dialog_script::answer_msg(msg_result::No);
    child<QPushButton>(*w, "cmdSaveHistory")->click();
    EXPECT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(read("history.csv"), "old");
}

TEST_F(HitLogTest, LoggingToDiskAppendsAndAFileThatCannotBeOpenedIsTold) {
    write("hits.csv", "TOLVEN,Zarvo, Vandrelund\r\nearlier\r\n");
    auto w = hit_panel();
    pin_mode(*w, "00");
    auto* box = child<QCheckBox>(*w, "Check3");
    box->setChecked(true);
    box->setChecked(false);
    // Each tick opens the file to append. Only a new or empty file gets a heading, so the earlier
    // line stays and there is still one heading.
    box->setChecked(true);  // ticked twice: nothing emptied, no second heading
    stop_on(*w, 205);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));
    EXPECT_EQ(read("hits.csv"), std::string("TOLVEN,Zarvo, Vandrelund\r\nearlier\r\n") + kScanLine + "\r\n");

    // "....": the next ticking takes the name; ".csv" when it has no point.
    dialog_script::answer_text(file("new"));
    // The button sets log_filename and Label18 only. The name is used the next time the box is
    // ticked.
    child<QPushButton>(*w, "cmdLogFile")->click();
    EXPECT_EQ(log_filename, file("new.csv"));
    EXPECT_EQ(label(*w, "Label18").toStdString(), file("new.csv"));
    EXPECT_FALSE(file_exists(file("new.csv")));  // the open log goes on
    dialog_script::answer_text("");
    // An empty answer keeps the name already chosen.
    child<QPushButton>(*w, "cmdLogFile")->click();
    EXPECT_EQ(log_filename, file("new.csv"));
    dialog_script::answer_text(file("hits.txt"));
    child<QPushButton>(*w, "cmdLogFile")->click();
    EXPECT_EQ(log_filename, file("hits.txt"));

    // If the named file cannot be opened, ticking gives one message and unticks the box, while
    // hits still go into the history.
    log_filename = file("missing/hits.csv");
    box->setChecked(false);
    box->setChecked(true);
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(dialog_script::messages()[0].rfind("The log file could not be opened: " + file("missing/hits.csv"), 0), 0u);
    EXPECT_FALSE(box->isChecked());
    stop_on(*w, 310);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 2; }));  // the history goes on
}

TEST_F(HitLogTest, LoggingToDiskIsStillOnWhenThePanelOpensAgain) {
    // A vfo.ini of before the box was kept: it reads as unticked.
    write("vfo.ini", "[log]\r\nfilename = " + log_path() + "\r\n[options]\r\noption1 = 0\r\noption13= 0\r\n");
    auto w = hit_panel();
    EXPECT_FALSE(child<QCheckBox>(*w, "Check3")->isChecked());
    tick(*w, "Check3");
    w->close();
    // One line more at the end: every older line stays where it was.
    const std::string vfo = read("vfo.ini");
    // Closing adds option14 after the last option, so older lines stay in place.
    EXPECT_TRUE(vfo.ends_with("\r\noption12= 0\r\noption13= 0\r\noption14= 1\r\n")) << vfo;

    w = hit_panel();
    EXPECT_TRUE(child<QCheckBox>(*w, "Check3")->isChecked());
    pin_mode(*w, "00");
    stop_on(*w, 205);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));
    EXPECT_EQ(read("hits.csv"), std::string("TOLVEN,Zarvo, Vandrelund\r\n") + kScanLine + "\r\n");

    tick(*w, "Check3", false);
    w->close();
    // Unticking is saved as 0, and the next panel opens unticked.
    EXPECT_NE(read("vfo.ini").find("\r\noption14= 0\r\n"), std::string::npos);
    w = hit_panel();
    EXPECT_FALSE(child<QCheckBox>(*w, "Check3")->isChecked());
}

TEST_F(HitLogTest, CopyShowsTheSelectedCellsAndPutsThemOnTheClipboard) {
    auto w = hit_panel();
    pin_mode(*w, "00");
    stop_on(*w, 205);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 1; }));
    stop_on(*w, 310);
    ASSERT_TRUE(pump_until([&] { return rows_logged(*w) == 2; }));
    // Grid rows 0 to 1 and columns 0 to 1 are selected; row 0 holds the newest hit, on channel
    // 310.
    grid(*w)->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    child<QAction>(*w, "mnuCopy")->trigger();
    const std::string copied = "SCAN \t 4:Utilities        \r\nSCAN \t 3:Fire Dept        ";
    ASSERT_EQ(dialog_script::messages(), (std::vector<std::string>{copied}));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), copied);

    // Ctrl+C in the grid is the menu's Copy, not the grid's own copy of a cell.
    grid(*w)->clearSelection();
    // With no selection, Copy takes the current cell, which is history row 2 in the channel
    // column.
    grid(*w)->setCurrentCell(1, 2);
    // The window is activated and the grid focused so the key press reaches the grid's shortcut.
    w->activateWindow();
    grid(*w)->setFocus();
    QTest::keyClick(grid(*w), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(dialog_script::messages().size(), 2u);
    EXPECT_EQ(dialog_script::messages()[1], " 0205:Fire North       ");
}
