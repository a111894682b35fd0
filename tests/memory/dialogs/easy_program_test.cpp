// The Easy Program dialog against the simulated scanner: the commands that
// program a range, the ranges it refuses, and stopping a run by closing.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/port_errors.h"
#include "memory/dialogs/easy_program.h"
#include "memory/dialogs/easy_program_dialog.h"
#include "sim_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The commands' texts, each after its row ("-1" the selection).
std::vector<std::string> texts_of(const std::vector<easy_command>& commands) {
    std::vector<std::string> texts;
    // Joins each row to its text, so {-1, "MA001"} becomes "-1 MA001" and one vector comparison
    // checks both which rows sent something and what they sent.
    for (const easy_command& c : commands) texts.push_back(std::to_string(c.row) + " " + c.text);
    return texts;
}

TEST(EasyProgram, CommandsOfOneChannel) {
    std::array<easy_row_choice, kEasyRows> rows{};
    // With every row left at its default only the selection goes out, the channel written in three
    // digits: channel 1 becomes "MA001".
    EXPECT_EQ(texts_of(easy_channel_commands(1, rows)), std::vector<std::string>{"-1 MA001"});
    // Channel 1000 is selected as "MA000". Row 3, ticked with value -1, still yields an entry with
    // empty text, while row 4 yields none because it is unticked, even though it holds a value.
    rows = {easy_row_choice{true, 4}, easy_row_choice{true, 1}, easy_row_choice{true, 0}, easy_row_choice{true, -1},
            easy_row_choice{false, 1}};
    EXPECT_EQ(texts_of(easy_channel_commands(1000, rows)),
              (std::vector<std::string>{"-1 MA000", "0 DLN +-", "1 ARN", "2 BAF C 000", "3 "}));
    // Row 1 is unticked and drops out of the list. Row 2 with value 1 gives "BAN C 057", carrying
    // the channel's three digits just as value 0 gave "BAF C 000" for channel 1000.
    rows = {easy_row_choice{true, 0}, easy_row_choice{false, 1}, easy_row_choice{true, 1}, easy_row_choice{true, 1},
            easy_row_choice{true, 0}};
    EXPECT_EQ(texts_of(easy_channel_commands(57, rows)),
              (std::vector<std::string>{"-1 MA057", "0 DLF", "2 BAN C 057", "3 LON", "4 ATF"}));
    EXPECT_EQ(easy_row_name(3), "Lock Out");
    // The cases accept 1 to 1000 and a single channel, and refuse a reversed range, a start of 0
    // and an end past 1000.
    EXPECT_TRUE(easy_range_ok(1, 1000));
    EXPECT_TRUE(easy_range_ok(5, 5));
    EXPECT_FALSE(easy_range_ok(50, 40));
    EXPECT_FALSE(easy_range_ok(0, 40));
    EXPECT_FALSE(easy_range_ok(1, 1001));
}

class EasyProgramDialog : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        scanner.trust_line_rate(true);
    }
    std::unique_ptr<easy_program_dialog> open_dialog() {
        auto d = std::make_unique<easy_program_dialog>();
        d->load();
        d->show();
        // Cleared after load, so the commands load sends (checked in the next test) don't open
        // every test's expected list.
        scanner.clear_log();
        return d;
    }
    static void range(const easy_program_dialog& d, const char* start, const char* end) {
        child<QLineEdit>(d, "Text1_0")->setText(start);
        child<QLineEdit>(d, "Text1_1")->setText(end);
    }
    // Row 1..5 ticked with the value at list position value (-1: none).
    static void row(const easy_program_dialog& d, int n, int value) {
        // Dialog row n feeds command row n - 1: row(d, 1, 4) in the Start test gives "DLN +-",
        // which the pure test lists as row 0.
        child<QCheckBox>(d, ("Check1_" + std::to_string(n)).c_str())->setChecked(true);
        child<QComboBox>(d, ("Combo1_" + std::to_string(n)).c_str())->setCurrentIndex(value);
    }
    static QPushButton* start_button(const easy_program_dialog& d) { return child<QPushButton>(d, "Command5"); }
};

// Calls load without open_dialog, so the log still holds what load sent.
TEST_F(EasyProgramDialog, LoadChoosesBankOneAndSendsTheOpeningCommands) {
    auto d = std::make_unique<easy_program_dialog>();
    d->load();
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"KEY01", "KEY01", "IDF", "CDF", "QUF"}));
    EXPECT_EQ(text_of(*d, "Text1_0"), "1");
    EXPECT_EQ(text_of(*d, "Text1_1"), "100");
    EXPECT_EQ(child<QComboBox>(*d, "Combo1_1")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(*d, "Combo1_1")->itemText(4), "Inf.");
    // setCurrentIndex alone does not emit activated, so the test emits it by hand; bank 10 (index
    // 9) sets the range to 901..1000.
    child<QComboBox>(*d, "Combo2")->setCurrentIndex(9);
    emit child<QComboBox>(*d, "Combo2")->activated(9);
    EXPECT_EQ(text_of(*d, "Text1_0"), "901");
    EXPECT_EQ(text_of(*d, "Text1_1"), "1000");
    // Choosing the whole-memory option sets the range back to 1..1000.
    child<QRadioButton>(*d, "Option1_0")->setChecked(true);
    EXPECT_EQ(text_of(*d, "Text1_0"), "1");
    EXPECT_EQ(text_of(*d, "Text1_1"), "1000");
}

