// The read/send window when the line dies part-way (the cable pulled): each
// operation stops at the first write that fails, says so once with how far it
// got, counts nothing as done and leaves the window ready for a new attempt,
// which tells of the port in one box.
#include "link/port_errors.h"
#include "transfer_fixture.h"

namespace {

using mode = transfer_window::transfer_mode;

struct lost_case {
    const char* name;
    mode window_mode;
    std::function<void(transfer_window&)> choose;  // range option, what to transfer
    const char* button;
    size_t hang_up_after;  // commands, the presence check's two "SI" included
    std::function<std::string()> progress;  // how far it got, by what the tables hold
    std::function<void(const sim::scanner_state&)> check;  // the tables and the scanner as the message says
    const char* unanswered = nullptr;  // the command the line dies at goes unanswered, when it begins so
};

class LostPortTest : public TransferTest, public ::testing::WithParamInterface<size_t> {
public:
    static const std::vector<lost_case>& cases();

protected:
    void SetUp() override {
        TransferTest::SetUp();
        setup_settings.expert = 1;
        setup_settings.synctagst = 1;
        last_read_single_bank = 1;
        scanner.edit([](sim::scanner_state& s) {
            for (int n = 1; n <= 300; ++n) s.channels[n] = sim_channel(n);
            for (int i = 0; i < 10; ++i) s.ranges[i].lower = "0" + std::to_string(118 + i) + "0000";
            s.priority[1] = 150;
        });
        for (int i = 0; i < 10; ++i) {
            search_ranges[0][i] = "kept";
            search_ranges[4][i] = "Tag " + std::to_string(i);
            priority_channels[i] = 1;
        }
        bank_tags[2] = "Fire";
        priority_channels[2] = 250;
    }
    std::string port_gone() const { return port_failure_text(1, scanner.device(), port_failure::Missing); }
};

const std::vector<lost_case>& LostPortTest::cases() {
    static const std::vector<lost_case> table = {
        // Gone as channel 5's erase came in: it was not carried out.
        {"DeleteBank", mode::Send, [](transfer_window& w) { choose(w, SingleBank, 0); }, "Command3", 2 + 5,
         [] { return std::string("Deleted: channels 1 to 4. Not deleted: channels 5 to 100."); },
         [](const sim::scanner_state& s) {
             EXPECT_EQ(s.channels[4].freq, "00000000");
             EXPECT_EQ(s.channels[5].freq, sim_channel(5).freq);
         },
         "PM005"},
        // Gone while the scanner answers channel 2's mode: channel 1 is whole,
        // channel 2 keeps what came of it, channel 3 nothing.
        {"ChannelRead", mode::Read,
         [](transfer_window& w) {
             choose(w, ChannelRange, -1, "1", "3");
             tick(w, true, false);
         },
         "command1", 2 + 7 + 2, [] { return std::string("The last channel read whole is 1. Channel 2 was read only in part: check it."); },
         [](const sim::scanner_state&) {
             const auto got = row_of(0, 1);
             fill_cells(1);
             EXPECT_EQ(got, row_of(0, 1));
             const auto c2 = sim_channel(2);
             EXPECT_EQ(mem_table[kColFreq][2][0], c2.freq.substr(0, 4) + "." + c2.freq.substr(4));
             EXPECT_EQ(mem_table[kColFreq][3][0], "");
         }},
        {"ChannelSend", mode::Send,
         [](transfer_window& w) {
             fill_cells(5);
             fill_cells(6);
             choose(w, ChannelRange, -1, "5", "6");
             tick(w, true, false);
         },
         "Command20", 2 + 2 + 11 + 1, [] { return std::string("The last channel sent whole is 5. Channel 6 was sent only in part: check it."); },
         [](const sim::scanner_state& s) {
             EXPECT_TRUE(same_channel(s.channels[5], sim_channel(5)));
             EXPECT_EQ(s.channels[6].freq, sim_channel(6).freq);
         }},
        {"SearchRangeRead", mode::Read, [](transfer_window& w) { tick(w, false, true); }, "command1", 2 + 3,
         [] { return std::string("Search ranges not read completely: A, B, C, D, E, F, G, H, I, J."); },
         [](const sim::scanner_state&) {
             EXPECT_EQ(search_ranges[0][1], "0119.0000");
             EXPECT_EQ(search_ranges[0][3], "kept");
         }},
        {"SearchRangeSend", mode::Send, [](transfer_window& w) { tick(w, false, true); }, "Command20", 2 + 20 + 5,
         [] { return std::string("The search ranges were sent only in part (stopped at step 3/6, range F)."); },
         [](const sim::scanner_state& s) {
             EXPECT_EQ(s.ranges[4].tag, "Tag 4");
             EXPECT_EQ(s.ranges[5].tag, sim::search_range().tag);
         }},
        // Gone right after the bank tag of a single-bank send.
        {"BankTagsAndPriorityAfterASend", mode::Send,
         [](transfer_window& w) {
             fill_cells(201);
             choose(w, SingleBank, 2);
             tick(w, true, false);
             setup_settings.delay1 = 25;  // the pause after the bank tag, for the line to die in
         },
         "Command20", 2 + 2 + 1 + 11 + 99 + 1,
         [] {
             return std::string("Everything else was sent; the bank tags and priority channels were not sent "
                                "completely (stopped at the priority channel of bank 3).");
         },
         [](const sim::scanner_state& s) {
             EXPECT_EQ(s.bank_tags[2], "Fire");
             EXPECT_NE(s.priority[2], 250);
         }},
        // Gone after "PC C": its reply may or may not have come in before.
        {"PriorityAfterARead", mode::Read,
         [](transfer_window& w) {
             choose(w, ChannelRange, -1, "5", "5");
             tick(w, true, false);
         },
         "command1", 2 + 7 + 3,
         [] {
             return "Everything else was read; the priority channels of banks " +
                    std::string(priority_channels[2] == 201 ? "4" : "3") + " to 10 were not read.";
         },
         [](const sim::scanner_state&) {
             EXPECT_EQ(priority_channels[1], 150);
             EXPECT_TRUE(priority_channels[2] == 201 || priority_channels[2] == 250) << priority_channels[2];
             EXPECT_EQ(priority_channels[3], 1);
         }},
    };
    return table;
}

TEST_P(LostPortTest, StopsTellsItOnceCountsNothingDoneAndATryAgainTellsThePort) {
    const lost_case& c = cases()[GetParam()];
    auto w = open_window(c.window_mode);
    for (QTimer* t : w->findChildren<QTimer*>())  // a pause after each reply, for the line to die in
        if (t->objectName().startsWith("timer2_") || t->objectName().startsWith("Timer4_")) t->setInterval(20);
    c.choose(*w);
    if (c.unanswered) scanner.leave_unanswered(c.unanswered);
    once_scanner_has(c.hang_up_after, [this] { scanner.hang_up(); });
    click(*w, c.button);
    ASSERT_TRUE(pump_until([] { return !dialog_script::messages().empty(); }, 20000));
    pump_for(100);
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{port_gone() + "\r\n\r\n" + c.progress()});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
    EXPECT_EQ(last_read_single_bank, 1);
    EXPECT_EQ(w->outcome(), c.window_mode == mode::Read ? transfer_window::read_outcome::Failed
                                                        : transfer_window::read_outcome::None);
    c.check(scanner.state());

    click(*w, c.button);
    pump_for(100);
    EXPECT_EQ(dialog_script::messages().size(), 2u);
    EXPECT_EQ(dialog_script::messages().back(), port_gone());
}

INSTANTIATE_TEST_SUITE_P(Operations, LostPortTest, ::testing::Range<size_t>(0, LostPortTest::cases().size()),
                         [](const auto& info) { return std::string(LostPortTest::cases()[info.param].name); });

}  // namespace
