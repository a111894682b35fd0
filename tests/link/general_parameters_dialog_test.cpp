// The general-parameters window against the simulated scanner: its load, the
// settings read off the menu screens and set through their keys, the FIPS
// codes, the memory reset, and closing in the middle of a read.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/general_parameters_dialog.h"
#include "link/port_errors.h"
#include "sim_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The commands load() sends, in this order, before any button is pressed; the load test checks
// that the scanner log equals exactly this list.
const std::vector<std::string> kOpening = {"KEY09", "KEY07", "IDF", "CDF", "QUF"};

class GeneralParameters : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        scanner.trust_line_rate(true);
    }
    // The log is cleared after load and show, so each test's expectations hold only the commands
    // its own clicks send, not the opening ones.
    std::unique_ptr<general_parameters_dialog> open_window() {
        auto w = std::make_unique<general_parameters_dialog>();
        w->load();
        w->show();
        scanner.clear_log();
        return w;
    }
    // The index is the window's list number, not the menu item. The read test shows the pairing:
    // lists 0, 1, 2, 3, 5, 6, 11 and 12 show items 1, 2, 3, 4, 7, 8, 0 and 6.
    static QComboBox* list(const general_parameters_dialog& w, int i) {
        return child<QComboBox>(w, ("Combo1_" + std::to_string(i)).c_str());
    }
    // Box k is zero-based and holds slot k+1. The simulated scanner's fips array is indexed by
    // slot, so s.fips[1] appears in box 0.
    static QLineEdit* fips_box(const general_parameters_dialog& w, int k) {
        return child<QLineEdit>(w, ("Text2_" + std::to_string(k)).c_str());
    }
    static void click(const general_parameters_dialog& w, const char* name) { child<QPushButton>(w, name)->click(); }
    // Slot numbers are zero-padded to two digits: k = 0 gives "FP 01 …" and k = 9 gives "FP 10 …",
    // matching fips_command's form.
    static std::vector<std::string> fips_sends(const std::vector<std::string>& codes) {
        std::vector<std::string> out;
        for (size_t k = 0; k < codes.size(); ++k) {
            const std::string slot = (k < 9 ? "0" : "") + std::to_string(k + 1);
            out.push_back("FP " + slot + " " + codes[k]);
        }
        return out;
    }
};

// A code in fips_codes before load fills its box, but every list stays unchosen (-1). Lists 11 and
// 12 and the FIPS boxes are not usable after show.
TEST_F(GeneralParameters, LoadSendsTheOpeningCommandsAndChoosesNothing) {
    fips_codes[0] = "012345";
    auto w = std::make_unique<general_parameters_dialog>();
    w->load();
    EXPECT_EQ(scanner.commands(), kOpening);
    EXPECT_EQ(w->windowTitle(), "UBC785 General parameters");
    EXPECT_EQ(child<QPushButton>(*w, "Command4")->text(), "Reset UBC785");
    for (int i : {0, 1, 2, 3, 5, 6, 11, 12}) EXPECT_EQ(list(*w, i)->currentIndex(), -1) << i;
    EXPECT_EQ(list(*w, 0)->itemText(2), "Off");
    EXPECT_EQ(list(*w, 6)->itemText(1), "Tone SQ");
    EXPECT_EQ(fips_box(*w, 0)->text(), "012345");
    w->show();
    EXPECT_FALSE(list(*w, 11)->isVisible());
    EXPECT_FALSE(list(*w, 12)->isEnabled());
    EXPECT_FALSE(fips_box(*w, 0)->isVisible());
}

