// The priority-channel dialog: validation of its boxes, and the dialog
// against the simulated scanner (load sequence, Read, Send, Close).
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/port_errors.h"
#include "memory/dialogs/priority_dialog.h"
#include "memory/dialogs/priority_edit.h"
#include "sim_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <ostream>
#include <tuple>

namespace {

// `validated_priority` keeps a box within its bank's 100 channels, from 100·bank+1 to
// 100·bank+100. Anything empty or outside that range becomes the bank's first channel. Results pad
// to three digits, so "101" in bank 0 gives "001" and "000" in bank 9 gives "901"; 1000 stays four
// digits.
TEST(PriorityEdit, BoxesStayInsideTheirBank) {
    struct test_case {
        const char* box;
        int bank;
        const char* validated;
    };
    const test_case cases[] = {
        {"0", 2, "201"},   {"", 2, "201"},     {"150", 2, "201"},  {"301", 2, "201"}, {"250", 2, "250"},
        {"7", 0, "007"},   {"0007", 0, "007"}, {"100", 0, "100"},  {"101", 0, "001"}, {"1000", 9, "1000"},
        {"000", 9, "901"}, {"999", 9, "999"},  {"1001", 9, "901"},
    };
    for (const test_case& c : cases)
        EXPECT_EQ(validated_priority(c.box, c.bank), c.validated) << c.box << " " << c.bank;
}

// A scanner that was busy answers what queued up at once: a box takes only
// the whole line that names its bank.
TEST(PriorityEdit, ABoxTakesOnlyTheReplyNamingItsBank) {
    // Only a complete line starting "PC " plus the letter 'A'+bank counts, and the first such line
    // with a channel wins. A bare "PC C" line is skipped, and "PC C25" without "\r" is incomplete
    // (nullopt). A refusal (ERR, NG or "PC CERR") yields "". "J000" reads as channel 1000.
    const std::tuple<const char*, int, std::optional<std::string>> cases[] = {
        {"PC C250\r", 2, "250"},          {"PC B150\rPC C250\r", 2, "250"}, {"OK\rPC A007\r", 0, "007"},
        {"PC C250\rERR\r", 2, "250"},     {"PC J000\r", 9, "1000"},         {"PC B150\r", 2, std::nullopt},
        {"PC C25", 2, std::nullopt},      {"", 2, std::nullopt},            {"ERR\r", 2, ""},
        {"NG\r", 2, ""},                  {"PC CERR\r", 2, ""},             {"PC C\r", 2, std::nullopt},
        {"PC C\rPC C250\r", 2, "250"},    {"PC C\rPC CERR\r", 2, ""},
    };
    for (const auto& [replies, bank, box] : cases) EXPECT_EQ(priority_box_of_replies(replies, bank), box) << replies;
}

class PriorityDialog : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        scanner.trust_line_rate(true);
        // Each bank stores its first channel (1, 101, … 901). A box that kept its stored value can
        // then be told apart from one that took the scanner's value.
        for (int b = 0; b < 10; ++b) priority_channels[b] = static_cast<int16_t>(100 * b + 1);
    }
    std::unique_ptr<priority_dialog> open_dialog() {
        auto d = std::make_unique<priority_dialog>();
        // `load` talks to the scanner (see the next test) before the dialog shows.
        d->load();
        d->show();
        return d;
    }
    static QLineEdit* box(const priority_dialog& d, int b) {
        // The boxes are named Text1_0 to Text1_9, one for each bank counted from 0.
        return child<QLineEdit>(d, ("Text1_" + std::to_string(b)).c_str());
    }
    static void click(const priority_dialog& d, const char* name) { child<QPushButton>(d, name)->click(); }
};

TEST_F(PriorityDialog, LoadSendsTheOpeningCommands) {
    auto d = open_dialog();
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"KEY09", "KEY07", "IDF", "CDF", "QUF"}));
    EXPECT_EQ(box(*d, 3)->text(), "301");
    // A box's tooltip names its bank's range.
    EXPECT_EQ(box(*d, 3)->toolTip(), "301-400");
}