TEST_F(EasyProgramDialog, StartProgramsEveryChannelOfTheRange) {
    scanner.edit([](sim::scanner_state& s) { s.channels[1000].freq = "01455250"; });
    auto d = open_dialog();
    range(*d, "999", "1000");
    row(*d, 1, 4);   // Inf.
    row(*d, 2, 1);   // record on
    row(*d, 3, -1);  // ticked without a value: a pause, nothing sent
    row(*d, 4, 1);   // lockout on
    row(*d, 5, 0);   // attenuator off
    // Row 3 is ticked without a value and sends nothing, so each channel gets the selection plus
    // rows 1, 2, 4 and 5; channel 1000 is selected as "MA000".
    start_button(*d)->click();
    const std::vector<std::string> expected = {"MA999", "DLN +-", "ARN", "LON", "ATF",
                                               "MA000", "DLN +-", "ARN", "LON", "ATF"};
    EXPECT_EQ(scanner.commands(), expected);
    const auto state = scanner.state();
    EXPECT_EQ(state.channels[1000].delay, 4);
    EXPECT_TRUE(state.channels[1000].record);
    EXPECT_TRUE(state.channels[1000].lockout);
    // Label2 ends on the last channel programmed, and Start is enabled again once the run ends.
    EXPECT_EQ(child<QLabel>(*d, "Label2")->text(), "1000");
    EXPECT_TRUE(start_button(*d)->isEnabled());
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(EasyProgramDialog, WithNoRowTickedEachChannelIsStillSelected) {
    auto d = open_dialog();
    range(*d, "5", "7");
    start_button(*d)->click();
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA005", "MA006", "MA007"}));
}

TEST_F(EasyProgramDialog, RangesOutsideTheMemorySendNothing) {
    auto d = open_dialog();
    // Each refused range, the two empty fields included, must leave Start and Cancel (Command1)
    // enabled, showing that no run began.
    for (const auto& [start, end] : {std::pair{"50", "40"}, {"1", "1001"}, {"0", "5"}, {"", ""}}) {
        range(*d, start, end);
        start_button(*d)->click();
        EXPECT_TRUE(start_button(*d)->isEnabled()) << start << " " << end;
        EXPECT_TRUE(child<QPushButton>(*d, "Command1")->isEnabled());
    }
    EXPECT_TRUE(scanner.commands().empty());
    // A refused range is not reported in a message.
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(EasyProgramDialog, APortThatCannotBeOpenedRunsNothing) {
    com_settings.port = 2;
    auto d = open_dialog();
    // Each press tries the port again, so two presses give the missing-port message twice.
    start_button(*d)->click();
    start_button(*d)->click();
    const std::string no_port = port_failure_text(2, file("no-port-2"), port_failure::Missing);
    EXPECT_EQ(dialog_script::messages(), (std::vector<std::string>{no_port, no_port}));
    // Label2 keeps "-", since no channel was reached.
    EXPECT_EQ(child<QLabel>(*d, "Label2")->text(), "-");
}

TEST_F(EasyProgramDialog, ClosingStopsTheRunAndTheNextDialogRunsAgain) {
    // A delay of 100 between channels keeps the 100-channel run going long enough for Cancel to
    // land in the middle.
    setup_settings.delay1 = 100;
    auto d = open_dialog();
    range(*d, "1", "100");
    // Stopped by Cancel in the middle of the run, once the scanner has had two
    // channels.
    once_scanner_has(2, [&] {
        QPushButton* cancel = child<QPushButton>(*d, "Command1");
        EXPECT_TRUE(cancel->isEnabled());  // the run's stop
        cancel->click();
    });
    start_button(*d)->click();
    pump_for(300);
    const size_t sent = scanner.commands().size();
    // Commands already under way when the dialog closed may still be logged, so the count lies
    // between 2 and 4 rather than being exact.
    EXPECT_GE(sent, 2u);
    EXPECT_LE(sent, 4u);  // not yet logged when it closed: one or two more at most
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(stop_waiting, 0);  // other windows' pauses keep their time

    // A second dialog with a shorter delay runs a two-channel range whole, showing that the closed
    // run left nothing behind to stop the next one.
    setup_settings.delay1 = 25;
    d = open_dialog();
    range(*d, "1", "2");
    start_button(*d)->click();
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA001", "MA002"}));
}

}  // namespace