TEST_F(GeneralParameters, ReadTakesEveryItemOffItsScreenAndTheFipsCodes) {
    scanner.edit([](sim::scanner_state& s) {
        s.system_options[1] = 2;  // dimmer off
        s.system_options[2] = 0;
        s.system_options[3] = 1;
        s.system_options[4] = 0;
        s.system_options[7] = 1;
        s.system_options[8] = 2;  // tone search
        s.system_options[0] = 1;
        s.system_options[6] = 1;  // slave
        s.fips[1] = "012345";
        s.fips[10] = "543210";
    });
    auto w = open_window();
    click(*w, "Command1");
    // Each pair is a list and its entry. For example, s.system_options[1] = 2 is item 1 (dimmer),
    // which lands in list 0 as entry 2, "Off".
    const std::pair<int, int> chosen[] = {{0, 2}, {1, 0}, {2, 1}, {3, 0}, {5, 1}, {6, 2}, {11, 1}, {12, 1}};
    for (const auto& [i, entry] : chosen) EXPECT_EQ(list(*w, i)->currentIndex(), entry) << i;
    EXPECT_EQ(fips_box(*w, 0)->text(), "012345");
    EXPECT_EQ(fips_box(*w, 1)->text(), "--");
    EXPECT_EQ(fips_box(*w, 9)->text(), "543210");

    std::vector<std::string> expected;
    // Each item costs six commands in read order: the key path to its screen, "LCD" to read it,
    // and "KEY09" to leave. After the eight items come the fifteen FIPS queries.
    for (int item : {1, 2, 3, 4, 7, 8, 0, 6}) {
        const std::vector<std::string> keys = {"MA001", "KEY11", "KEY02 3", "KEY02 " + std::to_string(item), "LCD",
                                               "KEY09"};
        expected.insert(expected.end(), keys.begin(), keys.end());
    }
    for (const char* slot : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15"})
        expected.push_back(std::string("FP ") + slot);
    EXPECT_EQ(scanner.commands(), expected);
    EXPECT_TRUE(dialog_script::messages().empty());
    EXPECT_EQ(fips_codes[0], "");  // the window keeps the codes to itself

    // The codes just read may go back (the settings are sent in the next test).
    for (int i : {0, 1, 2, 3, 5, 6, 11}) list(*w, i)->setCurrentIndex(-1);
    scanner.clear_log();
    click(*w, "Command2");
    std::vector<std::string> codes(15, "--");
    codes[0] = "012345";
    codes[9] = "543210";
    auto expected_send = fips_sends(codes);
    expected_send.insert(expected_send.begin(), "KEY09");
    EXPECT_EQ(scanner.commands(), expected_send);
}

// A scanner that falls silent for a while and then answers what queued up at
// once: no screen or code lands in another item's list or slot. Past the
// tries the read stops and says so; what it shows is still right.
TEST_F(GeneralParameters, ASilenceNeverPutsOneAnswerInAnotherPlace) {
    scanner.edit([](sim::scanner_state& s) {
        // item % 2 gives entries 1, 0, 1, 0, 1, 0, 0, 0 for items 1, 2, 3, 4, 7, 8, 0, 6. Adjacent
        // items differ, so an answer landing one item over would show.
        for (int item : {1, 2, 3, 4, 7, 8, 0, 6}) s.system_options[item] = item % 2;  // ON/OFF items alternate
        s.fips[3] = "333333";
        s.fips[4] = "444444";
        s.fips[5] = "555555";
    });
    const std::pair<int, int> chosen[] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {5, 1}, {6, 0}, {11, 0}, {12, 0}};
    struct silence {
        const char* at;
        int ms;
        bool told;
    } silences[] = {{"KEY02 2", 1500, false}, {"LCD", 1500, false}, {"FP 03", 1500, false}, {"LCD", 20000, true}};
    for (const silence& at : silences) {
        SCOPED_TRACE(std::string(at.at) + " " + std::to_string(at.ms));
        // The recorded boxes are cleared each round, so a message from an earlier round is not
        // counted against this one.
        dialog_script::shown().clear();
        scanner.fall_silent_at(at.at, at.ms);
        auto w = open_window();
        click(*w, "Command1");
        if (at.told) {
            EXPECT_EQ(dialog_script::messages(),
                      std::vector<std::string>{"The scanner did not answer in time.\r\n\r\nThe settings read so far "
                                               "are shown; the others are as they were."});
        } else {
            EXPECT_TRUE(dialog_script::messages().empty());
        }
        for (const auto& [i, entry] : chosen) {
            const int shown = list(*w, i)->currentIndex();
            // After a told timeout, a list still at -1 was simply not reached. Only the lists that
            // were filled are checked.
            if (at.told && shown == -1) continue;  // not read
            EXPECT_EQ(shown, entry) << i;
        }
        if (!at.told) {
            // For k = 2, '0' + k + 1 is '3', so box 2 (slot 3) must read "333333", the code set in
            // s.fips[3].
            for (int k : {2, 3, 4}) EXPECT_EQ(fips_box(*w, k)->text().toStdString(), std::string(6, '0' + k + 1));
        }
    }
}