TEST_F(PriorityDialog, ReadFillsTheBoxesWithoutStoring) {
    scanner.edit([](sim::scanner_state& s) {
        s.priority[0] = 7;
        s.priority[2] = 250;
        s.priority[9] = 1000;
    });
    // The scanner refuses the query for bank 5 (letter E), so box 4 must keep the text set below.
    scanner.answer_err("PC E");
    auto d = open_dialog();
    box(*d, 4)->setText("444");
    // The log is cleared so that only Read's commands are compared.
    scanner.clear_log();
    click(*d, "Command3");
    std::vector<std::string> expected;
    // Read sends one query per bank, "PC A" to "PC J", in bank order.
    for (char c = 'A'; c <= 'J'; ++c) expected.push_back(std::string("PC ") + c);
    EXPECT_EQ(scanner.commands(), expected);
    EXPECT_EQ(box(*d, 0)->text(), "007");
    EXPECT_EQ(box(*d, 2)->text(), "250");
    EXPECT_EQ(box(*d, 4)->text(), "444");  // refused: the box stays, and the refusal is told
    EXPECT_EQ(box(*d, 9)->text(), "1000");
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"The scanner refused the priority channel for bank 5 (reply NG or ERR)."});
    // Read fills boxes only; the stored table keeps its value 201.
    EXPECT_EQ(priority_channels[2], 201);
}

