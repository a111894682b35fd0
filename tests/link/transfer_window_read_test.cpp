// The channel read of the read/send window against the simulated scanner.
#include "core/text_file.h"
#include "transfer_fixture.h"

#include <QProgressBar>
#include <QTest>

namespace {

using ReadTest = TransferTest;

// The ten "PC" queries, one per bank, that close every read; the channel-range tests expect them
// after the channel queries.
const std::vector<std::string> kPriorityReads = {"PC A", "PC B", "PC C", "PC D", "PC E",
                                                 "PC F", "PC G", "PC H", "PC I", "PC J"};

// Takes the channel queries by value and returns them with the priority reads appended, so each
// expectation lists only the channel part.
std::vector<std::string> with_priorities(std::vector<std::string> commands) {
    commands.insert(commands.end(), kPriorityReads.begin(), kPriorityReads.end());
    return commands;
}

// A read of one channel asks MA, RM, DL, BA, ST, TA and CS in that order, with the channel number
// in three digits.
TEST_F(ReadTest, OneChannelIsReadByItsSevenQueries) {
    scanner.edit([](sim::scanner_state& s) {
        s.channels[5] = sim_channel(5);
        // Both the "AUTO" step and a tag holding quotes and running past 16 characters must come
        // back in the table form the fill helpers do not produce on their own.
        s.channels[5].step = "AUTO";
        s.channels[5].tag = "A \"quoted\" tag that is long";
    });
    // The comment column is not read from the scanner, so it must survive the read untouched.
    mem_table[kColComment][5][0] = "kept";
    auto w = open_window(transfer_window::transfer_mode::Read);
    choose(*w, ChannelRange, -1, "5", "5");
    tick(*w, true, false);
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 5000));
    EXPECT_EQ(after_check(), with_priorities({"MA005", "RM", "DL", "BA C 005", "ST", "TA C 005", "CS"}));
    // Each command goes out as its text followed by CR LF and nothing more.
    for (const auto& e : scanner.log()) EXPECT_EQ(e.bytes, e.command + "\r\n");
    const auto got = row_of(0, 5);
    // Overwrites the row with what sim_channel(5) yields, so the row read before can be compared
    // with the expected row, field by field.
    fill_cells(5);
    mem_table[kColStep][5][0] = "7";                    // "ST AUTO"
    mem_table[kColTag][5][0] = "A  quoted  tag t";      // quotes as blanks, 16 characters
    EXPECT_EQ(got, row_of(0, 5));
    EXPECT_EQ(mem_table[kColComment][5][0], "kept");
    // The raw log begins with channel 5's record; its frequency digits come from 25 + 5 = 30 and 5
    // * 125 = 625, giving "00300625".
    EXPECT_EQ(read("rxdat.txt").substr(0, 42), "FD:1 0 5 C005 F00300625 TN LF AF RF\r\r\nchan");
    // A channel-range read leaves the single-bank flag at 0.
    EXPECT_EQ(last_read_single_bank, 0);
    EXPECT_TRUE(dialog_script::messages().empty());
    // A range of one channel: the progress has nothing to divide by.
    for (const char* shown : {"5", "6", "4"}) {
        // Whatever number the current-channel box shows, start and end are equal, so the bar must
        // stay at 0 rather than divide by zero.
        child<QLineEdit>(*w, "Text4")->setText(shown);
        EXPECT_EQ(child<QProgressBar>(*w, "panel3d1")->value(), 0) << shown;
    }
}

