// The channel send and Delete Bank of the read/send window against the
// simulated scanner.
#include "core/text_file.h"
#include "link/port_errors.h"
#include "transfer_fixture.h"

#include <QProgressBar>
#include <QTest>
#include <chrono>
#include <thread>

namespace {

class SendTest : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        setup_settings.expert = 1;  // no "Are you sure?" unless a test asks for it
    }
    // Sends and waits for the window to close.
    void send_and_close(transfer_window& w, int ms = 5000) {
        click(w, "Command20");
        ASSERT_TRUE(closes(w, ms));
    }
};

const std::vector<std::string> kChannel5Chain = {
    "PM005T00300625", "ST 50K", "PM005T00300625", "LOF", "ATF", "ARF", "DLN -2", "BAF C 005",
    "TA C 005 Sixteen chars, 5", "RM WFM", "CS005"};

TEST_F(SendTest, OneChannelIsSentByItsPmAndTenCommands) {
    fill_cells(5);
    mem_table[kColComment][5][0] = "not sent";
    trunk_type[0] = "2";
    auto w = open_window(transfer_window::transfer_mode::Send);
    choose(*w, ChannelRange, -1, "5", "5");
    tick(*w, true, false);
    send_and_close(*w);
    auto expected = kChannel5Chain;
    expected.insert(expected.begin(), {"KEY07", "KEY07"});
    EXPECT_EQ(after_check(), expected);
    for (const auto& e : scanner.log()) EXPECT_EQ(e.bytes, e.command + "\r\n");
    EXPECT_TRUE(same_channel(scanner.state().channels[5], sim_channel(5)));
    EXPECT_EQ(read("txlog.txt"),
              "PM005 PM005T00300625 ts:4 chanid:5 bank:0 ch:5 tyes:0 ttype:2 ttyper:\r\n");
    EXPECT_TRUE(dialog_script::messages().empty());
    EXPECT_EQ(mem_table[kColComment][5][0], "not sent");
}

TEST_F(SendTest, FrequenciesGoByValueAndEmptyChannelsGetOnlyTheirPm) {
    fill_cells(101);
    mem_table[kColFreq][1][1] = "512";
    fill_cells(102);
    mem_table[kColFreq][2][1] = " 145.005";
    mem_table[kColFreq][3][1] = "Empty";
    mem_table[kColTrunk][3][1] = "1";
    mem_table[kColFreq][4][1] = "";
    auto w = open_window(transfer_window::transfer_mode::Send);
    choose(*w, ChannelRange, -1, "101", "104");
    tick(*w, true, false);
    send_and_close(*w);
    std::vector<std::string> pms;
    for (const auto& c : after_check())
        if (c.rfind("PM", 0) == 0 || c.rfind("MA", 0) == 0) pms.push_back(c);
    EXPECT_EQ(pms, (std::vector<std::string>{"MA101", "PM101T05120000", "PM101T05120000", "PM102 01450050",
                                             "PM102 01450050", "PM103T00000000", "PM104 00000000"}));
    EXPECT_EQ(scanner.state().channels[101].freq, "05120000");
    const auto log = read_text_lines(file("txlog.txt")).value();
    EXPECT_EQ(log[0], "Error: NOT_8 senddata txd:05120000 bk:1 ka:1");
    EXPECT_EQ(log[2], "Error: NOT_8 timer 4 txd:05120000 bk:1 ka:1");
}

