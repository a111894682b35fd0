// The read/send window against the simulated scanner: its load, the bank
// names, the watchdog, STOP, closing and the finishing timer.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "link/port_errors.h"
#include "link/transfer_window.h"
#include "sim_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// The exact start-up sequence load() sends, in order, with MA001 sent twice. Tests compare whole
// logs against it, and after_load() drops this many leading entries to leave only what followed.
const std::vector<std::string> kLoadCommands = {"KEY09", "MA001", "IDF", "CDF", "QUF", "MA001", "VR", "SI"};

// One full round of bank-name requests as the tests expect it: "TA B A" and "TA B B" first, then A
// through K, so 13 entries with A and B asked twice. Two rounds back to back show a restart, and
// dropping the last entry gives a round whose names were all in before "TA B K" was due.
std::vector<std::string> names_pass() {
    std::vector<std::string> out = {"TA B A", "TA B B"};
    for (char c = 'A'; c <= 'K'; ++c) out.push_back(std::string("TA B ") + c);
    return out;
}

// Fixture for the window tests; the simulated scanner, the pump helpers, the child lookups and the
// shared settings come from SimTest.
class TransferWindowTest : public SimTest {
protected:
    // A loaded window in the mode; shown (not modally) when show is true.
    std::unique_ptr<transfer_window> open_window(transfer_window::transfer_mode mode, bool show = true) {
        // load() runs before set_mode(), so the start-up commands are out before any mode-specific
        // work; the load test sees all of them with the window never shown.
        auto w = std::make_unique<transfer_window>();
        w->load();
        w->set_mode(mode);
        // Leaving the window hidden lets a test change timer intervals before activation, which is
        // when bank-name reading begins, as the bank-name test does with Timer6.
        if (show) w->show();
        return w;
    }

    // Commands the scanner got after the load.
    std::vector<std::string> after_load() const {
        auto all = scanner.commands();
        // The clamp keeps the iterator inside the log when fewer than the load's commands were
        // sent, as with a port that could not be opened, so the result is then empty.
        const size_t skip = std::min(all.size(), kLoadCommands.size());
        return {all.begin() + static_cast<long>(skip), all.end()};
    }

    // Waits until the log, load commands included, holds at least count entries; callers add the
    // load count to the number they expect after it, and false means ms ran out first.
    bool commands_reach(size_t count, int ms = 3000) {
        return pump_until([&] { return scanner.log().size() >= count; }, ms);
    }

};

TEST_F(TransferWindowTest, LoadSendsTheStartUpCommandsAndKeepsTheIdentification) {
    setup_settings.delay1 = 10;  // below the floor of 25
    auto w = open_window(transfer_window::transfer_mode::Read, false);
    // With the window never shown no bank names are asked, so the log holds the load commands and
    // nothing else.
    EXPECT_EQ(scanner.commands(), kLoadCommands);
    // Each command goes out as its text followed by CR LF.
    for (const auto& e : scanner.log()) EXPECT_EQ(e.bytes, e.command + "\r\n");
    EXPECT_EQ(scanner_version, "VR 1.00\rSI UBC785XLT\r");
    // version.ini holds the stored identification with CR LF appended.
    EXPECT_EQ(read("version.ini"), "VR 1.00\rSI UBC785XLT\r\r\n");
    EXPECT_EQ(setup_settings.delay1, 25);
    // All three step timers take the raised 25, not the 10 that was set.
    EXPECT_EQ(child<QTimer>(*w, "timer2_0")->interval(), 25);
    EXPECT_EQ(child<QTimer>(*w, "Timer4_9")->interval(), 25);
    EXPECT_EQ(child<QTimer>(*w, "Timer6")->interval(), 25);
    EXPECT_EQ(w->windowTitle(), "Read Data");
    auto* options = child<QGroupBox>(*w, "Frame3D6");
    // isEnabledTo(options) looks at each button's own state apart from its group box, so this
    // holds while the group is still locked.
    EXPECT_TRUE(child<QPushButton>(*w, "command1")->isEnabledTo(options));
    EXPECT_FALSE(child<QPushButton>(*w, "Command20")->isEnabledTo(options));
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(TransferWindowTest, APortThatCannotBeOpenedIsReportedOnceAndNothingIsSent) {
    com_settings.port = 2;  // no device
    auto w = open_window(transfer_window::transfer_mode::Read);
    // Gives the failed open time to report before the checks.
    pump_for(200);
    // The message names the port, its device and why it failed.
    const std::string why =
        "COM2 (" + file("no-port-2") + "): the device is not there. Check that the cable is plugged in.";
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{why});
    // Nothing was read, so no identification file is written.
    EXPECT_FALSE(file_exists(file("version.ini")));
    EXPECT_EQ(w->check_scanner(), 0);  // a later presence check tells of the port once
    EXPECT_EQ(dialog_script::messages().size(), 2u);
    EXPECT_EQ(dialog_script::messages()[1], why);
    // The port never opened, so the simulated scanner received nothing at all.
    EXPECT_TRUE(scanner.commands().empty());
}