// Bank 10 is index 9; channel 900 is row 100 of index 8, since bank = (900 - 1) / 100 = 8 and row
// = 900 - 800 = 100.
TEST_F(ReadTest, SingleBankTenReadsTheChannelBeforeItAndPriority1000) {
    scanner.edit([](sim::scanner_state& s) {
        for (int n : {900, 901, 950, 1000}) s.channels[n] = sim_channel(n);
        s.priority[9] = 1000;
    });
    // Every row of the bank holds an old frequency and comment, so the blanking of the bank before
    // the read shows in rows the scanner leaves empty.
    for (int row = 1; row <= 100; ++row) {
        mem_table[kColFreq][row][9] = "0400.0000";
        mem_table[kColComment][row][9] = "old";
    }
    mem_table[kColComment][100][8] = "channel 900";
    auto w = open_window(transfer_window::transfer_mode::Read);
    choose(*w, SingleBank, 9);
    tick(*w, true, false);
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 15000));
    const auto sent = after_check();
    ASSERT_GE(sent.size(), 3u);
    // A single-bank read asks that bank's priority first, here "PC J", then starts at the channel
    // before the bank.
    EXPECT_EQ(sent[0], "PC J");
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 1, sent.begin() + 9),
              (std::vector<std::string>{"MA900", "RM", "DL", "BA C 900", "ST", "TA C 900", "CS", "MA901"}));
    // Three digits make channel 1000 "MA000"; it is asked once, as the last channel.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "MA000"), 1);  // channel 1000, last
    EXPECT_EQ(priority_channels[9], 1000);
    EXPECT_EQ(last_read_single_bank, 1);

    std::vector<std::vector<std::string>> got;
    for (auto [bank, row] : {std::pair{8, 100}, {9, 1}, {9, 50}, {9, 100}}) got.push_back(row_of(bank, row));
    for (int n : {900, 901, 950, 1000}) fill_cells(n);
    EXPECT_EQ(got[0], row_of(8, 100));
    EXPECT_EQ(got[1], row_of(9, 1));
    EXPECT_EQ(got[2], row_of(9, 50));
    EXPECT_EQ(got[3], row_of(9, 100));
    // Channel 900 is read, but its row belongs to bank 9, so the bank's blanking does not reach
    // its comment.
    EXPECT_EQ(mem_table[kColComment][100][8], "channel 900");  // not blanked: it is not of this bank
    // Blanked first, then read empty: frequency 0000.0000, flags and tone from the scanner.
    EXPECT_EQ(mem_table[kColFreq][2][9], "0000.0000");
    EXPECT_EQ(mem_table[kColComment][2][9], " ");
    EXPECT_EQ(mem_table[kColMode][2][9], " ");
    EXPECT_EQ(mem_table[kColTone][2][9], "0");
    EXPECT_EQ(mem_table[kColLockout][2][9], "0");
}

// With merge data ticked (Check3D5) the bank is not blanked first, so the fields the scanner is
// not asked keep their old values.
TEST_F(ReadTest, SingleBankWithMergeDataKeepsTheBank) {
    scanner.edit([](sim::scanner_state& s) {
        s.channels[200] = sim_channel(200);
        s.channels[250] = sim_channel(250);
    });
    for (int row = 1; row <= 100; ++row) {
        mem_table[kColFreq][row][2] = "0400.0000";
        mem_table[kColMode][row][2] = "2";
        mem_table[kColComment][row][2] = "old";
    }
    auto w = open_window(transfer_window::transfer_mode::Read);
    choose(*w, SingleBank, 2);
    child<QCheckBox>(*w, "Check3D5")->setChecked(true);
    tick(*w, true, false);
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 15000));
    const auto sent = after_check();
    EXPECT_EQ(sent[0], "PC C");
    EXPECT_EQ(sent[1], "MA200");
    // Channels 200 to 300 each get one record query: 101 in all, counting the channel before the
    // bank.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("MA", 0) == 0; }),
              101);
    const auto got200 = row_of(1, 100), got250 = row_of(2, 50);
    fill_cells(200);
    fill_cells(250);
    EXPECT_EQ(got200, row_of(1, 100));
    EXPECT_EQ(got250, row_of(2, 50));
    EXPECT_EQ(mem_table[kColComment][50][2], "old");
    EXPECT_EQ(mem_table[kColFreq][3][2], "0000.0000");  // the scanner's empty channel
    EXPECT_EQ(mem_table[kColMode][3][2], "2");          // kept: an empty channel is not asked its mode
    EXPECT_EQ(mem_table[kColComment][3][2], "old");
}