// A slot the scanner refuses or leaves unanswered through every try keeps its
// box, the unanswered one is named, and codes not all read are not sent
// back: they could wipe what the scanner holds.
TEST_F(GeneralParameters, CodesNotAllReadAreToldAndNotSentBack) {
    scanner.edit([](sim::scanner_state& s) {
        s.fips[1] = "012345";
        s.fips[5] = "555555";
        s.fips[6] = "666666";
    });
    // Slot 3 is refused outright. Slot 5 goes unanswered on four sends in a row and ends up named
    // as not read.
    scanner.answer_err("FP 03");
    for (int lost = 0; lost < 4; ++lost) scanner.leave_unanswered("FP 05");
    // These values sit in boxes 2 and 4 (slots 3 and 5) before the read. They stay there because
    // neither slot gives a code.
    fips_codes[2] = "777777";
    fips_codes[4] = "888888";
    auto w = open_window();
    click(*w, "Command1");
    EXPECT_EQ(fips_box(*w, 0)->text(), "012345");
    EXPECT_EQ(fips_box(*w, 2)->text(), "777777");
    EXPECT_EQ(fips_box(*w, 4)->text(), "888888");
    EXPECT_EQ(fips_box(*w, 5)->text(), "666666");
    // The timeout message comes first and names only the unanswered slot; the refusal is told
    // after it.
    EXPECT_EQ(dialog_script::messages(),
              (std::vector<std::string>{"The scanner did not answer in time.\r\n\r\nFIPS codes not read: slot 5.",
                                        "The scanner refused the FIPS code for slot 3 (reply NG or ERR)."}));
    for (int i : {0, 1, 2, 3, 5, 6, 11}) list(*w, i)->setCurrentIndex(-1);
    scanner.clear_log();
    click(*w, "Command2");
    // Because one slot was never read, Send goes no further than "KEY09" and no FP command goes
    // out.
    EXPECT_EQ(scanner.commands(), std::vector<std::string>{"KEY09"});
}

TEST_F(GeneralParameters, SendSetsTheChosenItemsThroughTheirKeys) {
    auto w = open_window();
    // The key pressed for an entry is entry + 1. List 0 (item 1) at entry 1 sends "KEY02 1" then
    // "KEY02 2"; list 6 (item 8) at entry 0 sends "KEY02 8" then "KEY02 1".
    list(*w, 0)->setCurrentIndex(1);  // dimmer medium
    list(*w, 6)->setCurrentIndex(0);  // SQ mode CSQ
    list(*w, 12)->setCurrentIndex(1);  // clone is never sent
    click(*w, "Command2");
    const std::vector<std::string> expected = {"KEY07", "KEY11", "KEY02 3", "KEY02 1", "KEY02 2",
                                               "KEY07", "KEY11", "KEY02 3", "KEY02 8", "KEY02 1", "KEY09"};
    EXPECT_EQ(scanner.commands(), expected);  // codes never read nor loaded stay unsent
    EXPECT_EQ(scanner.state().system_options[1], 1);
    EXPECT_EQ(scanner.state().system_options[8], 0);
}

TEST_F(GeneralParameters, FipsCodesOfAMemoryFileAreSentSixDigitsWide) {
    // With fips_known set, the codes from fips_codes are sent even though nothing was read. A
    // short code is zero-padded to six digits ("1234" becomes "001234"), an empty slot goes as
    // "0", and "--" goes as is.
    fips_known = 1;
    for (int k = 0; k < 16; ++k) fips_codes[k] = "";
    fips_codes[0] = "1234";
    fips_codes[1] = "--";
    fips_codes[9] = "000777";
    auto w = open_window();
    click(*w, "Command2");
    std::vector<std::string> codes(15, "0");
    codes[0] = "001234";
    codes[1] = "--";
    codes[9] = "000777";
    auto expected = fips_sends(codes);
    expected.insert(expected.begin(), "KEY09");
    EXPECT_EQ(scanner.commands(), expected);
    EXPECT_EQ(fips_box(*w, 0)->text(), "001234");
    // The scanner stores slot 1's padded code, and it stores the "--" sent for slot 2 as "------".
    EXPECT_EQ(scanner.state().fips[1], "001234");
    EXPECT_EQ(scanner.state().fips[2], "------");
}

