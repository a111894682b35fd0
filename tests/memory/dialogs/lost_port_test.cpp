// The dialogs that hold the scanner port, when the line dies while one is
// open (the cable pulled): the work stops at the first write that fails, the
// port error is told once a press, with how far the work got where that
// matters, nothing is taken as sent, and the next press opens the port again.
#include "core/dialogs.h"
#include "core/tables.h"
#include "link/general_parameters_dialog.h"
#include "link/port_errors.h"
#include "link/range_editor.h"
#include "memory/dialogs/bank_tags_dialog.h"
#include "memory/dialogs/easy_program_dialog.h"
#include "memory/dialogs/priority_dialog.h"
#include "sim_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LostPort : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        scanner.trust_line_rate(true);
    }
    template <class Dialog>
    std::unique_ptr<Dialog> open_dialog() {
        auto d = std::make_unique<Dialog>();
        d->load();
        d->show();
        scanner.clear_log();
        return d;
    }
    // The line dies in the pause after the work's count-th command.
    void hang_up_after(size_t count) {
        once_scanner_has(count, [this] { scanner.hang_up(); });
    }
    std::string lost() const {
        return port_failure_text(1, scanner.device(), port_failure::Missing);
    }
    static void click(const QDialog& d, const char* name) { child<QPushButton>(d, name)->click(); }
};

// The device comes back at the same path (the cable plugged in again): the
// next press reaches it.
TEST_F(LostPort, BankTagsUpdateTellsEachFailedPressAndReachesTheScannerOnceItIsBack) {
    for (int i = 0; i < 12; ++i) bank_tags[i] = "Tag " + std::to_string(i);
    auto d = open_dialog<bank_tags_dialog>();
    child<QLineEdit>(*d, "Text1_0")->setText("Fire");
    hang_up_after(3);
    click(*d, "Command7");
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"TA B A Fire", "TA B B Tag 1", "TA B C Tag 2"}));
    const std::string sent = lost() + "\r\n\r\nBank tags sent: banks 1 to 3. Not sent: banks 4 to 10.";
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{sent});
    EXPECT_EQ(bank_tags[0], "Fire");  // the tags are stored before they are sent
    EXPECT_TRUE(d->isVisible());
    click(*d, "Command7");  // still gone
    EXPECT_EQ(dialog_script::messages(), (std::vector<std::string>{sent, lost()}));

    sim::scanner_simulator back;
    back.trust_line_rate(true);
    connect_port(1, back);
    click(*d, "Command7");
    std::vector<std::string> tags = {"TA B A Fire"};
    for (int b = 1; b < 10; ++b) tags.push_back("TA B " + std::string(1, static_cast<char>('A' + b)) + " Tag " +
                                                std::to_string(b));
    EXPECT_EQ(back.commands(), tags);
    EXPECT_EQ(back.state().bank_tags[9], "Tag 9");
    EXPECT_EQ(dialog_script::messages().size(), 2u);
}

// Gone at "PC F": banks 1 to 5 went out, the first of them refused. Once the
// device is back, a press owes nothing to the line that went.
TEST_F(LostPort, PrioritySendNamesTheBanksSentAndTheNextPressStartsClean) {
    scanner.answer_err("PC A");
    auto d = open_dialog<priority_dialog>();
    hang_up_after(5);
    click(*d, "Command2");
    EXPECT_EQ(scanner.commands().size(), 5u);
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{lost() + "\r\n\r\nPriority channels sent: banks 1 to 5. Not sent: banks 6 to "
                                                "10.\r\n\r\nThe scanner refused the priority channel for bank 1 "
                                                "(reply NG or ERR)."});
    click(*d, "Command3");  // Read
    EXPECT_EQ(dialog_script::messages().back(), lost());

    sim::scanner_simulator back;
    back.trust_line_rate(true);
    connect_port(1, back);
    click(*d, "Command2");
    EXPECT_EQ(back.commands().size(), 10u);
    EXPECT_EQ(dialog_script::messages().size(), 2u);
}

TEST_F(LostPort, EasyProgramStartStopsTellsItWithTheChannelsAndCanStartAgain) {
    auto d = open_dialog<easy_program_dialog>();
    child<QCheckBox>(*d, "Check1_4")->setChecked(true);
    child<QComboBox>(*d, "Combo1_4")->setCurrentIndex(1);  // lockout on
    hang_up_after(3);
    click(*d, "Command5");
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA001", "LON", "MA002"}));
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{lost() + "\r\n\r\nThe last channel programmed whole is 1. Channel 2 was "
                                                "programmed only in part: check it."});
    EXPECT_TRUE(child<QPushButton>(*d, "Command5")->isEnabled());
    click(*d, "Command5");  // nothing went out this time
    EXPECT_EQ(dialog_script::messages().back(), lost());
}

TEST_F(LostPort, GeneralParametersSendStopsAndTellsItOnce) {
    auto d = open_dialog<general_parameters_dialog>();
    child<QComboBox>(*d, "Combo1_0")->setCurrentIndex(1);
    hang_up_after(2);
    click(*d, "Command2");
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"KEY07", "KEY11"}));
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{lost()});
}

TEST_F(LostPort, ResetOnALineThatDiedIsTold) {
    auto d = open_dialog<general_parameters_dialog>();
    scanner.hang_up();
    child<QLineEdit>(*d, "Text1")->setText("RESET");
    dialog_script::answer_msg(msg_result::Yes);
    click(*d, "Command4");
    const auto messages = dialog_script::messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind("WARNING:", 0), 0u);
    EXPECT_EQ(messages[1], lost());
    EXPECT_TRUE(scanner.commands().empty());
}

// The range editor stores what it sends only once all of it went out.
TEST_F(LostPort, RangeEditorSendStopsTellsItAndStoresNothing) {
    search_ranges[0][0] = "0150.00000";
    mem_table[1][0][kSearchMirrorBank] = "0150.00000";
    auto d = open_dialog<range_editor>();
    child<QLineEdit>(*d, "Text1_0")->setText("145");
    child<QLineEdit>(*d, "Text3_0")->setText("Edited");
    hang_up_after(4);
    click(*d, "Command5");
    EXPECT_EQ(scanner.commands().size(), 4u);  // "SI" twice, two lower limits
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{lost() + "\r\n\r\nThe search ranges were sent only in part and not stored."});
    click(*d, "Command2");  // Cancel
    EXPECT_EQ(search_ranges[0][0], "0150.00000");
    EXPECT_EQ(search_ranges[4][0], "");
    EXPECT_EQ(mem_table[1][0][kSearchMirrorBank], "0150.00000");
    EXPECT_EQ(mem_table[5][0][kSearchMirrorBank], "");
}

// Range A is read whole (its limits, then tag, mode and step screens, each
// behind a key path of five keys, "LCD" and "KEY09") when the line dies.
TEST_F(LostPort, RangeEditorReadStopsAndNamesTheRangesNotReadWhole) {
    scanner.edit([](sim::scanner_state& s) { s.ranges[0].tag = "Air"; });
    auto d = open_dialog<range_editor>();
    hang_up_after(2 + 20 + 3 * 7 + 1);
    click(*d, "Command3");
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{lost() + "\r\n\r\nSearch ranges not read completely: B, C, D, E, F, G, H, I, J."});
    EXPECT_EQ(child<QLineEdit>(*d, "Text3_0")->text(), "Air");
}

}  // namespace