TEST_F(ReadTest, ChannelRangeIsReadInOrderAndClamped) {
    auto w = open_window(transfer_window::transfer_mode::Read);
    // An end past 1000 is clamped to 1000 and written back to the End box; the empty channel 1000
    // is asked only MA and CS.
    choose(*w, ChannelRange, -1, "1000", "5000");
    tick(*w, true, false);
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 5000));
    EXPECT_EQ(text_of(*w, "Text10_1"), "1000");
    EXPECT_EQ(after_check(), with_priorities({"MA000", "CS"}));

    auto again = open_window(transfer_window::transfer_mode::Read);
    // A start above the end is read in ascending order, 50 to 52.
    choose(*again, ChannelRange, -1, "52", "50");
    tick(*again, true, false);
    click(*again, "command1");
    ASSERT_TRUE(closes(*again, 5000));
    EXPECT_EQ(after_check(), with_priorities({"MA050", "CS", "MA051", "CS", "MA052", "CS"}));
    // The raw log keeps each empty record's reply as it came.
    EXPECT_EQ(read("rxdat.txt").find("MA051 0\r\n") != std::string::npos, true);
}

TEST_F(ReadTest, StopInTheMiddleKeepsEveryCompletedStep) {
    scanner.edit([](sim::scanner_state& s) {
        for (int n = 1; n <= 100; ++n) s.channels[n] = sim_channel(n);
    });
    auto w = open_window(transfer_window::transfer_mode::Read);
    choose(*w, ChannelRange, -1, "1", "100");
    tick(*w, true, false);
    // The scanner answers the presence check, channels 1 and 2 and channel
    // 3 up to its "ST"; STOP comes while the read waits for the tag.
    scanner.silence_after(2 + 7 + 7 + 5);
    click(*w, "command1");
    ASSERT_TRUE(pump_until([&] {
        const auto c = scanner.commands();
        return std::find(c.begin(), c.end(), "TA C 003") != c.end();
    }));
    // A real mouse click on STOP, while the read waits for channel 3's tag.
    QTest::mouseClick(child<QPushButton>(*w, "command3d1"), Qt::LeftButton);
    pump_for(100);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    const auto sent = after_check();
    EXPECT_EQ(sent.back(), "TA C 003");  // nothing after STOP
    std::vector<std::vector<std::string>> got = {row_of(0, 1), row_of(0, 2), row_of(0, 3)};
    fill_cells(1);
    fill_cells(2);
    EXPECT_EQ(got[0], row_of(0, 1));
    EXPECT_EQ(got[1], row_of(0, 2));
    const sim::memory_channel c3 = sim_channel(3);
    EXPECT_EQ(mem_table[kColFreq][3][0], c3.freq.substr(0, 4) + "." + c3.freq.substr(4));
    // sim_channel(3) takes step form 3 % 10 = 3, and that reply came in before STOP, so it is
    // kept.
    EXPECT_EQ(mem_table[kColStep][3][0], "3");  // answered before STOP
    EXPECT_EQ(mem_table[kColTag][3][0], "");    // never asked (a range read blanks nothing)
    EXPECT_EQ(mem_table[kColFreq][4][0], "");

    // A new read can start.
    scanner.clear_faults();
    scanner.clear_log();
    choose(*w, ChannelRange, -1, "7", "7");
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 5000));
    // The new read again starts with the presence check, and then goes straight to channel 7.
    EXPECT_EQ(after_check()[0], "MA007");
}

// A second click while the first one's presence check pauses must not start
// a second check: its "SI" would find the read's replies and report no scanner.
TEST_F(ReadTest, ADoubleClickStartsOneRead) {
    scanner.edit([](sim::scanner_state& s) {
        for (int n = 1; n <= 6; ++n) s.channels[n] = sim_channel(n);
    });
    auto w = open_window(transfer_window::transfer_mode::Read);
    for (QTimer* t : w->findChildren<QTimer*>())
        if (t->objectName().startsWith("timer2_")) t->setInterval(25);  // the read outlasts the check
    choose(*w, ChannelRange, -1, "1", "6");
    tick(*w, true, false);
    QTimer::singleShot(100, [&] { click(*w, "command1"); });
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 15000));
    EXPECT_TRUE(dialog_script::messages().empty());
    const auto sent = scanner.commands();
    // Only one presence check ran (two "SI"), and channel 1 was asked once.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "SI"), 2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "MA001"), 1);
    for (int n = 1; n <= 6; ++n) {
        const auto got = row_of(0, n);
        fill_cells(n);
        EXPECT_EQ(got, row_of(0, n)) << n;
    }
}