TEST_F(SendTest, ARangeGivenBackwardsIsSentInOrderAfterConfirmation) {
    setup_settings.expert = 0;
    setup_settings.linkbank = 1;
    scan_banks[0] = scan_banks[2] = scan_banks[3] = 1;
    search_banks[9] = 1;
    auto w = open_window(transfer_window::transfer_mode::Send);
    choose(*w, ChannelRange, -1, "7", "5");
    tick(*w, true, false);
    dialog_script::answer_msg(msg_result::No);
    click(*w, "Command20");
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Please confirm data upload.\r\nChannels: 5 / 7\r\nAre you sure?"});
    EXPECT_EQ(dialog_script::shown()[0].buttons, msg_buttons::YesNo);
    EXPECT_EQ(after_check(), std::vector<std::string>{});  // no bank lists before the answer
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());

    scanner.clear_log();
    dialog_script::answer_msg(msg_result::Yes);
    send_and_close(*w);
    EXPECT_EQ(after_check(), (std::vector<std::string>{"SB ACD", "CB J", "KEY07", "KEY07", "PM005 00000000",
                                                       "PM006 00000000", "PM007 00000000"}));
    EXPECT_EQ(scanner.state().scan_banks, "ACD");
    EXPECT_EQ(scanner.state().search_banks, "J");
}

TEST_F(SendTest, RefusedCommandsAreCountedLoggedAndReported) {
    fill_cells(5);
    fill_cells(6);
    scanner.answer_err("LO");
    scanner.answer_err("PM006");
    scanner.reply_with("TA C 005", "NG");  // the scanner will not carry the tag out
    auto w = open_window(transfer_window::transfer_mode::Send);
    choose(*w, ChannelRange, -1, "5", "6");
    tick(*w, true, false);
    send_and_close(*w);
    const std::string summary =
        "The scanner refused 5 command(s) of this send (ERR or NG). They are listed in txlog.txt.";
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{summary});
    const auto log = read_text_lines(file("txlog.txt")).value();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Error: ERR reply txd:LOF"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Error: ERR reply txd:PM006 00310750"), 2);
    const auto ng = [](const std::string& line) { return line.starts_with("Error: NG reply txd:TA C 005"); };
    EXPECT_EQ(std::count_if(log.begin(), log.end(), ng), 1);
    EXPECT_EQ(log.back(), summary);
    // The chain went on after each refusal.
    EXPECT_EQ(after_check().back(), "CS006L");
}

TEST_F(SendTest, WatchdogSendsTheChannelAgainFromItsPm) {
    fill_cells(5);
    auto w = open_window(transfer_window::transfer_mode::Send);
    choose(*w, ChannelRange, -1, "5", "5");
    tick(*w, true, false);
    // Answers the presence check, the two KEY07 and the PM; the step is lost.
    scanner.silence_after(5);
    // The scanner comes back as the watchdog reconnects (inside its pauses).
    // The watchdog keeps its own second: a shorter one would also fire on a
    // reply that a loaded machine merely delays.
    QTimer back;
    QObject::connect(&back, &QTimer::timeout, [&] {
        const auto c = scanner.commands();
        if (std::find(c.begin(), c.end(), "") != c.end()) scanner.clear_faults();
    });
    back.start(5);
    click(*w, "Command20");
    ASSERT_TRUE(closes(*w, 5000));
    auto expected = std::vector<std::string>{"KEY07", "KEY07", "PM005T00300625", "ST 50K", "", ""};
    expected.insert(expected.end(), kChannel5Chain.begin(), kChannel5Chain.end());
    EXPECT_EQ(after_check(), expected);
}

// A loaded machine holds the program up while a reply comes in: when it goes
// on, the reply and the watchdog's time are both due, and the reply wins.
TEST_F(SendTest, AReplyThatCameWhileTheProgramWasHeldUpIsNoSilence) {
    fill_cells(5);
    auto w = open_window(transfer_window::transfer_mode::Send);
    choose(*w, ChannelRange, -1, "5", "5");
    tick(*w, true, false);
    // After the presence check's two "SI", the two "KEY07" and the "PM": held
    // up past the watchdog's second, while the reply comes.
    once_scanner_has(5, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1300)); });
    send_and_close(*w);
    auto expected = kChannel5Chain;
    expected.insert(expected.begin(), {"KEY07", "KEY07"});
    EXPECT_EQ(after_check(), expected);
}

