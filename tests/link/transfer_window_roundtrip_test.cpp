// All 1,000 channels to the simulated scanner and back: every field and tone
// form survives the round trip.
#include "transfer_fixture.h"

#include <QElapsedTimer>

namespace {

using RoundTripTest = TransferTest;

TEST_F(RoundTripTest, AllBanksSentThenReadBackIdentical) {
    setup_settings.expert = 1;
    setup_settings.synctagst = 1;
    // Each of the 1,000 channels gets its cells filled, so the send has no empty channel to skip.
    for (int n = 1; n <= 1000; ++n) fill_cells(n);
    for (int b = 0; b < 10; ++b) {
        bank_tags[b] = "Bank " + std::to_string(b + 1);
        // Each bank's priority channel is its seventh one, counted over all channels, so bank 4 (b
        // = 3) gets 307.
        priority_channels[b] = static_cast<int16_t>(b * 100 + 7);
    }
    // Bank 10's priority is set to channel 1000, the highest number, which is checked both on the
    // scanner and after the read.
    priority_channels[9] = 1000;
    std::vector<std::vector<std::string>> original;
    // Rows run 1 to 100 in each bank: n = 250 gives bank (249) / 100 = 2 and row 250 - 200 = 50,
    // and n = 1000 gives bank 9, row 100.
    for (int n = 1; n <= 1000; ++n) original.push_back(row_of((n - 1) / 100, n - 100 * ((n - 1) / 100)));

    auto send = open_window(transfer_window::transfer_mode::Send);
    choose(*send, AllBanks);
    tick(*send, true, false);
    click(*send, "Command20");
    ASSERT_TRUE(closes(*send, 100000));
    EXPECT_TRUE(dialog_script::messages().empty());
    const auto state = scanner.state();
    int differing = 0;
    // A channel counts as differing when the simulated scanner's stored channel does not match
    // sim_channel(n).
    for (int n = 1; n <= 1000; ++n) differing += same_channel(state.channels[n], sim_channel(n)) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(state.bank_tags[4], "Bank 5");
    EXPECT_EQ(state.priority[9], 1000);
    EXPECT_EQ(state.priority[3], 307);
    const auto sent = after_check();
    // Exactly ten MA commands are sent, one for each bank.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("MA", 0) == 0; }), 10);
    // Channel 100's PM and the ten commands of its chain come just before MA101, so MA101 sits 11
    // places after that PM.
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "PM100 01252500") + 11, std::find(sent.begin(), sent.end(), "MA101"));

    // The tables are cleared before the read, so every value compared below must come from the
    // scanner.
    reset_tables();
    auto read = open_window(transfer_window::transfer_mode::Read);
    choose(*read, AllBanks);
    tick(*read, true, false);
    click(*read, "command1");
    ASSERT_TRUE(closes(*read, 100000));
    int mismatched = 0;
    for (int n = 1; n <= 1000; ++n) {
        const auto got = row_of((n - 1) / 100, n - 100 * ((n - 1) / 100));
        if (got != original[n - 1]) {
            // Only the first four mismatches are named, so the failure output stays short; the
            // total is checked below.
            if (++mismatched < 5) ADD_FAILURE() << "channel " << n;
        }
    }
    EXPECT_EQ(mismatched, 0);
    // Channel 1000 is asked first as "MA000" into row 0 of bank 1, and last.
    const auto asked = after_check();
    EXPECT_EQ(asked[0], "MA000");
    // Row 0 of bank 1 holds what the scanner returned for "MA000", which is channel 1000.
    EXPECT_EQ(row_of(0, 0), original[999]);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "MA000"), 2);
    EXPECT_EQ(priority_channels[9], 1000);
    EXPECT_EQ(priority_channels[3], 307);
    EXPECT_EQ(mem_table[kColComment][5][0], " ");  // blanked before the read
}

}  // namespace