// The scanner falls silent right after answering the closing "PC C": the
// banks after it are asked again until they answer, or the read says which
// ones it could not read and counts as failed.
TEST_F(ReadTest, ThePriorityChannelsReadLastAreTheScannersOrTheBanksNotReadAreNamed) {
    // After a 2 s silence the repeated "PC" queries get answers and the read ends whole; after 7 s
    // it gives up and names the banks it missed.
    for (const int silent_ms : {2000, 7000}) {
        SCOPED_TRACE(silent_ms);
        dialog_script::shown().clear();
        scanner.clear_faults();
        scanner.edit([](sim::scanner_state& s) {
            s.channels[5] = sim_channel(5);
            // Bank b's priority becomes 100 * b + 37, e.g. 237 for bank 3, so each value read
            // shows which bank it came from.
            for (int b = 0; b < 10; ++b) s.priority[b] = 100 * b + 37;
        });
        // Every bank starts at 1, so a priority that was not read stays visible as 1.
        std::fill(std::begin(priority_channels), std::end(priority_channels), int16_t{1});
        auto w = open_window(transfer_window::transfer_mode::Read);
        choose(*w, ChannelRange, -1, "5", "5");
        tick(*w, true, false);
        scanner.fall_silent_at("PC C", silent_ms, true);
        click(*w, "command1");
        ASSERT_TRUE(pump_until([&] { return !w->isVisible() || !dialog_script::messages().empty(); }, 15000));
        if (silent_ms == 2000) {
            EXPECT_TRUE(dialog_script::messages().empty());
            EXPECT_EQ(w->outcome(), transfer_window::read_outcome::Read);
            for (int b = 0; b < 10; ++b) EXPECT_EQ(priority_channels[b], 100 * b + 37) << b;
            continue;
        }
        EXPECT_EQ(dialog_script::messages(),
                  std::vector<std::string>{std::string(kMsgNoAnswer) + "\r\n\r\nEverything else was read; the "
                                           "priority channels of banks 4 to 10 were not read."});
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->outcome(), transfer_window::read_outcome::Failed);
        // "PC C" was answered before the silence, so bank 3 holds 237 while bank 4 keeps 1.
        EXPECT_EQ(priority_channels[2], 237);
        EXPECT_EQ(priority_channels[3], 1);
    }
}

TEST_F(ReadTest, MessagesBeforeAnythingIsRead) {
    mem_table[kColFreq][1][0] = "0145.0000";
    auto w = open_window(transfer_window::transfer_mode::Read);
    // Nothing is ticked yet, so the first click asks which data to download.
    click(*w, "command1");
    // Single Bank without a bank chosen gives the second message.
    choose(*w, SingleBank);
    tick(*w, true, false);
    click(*w, "command1");
    choose(*w, AllBanks);
    tick(*w, true, false);
    // An auto-exclusive radio button cannot be unchecked by setChecked(false), so its exclusivity
    // is turned off first to leave no range option selected.
    child<QRadioButton>(*w, "Option3D2_0")->setAutoExclusive(false);
    child<QRadioButton>(*w, "Option3D2_0")->setChecked(false);
    click(*w, "command1");
    // A scanner reporting another model fails the presence check.
    scanner.edit([](sim::scanner_state& s) { s.model = "BC780XLT"; });
    click(*w, "command1");
    EXPECT_EQ(dialog_script::messages(),
              (std::vector<std::string>{"Please select which data you want to download.",
                                        "Please select which bank you want to download.",
                                        "Please select All Banks or Single Bank.",
                                        "No scanner detected at comport. Check baudrate/comport/scanner is in remote mode"}));
    EXPECT_EQ(dialog_script::shown().back().title, "");
    // None of the four refusals touches the table, the window stays open, and nothing but "SI"
    // ever reached the scanner.
    EXPECT_EQ(mem_table[kColFreq][1][0], "0145.0000");
    EXPECT_TRUE(w->isVisible());
    for (const auto& c : scanner.commands()) EXPECT_EQ(c, "SI");
}

}  // namespace