TEST_F(TransferWindowTest, ReadsTheBankNamesOnActivation) {
    scanner.edit([](sim::scanner_state& s) {
        // The simulator's tags cover each case the window converts: a comma, empty tags and
        // trailing blanks.
        s.bank_tags = {"Fire", "Police, City", "", "Rail   ", "", "", "", "", "", "Last"};
    });
    // A stale value in the shared tag table shows that an empty tag on the scanner overwrites it
    // instead of leaving it.
    scanner_bank_tags[5] = "old";
    auto w = open_window(transfer_window::transfer_mode::Read, false);
    child<QTimer>(*w, "Timer6")->setInterval(100);  // every name in before the next is asked, even under load
    w->show();
    ASSERT_TRUE(pump_until([&] { return text_of(*w, "Text3") == "Names Read Ok"; }));
    EXPECT_EQ(scanlink_open, 1);
    EXPECT_EQ(list_read_ok, 1);
    auto expected = names_pass();
    expected.pop_back();  // all names were in before "TA B K" was due
    EXPECT_EQ(after_load(), expected);
    EXPECT_EQ(scanner_bank_tags[0], "Fire");
    // Commas become semicolons, empty tags become "_" and trailing blanks are trimmed.
    EXPECT_EQ(scanner_bank_tags[1], "Police; City");
    EXPECT_EQ(scanner_bank_tags[2], "_");
    EXPECT_EQ(scanner_bank_tags[3], "Rail");
    EXPECT_EQ(scanner_bank_tags[5], "_");
    EXPECT_EQ(scanner_bank_tags[9], "Last");
    auto* list = child<QComboBox>(*w, "Combo1");
    // Each entry reads bank, channel range and tag, 100 channels a bank: bank 10 spans
    // (10-1)*100+1 = 901 to 1000.
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->itemText(0), "1 / 1 - 100 / Fire");
    EXPECT_EQ(list->itemText(9), "10 / 901 - 1000 / Last");
    // No bank is picked yet after the read.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    EXPECT_EQ(w->focusWidget(), child<QWidget>(*w, "Option3D2_0"));  // the first choice, not the status line
}

TEST_F(TransferWindowTest, BankNamesWithoutTheLastBankRestartOnceThenFail) {
    // Every request for bank J gets an error reply, so no round can complete.
    scanner.answer_err("TA B J");
    auto w = open_window(transfer_window::transfer_mode::Read);
    ASSERT_TRUE(pump_until([&] { return text_of(*w, "Text3") == "Reading banknames failed."; }));
    // The extra time shows that no third round starts after the failure is reported.
    pump_for(150);
    auto expected = names_pass();
    const auto pass = names_pass();
    expected.insert(expected.end(), pass.begin(), pass.end());
    // Exactly two full rounds: the first, one restart, then the failure.
    EXPECT_EQ(after_load(), expected);
    EXPECT_EQ(list_read_ok, 0);
    // The options stay locked, and the list entries carry no tag after a failed read.
    EXPECT_FALSE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    EXPECT_EQ(child<QComboBox>(*w, "Combo1")->itemText(0), "1 / 1 - 100");
}