TEST_F(SendTest, StartMessagesAndTheReconfirmationAfterASingleBankRead) {
    mem_table[kColFreq][1][0] = "0145.0000";
    last_read_single_bank = 1;
    auto w = open_window(transfer_window::transfer_mode::Send);
    click(*w, "Command20");  // nothing ticked
    tick(*w, true, false);
    click(*w, "Command20");  // no option
    choose(*w, SingleBank);
    click(*w, "Command20");  // no bank
    choose(*w, SingleBank, 4);
    click(*w, "Command20");  // an empty bank
    choose(*w, AllBanks);
    dialog_script::answer_msg(msg_result::No);
    click(*w, "Command20");  // expert mode still asks again
    scanner.edit([](sim::scanner_state& s) { s.model = "BC780XLT"; });
    click(*w, "Command20");
    EXPECT_EQ(dialog_script::messages(),
              (std::vector<std::string>{
                  "Please select which data you want to upload.", "Please select All Banks or Single Bank.",
                  "Please select which bank you want to upload.", "There is nothing to send!",
                  "WARNING: Please re-confirm data upload.\r\nYou previously downloaded 1 bank and now you want to "
                  "upload all banks.\r\nAll remaining channels will be cleared!\r\nAre you sure?",
                  "No scanner detected at comport. Check baudrate/comport/scanner is in remote mode."}));
    EXPECT_EQ(last_read_single_bank, 1);
    for (const auto& c : scanner.commands()) EXPECT_EQ(c, "SI");
}

class DeleteBankTest : public SendTest {
protected:
    std::unique_ptr<transfer_window> ready(int bank) {
        scanner.edit([](sim::scanner_state& s) {
            for (int n = 1; n <= 1000; ++n) s.channels[n] = sim_channel(n);
        });
        auto w = open_window(transfer_window::transfer_mode::Send);
        choose(*w, SingleBank, bank);
        scanner.clear_log();
        return w;
    }
    // The scanner holds channel n of first..last erased exactly where erased(n).
    void expect_erased(int first, int last, const std::function<bool(int)>& erased) {
        const auto state = scanner.state();
        for (int n = first; n <= last; ++n) EXPECT_EQ(state.channels[n].freq == "00000000", erased(n)) << n;
    }
};

TEST_F(DeleteBankTest, ErasesTheHundredChannelsOfTheBank) {
    setup_settings.expert = 0;
    mem_table[kColFreq][5][9] = "0145.0000";
    auto w = ready(9);
    dialog_script::answer_msg(msg_result::Yes);
    bool locked = false;
    QTimer::singleShot(1500, [&] {
        locked = !child<QGroupBox>(*w, "Frame3D6")->isEnabled() && !child<QPushButton>(*w, "Command3")->isEnabled();
    });
    click(*w, "Command3");
    EXPECT_TRUE(locked);
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"You selected to delete all data in bank 10.\r\n901 / 1000\r\nAre you sure?"});
    std::vector<std::string> expected;
    for (int n = 901; n <= 999; ++n) expected.push_back("PM" + std::to_string(n) + " 00000000");
    expected.push_back("PM000 00000000");
    ASSERT_TRUE(scanner.wait_for_commands(102, 1000));
    const auto sent = after_check();
    EXPECT_EQ(sent.size(), 100u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + std::min<size_t>(sent.size(), 100)), expected);
    const auto state = scanner.state();
    EXPECT_EQ(state.channels[1000].freq, "00000000");
    EXPECT_EQ(state.channels[901].freq, "00000000");
    EXPECT_EQ(state.channels[900].freq, sim_channel(900).freq);
    EXPECT_EQ(mem_table[kColFreq][5][9], "0145.0000");
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    EXPECT_EQ(text_of(*w, "Text4"), "0");

    // The chosen bank's range stays: a send goes on with bank 10.
    setup_settings.expert = 0;
    tick(*w, true, false);
    dialog_script::answer_msg(msg_result::No);
    click(*w, "Command20");
    EXPECT_EQ(dialog_script::messages().back(), "Please confirm data upload.\r\nChannels: 901 / 1000\r\nAre you sure?");
}

