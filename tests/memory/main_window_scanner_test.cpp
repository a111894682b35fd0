// The main window's scanner commands against the simulated scanner: Read Data
// and what the window takes over afterwards, the refusals while the Virtual
// Control window runs, and Direct Tune.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "link/port_errors.h"
#include "link/transfer_window.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "sim_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <memory>

namespace {
class MainWindowScannerTest : public SimTest {
protected:
    void start() {
        // Room for a reply to each bank-name tick on a loaded machine.
        write("setup.ini", "[setup]\r\noption4=1\r\ndelay1=100\r\n");
        write("com250.ini", "[com]\r\nport=1\r\nbaud=19200\r\n");
        w = std::make_unique<main_window>();
        ASSERT_TRUE(w->start_up());
        w->show();
    }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }

    // Closes the read/send window once done() holds (or after 5 s), from
    // inside its modal loop.
    void close_scanlink_when(std::function<bool()> done) {
        auto* poll = new QTimer(w.get());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, done, started = std::make_shared<int>(0)] {
            auto* dialog = qobject_cast<transfer_window*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (done() || ++*started > 250) {
                poll->stop();
                dialog->reject();
            }
        });
        poll->start(20);
    }

    // Reads channel 1 alone once the window is ready (after STOP when the
    // bank names failed); the window closes itself when the read is done.
    // before_click runs as the read is started.
    void read_one_channel(std::function<void()> before_click = [] {}) {
        auto* poll = new QTimer(w.get());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, before_click] {
            auto* dialog = qobject_cast<transfer_window*>(QApplication::activeModalWidget());
            if (!dialog) return;
            const QString status = dialog->findChild<QLineEdit*>("Text3")->text();
            if (status == "Reading banknames failed.") dialog->findChild<QPushButton*>("command3d1")->click();
            if (!dialog->findChild<QGroupBox*>("Frame3D6")->isEnabled()) return;
            poll->stop();
            dialog->findChild<QRadioButton*>("Option3D2_2")->setChecked(true);
            dialog->findChild<QLineEdit*>("Text10_0")->setText("1");
            dialog->findChild<QLineEdit*>("Text10_1")->setText("1");
            dialog->findChild<QCheckBox*>("Check3D3_0")->setChecked(true);
            before_click();
            dialog->findChild<QPushButton*>("command1")->click();
        });
        poll->start(20);
    }

    std::unique_ptr<main_window> w;
};
}  // namespace

TEST_F(MainWindowScannerTest, ReadTakesOverTheScannerBankTagsAndMarksTheTableUntitledAndModified) {
    scanner.edit([](sim::scanner_state& s) {
        for (int b = 0; b < 10; ++b) s.bank_tags[b] = "Scan " + std::to_string(b + 1);
        s.bank_tags[4] = "";
    });
    start();
    w->set_file_name("/tmp/mine.mem");
    auto* tabs = w->findChild<QTabBar*>("tabbed1");
    tabs->setTabText(10, "D: Dummy");  // as the bank-tag dialog leaves it
    read_one_channel();
    action("menread")->trigger();

    EXPECT_TRUE(dialog_script::messages().empty());
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(bank_tags[0], "Scan 1");
    EXPECT_EQ(bank_tags[4], "_");  // the read/send window's form of an empty name
    EXPECT_EQ(tabs->tabText(0), "1: Scan 1");
    EXPECT_EQ(tabs->tabText(4), "5: _");
    EXPECT_EQ(tabs->tabText(10), "D: Dummy");  // the read renews the ten bank tabs only
    EXPECT_EQ(action("bk0_9")->text(), "Scan 10");
}

TEST_F(MainWindowScannerTest, ReadKeepsTheTagsWhenTheNamesWereNotReadWhole) {
    scanner.reply_with("TA B J", "OK");
    start();
    w->set_file_name("/tmp/mine.mem");
    read_one_channel();
    action("menread")->trigger();
    EXPECT_EQ(list_read_ok, 0);
    EXPECT_EQ(bank_tags[0], "Bank: 1");
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(table_modified, 1);
}

// The line dies during the read: the window says so and stays; closed, it
// leaves the part read in an untitled, modified table, but a failed read is
// no read of the scanner: its bank tags and the single-bank mark stay.
TEST_F(MainWindowScannerTest, AFailedReadTakesNoBankTagsOver) {
    scanner.edit([](sim::scanner_state& s) { s.bank_tags[0] = "Scan 1"; });
    start();
    w->set_file_name("/tmp/mine.mem");
    last_read_single_bank = 1;
    // The line dies once the scanner has the presence check and "MA001".
    read_one_channel([this] { once_scanner_has(scanner.commands().size() + 3, [this] { scanner.hang_up(); }); });
    close_scanlink_when([] { return !dialog_script::messages().empty(); });
    action("menread")->trigger();
    const auto messages = dialog_script::messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(port_failure_text(1, scanner.device(), port_failure::Missing), 0), 0u);
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(scanner_bank_tags[0], "Scan 1");  // the names were read
    EXPECT_EQ(bank_tags[0], "Bank: 1");
    EXPECT_EQ(last_read_single_bank, 1);
}