TEST_F(TransferWindowTest, NoReplyToTheBankNamesFreesTheOptionsAfterThreeSeconds) {
    // The scanner answers the load but nothing after it.
    scanner.silence_after(static_cast<int>(kLoadCommands.size()));
    auto w = open_window(transfer_window::transfer_mode::Read);
    // Still locked at 2.5 s; the next wait, up to 4 s in all, finds the options freed around the
    // three-second mark.
    pump_for(2500);
    EXPECT_FALSE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    ASSERT_TRUE(pump_until([&] { return child<QGroupBox>(*w, "Frame3D6")->isEnabled(); }, 1500));
    // No status text is set when the names simply never arrive.
    EXPECT_EQ(text_of(*w, "Text3"), "");
    EXPECT_EQ(list_read_ok, 0);
    // Only the first two requests go out; the round does not advance without replies.
    EXPECT_EQ(after_load(), (std::vector<std::string>{"TA B A", "TA B B"}));
}

TEST_F(TransferWindowTest, WatchdogRetriesASilentScannerAndGivesUpAtTen) {
    auto w = open_window(transfer_window::transfer_mode::Read, false);
    // Silencing after open_window leaves the load answered; only the channel request onward goes
    // unanswered.
    scanner.silence_after(0);
    // A 50 ms watchdog lets all ten rounds finish well within the 8 s wait.
    child<QTimer>(*w, "Timer1")->setInterval(50);
    w->ask_channel(5);
    ASSERT_TRUE(pump_until([&] { return !dialog_script::messages().empty(); }, 8000));
    pump_for(200);
    std::vector<std::string> expected = {"MA005"};
    // Each of the nine retries sends two empty lines and then the request again, so 1 + 9*3 = 28
    // entries; the tenth timeout gives up instead of retrying.
    for (int retry = 1; retry <= 9; ++retry) expected.insert(expected.end(), {"", "", "MA005"});
    EXPECT_EQ(after_load(), expected);
    const auto log = scanner.log();
    // An empty entry goes out as a bare CR LF.
    EXPECT_EQ(log[kLoadCommands.size() + 1].bytes, "\r\n");
    ASSERT_EQ(dialog_script::shown().size(), 1u);
    EXPECT_EQ(dialog_script::shown()[0].text,
              "Communication Timeout. Please check if scanner is switched on/connected/in remote mode.\r\n\r\n"
              "No channel was read whole.");
    EXPECT_EQ(dialog_script::shown()[0].title, "Error");
    // On giving up the status names the retry count, the watchdog stops and the options unlock.
    EXPECT_EQ(text_of(*w, "Text3"), "Error: retrycount: 10");
    EXPECT_FALSE(child<QTimer>(*w, "Timer1")->isActive());
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());  // stopped
}

TEST_F(TransferWindowTest, WatchdogAsksForChannel1000As000) {
    auto w = open_window(transfer_window::transfer_mode::Read, false);
    scanner.silence_after(0);
    child<QTimer>(*w, "Timer1")->setInterval(50);
    // The channel field keeps 1000 while the command sends 000.
    w->ask_channel(1000);
    EXPECT_EQ(text_of(*w, "Text4"), "1000");
    // Four entries past the load are the first request plus one full retry.
    ASSERT_TRUE(commands_reach(kLoadCommands.size() + 4));
    w->stop_transfer();
    EXPECT_EQ(after_load(), (std::vector<std::string>{"MA000", "", "", "MA000"}));
    EXPECT_EQ(text_of(*w, "Text5"), "1");
}

TEST_F(TransferWindowTest, AReplyWithoutCrStopsTheTransferAfterTwoSeconds) {
    auto w = open_window(transfer_window::transfer_mode::Read, false);
    // From here replies arrive without their CR.
    scanner.drop_cr(true);
    // The options are locked as during a transfer, so the later check shows that the failure
    // unlocks them.
    w->lock_options();
    w->ask_channel(5);
    // The two-second line-end timeout fires within the 4 s wait and is reported as a message.
    ASSERT_TRUE(pump_until([&] { return !dialog_script::messages().empty(); }, 4000));
    EXPECT_EQ(dialog_script::messages()[0], "CRLF timeout _ check baudrate / comport settings.");
    EXPECT_FALSE(child<QTimer>(*w, "Timer1")->isActive());
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    scanner.drop_cr(false);
    w->ask_channel(6);  // the port was opened again
    // Two entries past the load are the earlier MA005 and a new request, so sending works again
    // after the failure.
    ASSERT_TRUE(commands_reach(kLoadCommands.size() + 2));
}