TEST_F(DeleteBankTest, StopEndsTheDelete) {
    auto w = ready(0);
    // STOP once two channels are erased (after the presence check's two "SI").
    once_scanner_has(4, [&] { QTest::mouseClick(child<QPushButton>(*w, "command3d1"), Qt::LeftButton); });
    click(*w, "Command3");
    pump_for(300);
    const auto sent = after_check();
    EXPECT_GE(sent.size(), 2u);
    EXPECT_LE(sent.size(), 8u);
    EXPECT_EQ(scanner.state().channels[50].freq, sim_channel(50).freq);
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    EXPECT_TRUE(w->isVisible());
}

// Refused erases, a silence in the middle and one that outlasts the last
// erase: the box names the channels as the scanner holds them, and the
// answers that come after it count in no later press.
TEST_F(DeleteBankTest, NamesTheChannelsRefusedOrUnansweredAndTheNextPressIsClean) {
    auto w = ready(1);
    for (const char* refused : {"PM10", "PM15", "PM19", "PM200"}) scanner.answer_err(refused);
    scanner.fall_silent_at("PM120", 2000);
    scanner.fall_silent_at("PM196", 3000);
    click(*w, "Command3");
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{
                  "The scanner refused to delete 25 channels (ERR or NG).\r\nThe scanner did not answer in time.\r\n\r\n"
                  "Deleted: channels 110 to 149, 160 to 189. Not deleted: channels 101 to 109, 150 to 159, 190 to 200."});
    expect_erased(101, 200, [](int n) { return (n >= 110 && n <= 149) || (n >= 160 && n <= 189); });
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*w, "Command3")->isEnabled());

    pump_for(2500);  // the five refusals held past the end come
    scanner.clear_faults();
    click(*w, "Command3");
    EXPECT_EQ(dialog_script::messages().size(), 1u);
    expect_erased(101, 200, [](int) { return true; });
}

// Every erase refused; then the line dies as an erase comes in, one the
// scanner never carried out.
TEST_F(DeleteBankTest, AllRefusedOrALostPortCountOnlyWhatTheScannerDid) {
    auto w = ready(1);
    scanner.answer_err("PM");
    click(*w, "Command3");
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{
                  "The scanner refused to delete 100 channels (ERR or NG).\r\n\r\nNo channel was deleted."});
    expect_erased(101, 200, [](int) { return false; });

    scanner.clear_faults();
    scanner.answer_err("PM10");
    scanner.leave_unanswered("PM150");
    scanner.clear_log();
    once_scanner_has(2 + 50, [this] { scanner.hang_up(); });
    click(*w, "Command3");
    ASSERT_EQ(dialog_script::messages().size(), 2u);
    EXPECT_EQ(dialog_script::messages()[1],
              port_failure_text(1, scanner.device(), port_failure::Missing) +
                  "\r\n\r\nDeleted: channels 110 to 149. Not deleted: channels 101 to 109, 150 to 200.");
    expect_erased(101, 200, [](int n) { return n >= 110 && n <= 149; });
}

TEST_F(DeleteBankTest, NeedsABankAndAScanner) {
    auto w = ready(-1);
    click(*w, "Command3");
    scanner.edit([](sim::scanner_state& s) { s.model = "BC780XLT"; });
    click(*w, "Command3");
    EXPECT_EQ(dialog_script::messages(),
              (std::vector<std::string>{"Please select which bank you want to delete.",
                                        "No scanner detected at comport. Check baudrate/comport is in remote mode"}));
    EXPECT_EQ(dialog_script::shown()[1].buttons, msg_buttons::Ok);
    for (const auto& c : scanner.commands()) EXPECT_EQ(c, "SI");
}

}  // namespace