TEST_F(GeneralParameters, ResetNeedsTheWordAndTheConfirmation) {
    scanner.edit([](sim::scanner_state& s) { s.channels[5].freq = "01455250"; });
    auto w = open_window();
    auto* word = child<QLineEdit>(*w, "Text1");
    // The lowercase word does not arm the reset: the box is cleared and no message box appears.
    word->setText("reset");
    click(*w, "Command4");
    EXPECT_EQ(word->text(), "");
    EXPECT_TRUE(dialog_script::shown().empty());

    word->setText("RESET");
    // The right word still needs a Yes. A No clears the word after one Yes/No box and sends
    // nothing.
    dialog_script::answer_msg(msg_result::No);
    click(*w, "Command4");
    EXPECT_EQ(word->text(), "");
    ASSERT_EQ(dialog_script::shown().size(), 1u);
    EXPECT_EQ(dialog_script::shown()[0].buttons, msg_buttons::YesNo);
    EXPECT_TRUE(scanner.commands().empty());

    word->setText("RESET");
    dialog_script::answer_msg(msg_result::Yes);
    click(*w, "Command4");
    EXPECT_EQ(scanner.commands(), std::vector<std::string>{"AC"});
    // "AC" goes out with CR LF, and the simulated memory is wiped, as channel 5's frequency shows.
    EXPECT_EQ(scanner.log()[0].bytes, "AC\r\n");
    EXPECT_EQ(scanner.state().channels[5].freq, "00000000");
    EXPECT_EQ(dialog_script::shown().size(), 2u);
}

TEST_F(GeneralParameters, APortThatCannotBeOpenedIsToldAtEachPressAndNothingRuns) {
    com_settings.port = 2;
    auto w = open_window();
    click(*w, "Command1");
    click(*w, "Command2");
    child<QLineEdit>(*w, "Text1")->setText("RESET");
    dialog_script::answer_msg(msg_result::Yes);
    click(*w, "Command4");
    const auto messages = dialog_script::messages();
    ASSERT_EQ(messages.size(), 4u);
    // Port 2 has no device, so each press reports the same failure text. The reset first asks its
    // "WARNING:" question, answered Yes, and the failure follows it.
    const std::string no_port = port_failure_text(2, file("no-port-2"), port_failure::Missing);
    EXPECT_EQ(messages[0], no_port);
    EXPECT_EQ(messages[1], no_port);
    EXPECT_EQ(messages[2].rfind("WARNING:", 0), 0u);
    EXPECT_EQ(messages[3], no_port);
    EXPECT_TRUE(scanner.commands().empty());
}

TEST_F(GeneralParameters, ARefusedSettingIsToldAtTheEnd) {
    scanner.reply_with("KEY02 1", "NG");
    auto w = open_window();
    // Screen Mask is item 2: the path reaches "KEY02 2", then "KEY02 1" picks entry 0. The
    // simulated scanner answers that last key with NG, and the refusal is reported by the item's
    // name.
    list(*w, 1)->setCurrentIndex(0);  // screen mask: "KEY02 2", then "KEY02 1"
    click(*w, "Command2");
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"The scanner refused Screen Mask (reply NG or ERR)."});
}

// Each step of a screen read pauses 0.1 s: closing in the pause after the
// read's second command ends it.
TEST_F(GeneralParameters, ClosingDuringAReadEndsIt) {
    auto w = open_window();
    // Command3 closes the window once the scanner has taken two commands. pump_for then gives the
    // read time to send a third if it were still running.
    once_scanner_has(2, [&] { click(*w, "Command3"); });
    click(*w, "Command1");
    pump_for(300);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA001", "KEY11"}));
}

}  // namespace