TEST_F(MainWindowScannerTest, ClosingTheReadWindowUnusedChangesNothing) {
    start();
    w->set_file_name("/tmp/mine.mem");
    for (const int16_t modified : {0, 1}) {
        table_modified = modified;
        if (modified == 1) dialog_script::answer_msg(msg_result::No);  // "Data is not saved. Save it now?"
        close_scanlink_when([] { return list_read_ok == 1; });  // the bank names came in
        action("menread")->trigger();
        EXPECT_EQ(list_read_ok, 1);
        EXPECT_EQ(w->file_name(), "/tmp/mine.mem");
        EXPECT_EQ(table_modified, modified);
        EXPECT_EQ(bank_tags[0], "Bank: 1");
        EXPECT_EQ(w->findChild<QTabBar*>("tabbed1")->tabText(0), "1: Bank: 1");
    }
}

TEST_F(MainWindowScannerTest, ASecondReadWhileTheFirstWindowLoadsOpensNothing) {
    start();
    // Fires in the load's first pause, before the window shows: a second F5.
    QTimer::singleShot(0, w.get(), [this] { action("menread")->trigger(); });
    close_scanlink_when([] { return list_read_ok == 1; });
    action("menread")->trigger();
    EXPECT_TRUE(dialog_script::messages().empty());  // no "port already in use"
    EXPECT_EQ(list_read_ok, 1);
}

TEST_F(MainWindowScannerTest, UnsavedDataBeforeARead) {
    start();
    w->set_file_name("Untitled");

    // Cancel: nothing happens.
    table_modified = 1;
    dialog_script::answer_msg(msg_result::Cancel);
    action("menread")->trigger();
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Data is not saved. Save it now?"});
    EXPECT_EQ(table_modified, 1);
    EXPECT_TRUE(scanner.commands().empty());

    // Yes, then the file dialog cancelled: the read does not start.
    dialog_script::answer_msg(msg_result::Yes);
    action("menread")->trigger();
    EXPECT_EQ(table_modified, 1);
    EXPECT_TRUE(scanner.commands().empty());

    // Yes and saved: the read goes on.
    dialog_script::answer_msg(msg_result::Yes);
    dialog_script::answer_text(file("saved.mem"));
    read_one_channel();
    action("menread")->trigger();
    EXPECT_TRUE(file_exists(file("saved.mem")));
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(table_modified, 1);
}

TEST_F(MainWindowScannerTest, SendRunsTheBandplanCheckFirstWhenAsked) {
    start();
    setup_settings.bandplan = 1;
    setup_settings.option3 = 1;
    mem_table[kColFreq][1][0] = "0145.0000";
    mem_table[kColMode][1][0] = "2";  // AM; the plan says FM
    mem_table[kColStep][1][0] = "3";
    w->redraw_bank();
    table_modified = 0;
    close_scanlink_when([] { return true; });
    action("memsend")->trigger();
    EXPECT_EQ(mem_table[kColMode][1][0], "0");
    EXPECT_EQ(mem_table[kColStep][1][0], "0");
    EXPECT_EQ(table_modified, 1);
}

TEST_F(MainWindowScannerTest, RefusedWhileVirtualControlRuns) {
    start();
    vc_running = 1;
    for (const char* name : {"menread", "memsend", "comset"}) {
        dialog_script::shown().clear();
        action(name)->trigger();
        EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Not possible while Virtual Control is running"})
            << name;
    }
    EXPECT_TRUE(scanner.commands().empty());
}

TEST_F(MainWindowScannerTest, DirectTuneSendsTheChannelOfEveryMoveOfTheUser) {
    start();
    channel_grid& g = w->grid();
    g.setCurrentCell(1, 0);  // not ticked yet: nothing
    action("ditun")->trigger();
    EXPECT_TRUE(action("Toolbar2_6")->isChecked());

    w->findChild<QTabBar*>("tabbed1")->setCurrentIndex(2);
    g.setCurrentCell(4, 0);   // bank 3, row 5
    g.setCurrentCell(4, 2);   // same row, another column: tunes again
    g.select(7, 1, 7, 1);     // a move made by code: no channel choice
    w->findChild<QTabBar*>("tabbed1")->setCurrentIndex(9);
    g.setCurrentCell(99, 0);  // bank 10, row 100
    w->findChild<QTabBar*>("tabbed1")->setCurrentIndex(10);
    g.setCurrentCell(1, 0);   // Dummy bank, row 2
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() >= 4; }));
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA205", "MA205", "MA000", "MA1002"}));
    EXPECT_EQ(scanner.log()[0].bytes, "MA205\r\n");

    action("Toolbar2_6")->trigger();  // off again, from the toolbar
    EXPECT_FALSE(action("ditun")->isChecked());
    g.setCurrentCell(5, 0);
    pump_for(100);
    EXPECT_EQ(scanner.commands().size(), 4u);
}