TEST_F(TransferWindowTest, ASplitReplyIsCollectedWhole) {
    scanner.split_replies(5);  // well within the 25 ms between name requests
    auto w = open_window(transfer_window::transfer_mode::Read);
    ASSERT_TRUE(pump_until([&] { return text_of(*w, "Text3") == "Names Read Ok"; }, 5000));
    // The pieces are joined into one reply, so no timeout or error message results.
    EXPECT_TRUE(dialog_script::messages().empty());
}

class FinishTest : public TransferWindowTest {
protected:
    void SetUp() override {
        TransferWindowTest::SetUp();
        // synctagst is set to 1 for every finishing test.
        setup_settings.synctagst = 1;
        for (int b = 0; b < 10; ++b) {
            // Tags "Bank: 1" to "Bank: 10" and priority channels 1, 101, ..., 901 give each bank a
            // distinct command.
            bank_tags[b] = "Bank: " + std::to_string(b + 1);
            priority_channels[b] = static_cast<int16_t>(b * 100 + 1);
        }
        bank_tags[1] = "Two\r\nAC";  // nothing in a tag makes a command of its own
        // Bank J's channel 1000 tests the three-digit form the send expects ("PC J000").
        priority_channels[9] = 1000;
    }
    // Runs the finishing timer of a send window with the range option given;
    // delay_ms is the pause after each bank tag.
    std::unique_ptr<transfer_window> finish_send(const char* option, int bank = -1, int16_t delay_ms = 25) {
        auto w = open_window(transfer_window::transfer_mode::Send);
        // Lets the start-up traffic settle before the log is cleared.
        pump_for(50);
        // Set after the load, which raises delay1 to its floor; the finishing timer then pauses
        // this long after each bank tag.
        setup_settings.delay1 = delay_ms;
        child<QRadioButton>(*w, option)->setChecked(true);
        // A negative bank leaves the list as it is.
        if (bank >= 0) child<QComboBox>(*w, "Combo1")->setCurrentIndex(bank);
        // After clearing, commands() holds only the finishing traffic.
        scanner.clear_log();
        // Timer3 is started directly rather than through a button.
        child<QTimer>(*w, "Timer3")->start();
        return w;
    }
};

TEST_F(FinishTest, SendModeSendsAllBankTagsAndPriorityChannelsThenCloses) {
    auto w = finish_send("Option3D2_0");
    // The window hides itself once finishing is done.
    ASSERT_TRUE(pump_until([&] { return !w->isVisible(); }));
    std::vector<std::string> expected;
    for (int b = 0; b < 10; ++b)
        expected.push_back(std::string("TA B ") + char('A' + b) + " " + (b == 1 ? "TwoAC" : bank_tags[b]));
    for (int b = 0; b < 10; ++b)
        expected.push_back(std::string("PC ") + char('A' + b) + (b == 9 ? "000" : std::to_string(priority_channels[b])));
    EXPECT_EQ(scanner.commands(), expected);
    // The simulator stores 1000 for bank J even though "000" was sent.
    EXPECT_EQ(scanner.state().priority[9], 1000);
    // Finishing accepts the dialog and leaves the scanner link closed.
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(scanlink_open, 0);
}

TEST_F(FinishTest, SendModeWithOneBankSendsThatBankOnly) {
    // Option3D2_1 with list index 2 picks bank C, so only its tag "Bank: 3" and its channel 201 go
    // out.
    auto w = finish_send("Option3D2_1", 2);
    ASSERT_TRUE(pump_until([&] { return !w->isVisible(); }));
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"TA B C Bank: 3", "PC C201"}));
}