// Send validates every box before sending: "" in bank 3 goes out as 301, and "99" in bank 5 goes
// out as 501 and is written back. Channel 1000 goes out as "000", yet the scanner holds 1000.
TEST_F(PriorityDialog, SendValidatesAndSendsThreeDigitsChannel1000As000) {
    auto d = open_dialog();
    box(*d, 0)->setText("7");
    box(*d, 3)->setText("");
    box(*d, 5)->setText("99");
    box(*d, 9)->setText("1000");
    scanner.clear_log();
    click(*d, "Command2");
    const std::vector<std::string> expected = {"PC A007", "PC B101", "PC C201", "PC D301", "PC E401",
                                               "PC F501", "PC G601", "PC H701", "PC I801", "PC J000"};
    EXPECT_EQ(scanner.commands(), expected);
    EXPECT_EQ(scanner.state().priority[9], 1000);
    EXPECT_EQ(box(*d, 5)->text(), "501");
    EXPECT_EQ(priority_channels[0], 1);  // only Close stores
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(PriorityDialog, FocusValidatesCloseStoresTheCloseBoxDoesNot) {
    auto d = open_dialog();
    box(*d, 2)->setText("0");
    box(*d, 9)->setText("1000");
    QFocusEvent focus(QEvent::FocusIn);
    // Focus arriving at box 1 validates box 2: "0" becomes "201".
    QApplication::sendEvent(box(*d, 1), &focus);
    EXPECT_EQ(box(*d, 2)->text(), "201");
    box(*d, 2)->setText("250");
    // Rejecting leaves the stored table as it was, even after box 2 was changed to 250.
    d->reject();  // the close box
    EXPECT_EQ(priority_channels[2], 201);

    d = open_dialog();
    box(*d, 2)->setText("250");
    box(*d, 9)->setText("1000");
    // "555" lies outside bank 0, so it validates to "001" and the stored 1 stays.
    box(*d, 0)->setText("555");
    click(*d, "Command1");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(priority_channels[2], 250);
    EXPECT_EQ(priority_channels[9], 1000);
    EXPECT_EQ(priority_channels[0], 1);
}

TEST_F(PriorityDialog, OnlyDigitsAndBackspaceAreTyped) {
    auto d = open_dialog();
    QLineEdit* b = box(*d, 0);
    b->setFocus();
    b->clear();
    // Of "1a-2.3", only the digits 1, 2 and 3 get in; backspace then removes the 3.
    QTest::keyClicks(b, "1a-2.3");
    QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_EQ(b->text(), "12");
    // Escape closes the dialog.
    QTest::keyClick(b, Qt::Key_Escape);  // the window's key, not typing
    EXPECT_FALSE(d->isVisible());
}

TEST_F(PriorityDialog, APortThatCannotBeOpenedIsToldAtEachPress) {
    // Port 2 cannot be opened. Read and Send each report the same failure text, and no command
    // reaches the scanner.
    com_settings.port = 2;
    auto d = open_dialog();
    click(*d, "Command3");
    click(*d, "Command2");
    const std::string no_port = port_failure_text(2, file("no-port-2"), port_failure::Missing);
    EXPECT_EQ(dialog_script::messages(), (std::vector<std::string>{no_port, no_port}));
    click(*d, "Command1");
    EXPECT_EQ(priority_channels[0], 1);
    EXPECT_TRUE(scanner.commands().empty());
}

// The scanner falls silent for a while and then answers what queued up at
// once (the load's last reply with the first query's, or the queries after
// the third), or the line loses a query. Every box shows the scanner's
// channel for its bank or what it showed before, and a read the scanner
// leaves unanswered names exactly the banks it did not read.
struct priority_silence {
    const char* name;
    const char* at;  // the silence begins at this command; nullptr: "PC E" is lost once
    // Length of the silence in milliseconds.
    int ms;
    // Whether the silence starts only after this command's reply has gone out.
    bool after_its_reply;
};

// Lets gtest print a case by its name.
void PrintTo(const priority_silence& c, std::ostream* os) { *os << c.name; }

class PrioritySilence : public PriorityDialog, public ::testing::WithParamInterface<priority_silence> {};

TEST_P(PrioritySilence, EveryBoxHoldsItsBanksChannelOrTheBankIsNamed) {
    const priority_silence& c = GetParam();
    scanner.edit([](sim::scanner_state& s) {
        // The scanner holds 50, 150, … 950, all distinct from the stored 1, 101, … 901.
        for (int b = 0; b < 10; ++b) s.priority[b] = 100 * b + 50;
    });
    if (c.at)
        scanner.fall_silent_at(c.at, c.ms, c.after_its_reply);
    else
        scanner.leave_unanswered("PC E");
    auto d = open_dialog();
    scanner.clear_log();
    click(*d, "Command3");
    // 1-based number of the first bank whose box lacks the scanner's value; 0 means every bank was
    // read.
    int first_not_read = 0;
    for (int b = 0; b < 10; ++b) {
        const QString shown = box(*d, b)->text();
        const QString scanners = QString("%1").arg(100 * b + 50, 3, 10, QChar('0'));
        // The scanner's value is padded to three digits ("050" for bank 0); otherwise the box
        // still shows the stored value.
        EXPECT_TRUE(shown == scanners || shown == QString::number(100 * b + 1)) << b << ": " << shown.toStdString();
        if (shown != scanners && first_not_read == 0) first_not_read = b + 1;
    }
    const auto messages = dialog_script::messages();
    if (first_not_read == 0) {
        EXPECT_TRUE(messages.empty());
        // A read that finished must have come from a silence shorter than 4000 ms.
        EXPECT_LT(c.ms, 4000) << "a silence that outlasts every try must fail the read";
    } else {
        // The message names one bank as "bank 10" and a run as "banks n to 10".
        const std::string banks = first_not_read == 10 ? "bank 10" : "banks " + std::to_string(first_not_read) + " to 10";
        EXPECT_EQ(messages, std::vector<std::string>{"The scanner did not answer in time.\r\n\r\nPriority channels "
                                                     "not read: " + banks + "."});
    }
    if (!c.at) {
        const auto sent = scanner.commands();
        // A lost query is sent a second time.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "PC E"), 2);  // asked again
    }
    click(*d, "Command1");
    // In every case, bank 1's box was read as "050", and Close stores it as 50.
    EXPECT_EQ(priority_channels[0], 50);
}

// The four cases: "PC E" lost once, a 1 s silence at the load's last command, and silences of 2 s
// and 20 s after the reply to "PC C".
INSTANTIATE_TEST_SUITE_P(Points, PrioritySilence,
                         ::testing::Values(priority_silence{"LostQuery", nullptr, 0, false},
                                           priority_silence{"LoadsLastReplyLate", "QUF", 1000, false},
                                           priority_silence{"AfterTheThird2s", "PC C", 2000, true},
                                           priority_silence{"AfterTheThirdTooLong", "PC C", 20000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Send pauses 0.2 s after each bank: closing 0.1 s in ends it.
TEST_F(PriorityDialog, ClosingDuringSendEndsIt) {
    auto d = open_dialog();
    scanner.clear_log();
    // Closing 100 ms into Send ends it before the second bank. `pump_for(300)` gives any later
    // bank time to go out if the close did not stop it.
    QTimer::singleShot(100, d.get(), [&] { d->reject(); });
    click(*d, "Command2");
    pump_for(300);
    EXPECT_EQ(scanner.commands(), std::vector<std::string>{"PC A001"});
}

}  // namespace