TEST_F(FinishTest, ReadModeReadsThePriorityChannels) {
    // Only the simulator's bank C priority differs from the table's 201.
    scanner.edit([](sim::scanner_state& s) { s.priority[2] = 250; });
    auto w = open_window(transfer_window::transfer_mode::Read);
    ASSERT_TRUE(pump_until([&] { return text_of(*w, "Text3") == "Names Read Ok"; }));
    child<QCheckBox>(*w, "Check3D3_0")->setChecked(true);
    scanner.clear_log();
    child<QTimer>(*w, "Timer3")->start();
    ASSERT_TRUE(pump_until([&] { return !w->isVisible(); }));
    // Ten requests, one per bank; the third, "PC C", brings 250 into the shared table, while bank
    // A's entry reads 1.
    EXPECT_EQ(scanner.commands().size(), 10u);
    EXPECT_EQ(scanner.commands()[2], "PC C");
    EXPECT_EQ(priority_channels[2], 250);
    EXPECT_EQ(priority_channels[0], 1);
}

// The finishing timer pauses 0.3 s after the first bank tag; what happens
// 0.15 s in runs inside that pause.
TEST_F(FinishTest, StopDuringAPauseEndsTheTransferForGood) {
    // A 300 ms pause gives the click at 150 ms a span in which the second tag is not yet due.
    auto w = finish_send("Option3D2_0", -1, 300);
    QTimer::singleShot(150, [&] { QTest::mouseClick(child<QPushButton>(*w, "command3d1"), Qt::LeftButton); });
    pump_for(800);
    // Only the first tag went out: STOP ends the run instead of delaying it.
    EXPECT_EQ(scanner.commands(), std::vector<std::string>{"TA B A Bank: 1"});
    // Stopping keeps the window open with its options usable.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
}

TEST_F(FinishTest, ClosingDuringAPauseEndsTheTransferForGood) {
    auto w = finish_send("Option3D2_0", -1, 300);
    QTimer::singleShot(150, [&] { w->close(); });
    pump_for(800);
    // The second tag never goes out and the link ends closed.
    EXPECT_EQ(scanner.commands().size(), 1u);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(scanlink_open, 0);
}

TEST_F(FinishTest, AWindowDestroyedDuringAPauseIsNotTouched) {
    auto w = finish_send("Option3D2_0", -1, 300);
    // The lambda holds w by reference, so the reset destroys the window mid-pause and empties the
    // test's own pointer.
    QTimer::singleShot(150, [&] { w.reset(); });
    pump_for(800);
    EXPECT_EQ(w, nullptr);
    // After destruction nothing more is sent and the link is closed.
    EXPECT_EQ(scanner.commands().size(), 1u);
    EXPECT_EQ(scanlink_open, 0);
}

TEST_F(TransferWindowTest, SendModeListsTheBanksAndIsReadyAtOnce) {
    // A frequency makes bank 1 non-empty; bank 3 has none and is marked EMPTY.
    mem_table[kColFreq][5][0] = "0145.5250";
    bank_tags[0] = "Fire";
    bank_tags[2] = "Bank: 3";
    auto w = open_window(transfer_window::transfer_mode::Send);
    // In send mode the options free without any bank names being read.
    ASSERT_TRUE(pump_until([&] { return child<QGroupBox>(*w, "Frame3D6")->isEnabled(); }));
    auto* list = child<QComboBox>(*w, "Combo1");
    // Send-mode entries put two spaces after the bank number, and an empty bank adds "-  EMPTY".
    EXPECT_EQ(list->itemText(0), "1  / 1 - 100 / Fire");
    EXPECT_EQ(list->itemText(2), "3  -  EMPTY / 201 - 300 / Bank: 3");
    EXPECT_FALSE(child<QCheckBox>(*w, "Check3D5")->isVisible());
    EXPECT_EQ(w->windowTitle(), "Send Data");
    EXPECT_EQ(w->focusWidget(), child<QWidget>(*w, "Option3D2_0"));
    pump_for(100);
    // Even after more time, send mode sends nothing past the load.
    EXPECT_EQ(scanner.commands(), kLoadCommands);
}

TEST_F(TransferWindowTest, RangeOptionsKeyFilterAndProgress) {
    auto w = open_window(transfer_window::transfer_mode::Send);
    pump_for(50);
    auto* single = child<QRadioButton>(*w, "Option3D2_1");
    auto* list = child<QComboBox>(*w, "Combo1");
    auto* erase = child<QPushButton>(*w, "Command3");
    // Choosing one bank enables the bank list and the Command3 button.
    single->setChecked(true);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(erase->isEnabled());
    list->setCurrentIndex(2);
    child<QLineEdit>(*w, "Text4")->setText("250");
    // Progress is measured within the chosen range: bank 3 spans 201 to 300, so 250 gives
    // (250-200)/100 = 50%.
    EXPECT_EQ(child<QProgressBar>(*w, "panel3d1")->value(), 50);

    // Going back to all banks disables and deselects the list and disables Command3.
    child<QRadioButton>(*w, "Option3D2_0")->setChecked(true);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(erase->isEnabled());
    child<QLineEdit>(*w, "Text4")->setText("500");
    // Over all 1000 channels, 500 is again 50%.
    EXPECT_EQ(child<QProgressBar>(*w, "panel3d1")->value(), 50);

    auto* start = child<QLineEdit>(*w, "Text10_0");
    start->clear();
    QTest::keyClicks(start, "1a-x.9");
    // The field takes only digits, '-' and '.', so "1a-x.9" leaves "1-.9".
    EXPECT_EQ(start->text(), "1-.9");
    QTest::keyClick(start, Qt::Key_Backspace);
    // Backspace still passes the filter.
    EXPECT_EQ(start->text(), "1-.");

    child<QPushButton>(*w, "Command22")->click();
    EXPECT_TRUE(child<QCheckBox>(*w, "Check3D3_0")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "Check3D3_2")->isChecked());
}

TEST_F(TransferWindowTest, DelayControlsAt19200) {
    auto w = open_window(transfer_window::transfer_mode::Send);
    auto* slider = child<QScrollBar>(*w, "HScroll1");
    auto* shown = child<QLineEdit>(*w, "Text6");
    EXPECT_TRUE(slider->isVisible());
    // The slider starts at the current delay1, 25 here.
    EXPECT_EQ(slider->value(), 25);
    slider->setValue(250);
    // Moving the slider writes delay1 and retimes the step timers at once.
    EXPECT_EQ(setup_settings.delay1, 250);
    EXPECT_EQ(child<QTimer>(*w, "timer2_3")->interval(), 250);
    EXPECT_EQ(child<QTimer>(*w, "Timer4_0")->interval(), 250);
    // The watchdog and the bank-name timers keep their time as the steps do.
    for (const QTimer* t : w->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_EQ(t->timerType(), Qt::PreciseTimer) << t->objectName().toStdString();
    // Text6 mirrors the value; its colour is green at 250 and red at 60.
    EXPECT_EQ(shown->text(), "250");
    EXPECT_TRUE(shown->styleSheet().contains("green"));
    slider->setValue(60);
    EXPECT_TRUE(shown->styleSheet().contains("red"));
    child<QPushButton>(*w, "Command10")->click();
    // Command10 sets 100 in both the setting and the slider.
    EXPECT_EQ(setup_settings.delay1, 100);
    EXPECT_EQ(slider->value(), 100);
}

TEST_F(TransferWindowTest, DelayBeyondTheSliderStaysAndSlowRatesHideTheControls) {
    setup_settings.delay1 = 400;
    com_settings.port = 2;  // no start-up pauses
    auto fast = open_window(transfer_window::transfer_mode::Send, false);
    EXPECT_EQ(setup_settings.delay1, 400);
    // The slider stops at its end of 250 while the setting and the timer keep 400.
    EXPECT_EQ(child<QScrollBar>(*fast, "HScroll1")->value(), 250);
    EXPECT_EQ(child<QTimer>(*fast, "Timer4_0")->interval(), 400);
    // The first window is destroyed before the second one is opened.
    fast.reset();

    // Port 1 at 9600 baud.
    com_settings = {1, 9600, 0};
    setup_settings.delay1 = 25;
    auto slow = open_window(transfer_window::transfer_mode::Send);
    // At 9600 the slider and Command10 are hidden.
    EXPECT_FALSE(child<QScrollBar>(*slow, "HScroll1")->isVisible());
    EXPECT_FALSE(child<QPushButton>(*slow, "Command10")->isVisible());
}

}  // namespace
