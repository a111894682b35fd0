// The order of the status queries and what each reply is taken to say.
#include "panel/poll_cycle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> cycle(int16_t state, bool fast, int count) {
    std::vector<std::string> sent;
    for (int i = 0; i < count; ++i) {
        const poll_query q = next_query(state, fast);
        sent.emplace_back(q.command);
        state = q.awaited;
    }
    return sent;
}

}  // namespace

TEST(PollCycle, FullAndFastCycleOrder) {
    const std::vector<std::string> full = {"LCD", "ST", "SQ", "SG", "SQ", "MD", "RM",
                                           "SQ",  "AT", "IS", "SB", "CB", "TB"};
    std::vector<std::string> twice = full;
    twice.insert(twice.end(), full.begin(), full.end());
    EXPECT_EQ(cycle(kAwaitTB, false, 26), twice);
    EXPECT_EQ(cycle(kAwaitTB, true, 6), (std::vector<std::string>{"LCD", "MD", "TB", "LCD", "MD", "TB"}));
    // Entering the fast cycle from the middle of the full one starts at LCD.
    EXPECT_EQ(next_query(kAwaitSB, true).command, "LCD");
    EXPECT_EQ(next_query(99, false).command, "LCD");
    EXPECT_EQ(next_query(-1, false).command, "LCD");
}

TEST(PollCycle, ARepliesIsWholeWhenItEndsInCrAndAnLcdReplyHoldsLineFour) {
    EXPECT_TRUE(reply_complete("SQ+\r", kAwaitSQ));
    EXPECT_FALSE(reply_complete("SQ+", kAwaitSQ));
    EXPECT_FALSE(reply_complete("", kAwaitSQ));
    EXPECT_FALSE(reply_complete("LCD1 [x][ ]LCD2 [x][ ]\r", kAwaitLCD));
    EXPECT_TRUE(reply_complete("LCD3 [x][ ]LCD4 [x][ ]\r", kAwaitLCD));
}

TEST(PollCycle, OnlyTheLineWithTheAwaitedMarkerAnswers) {
    struct Case {
        const char* reply;
        int16_t awaited;
        const char* line;  // nullptr: no answer
    } cases[] = {
        {"MD01\r", kAwaitMD, "MD01"},
        {"OK\rMD02\r", kAwaitMD, "MD02"},
        {"NG\r", kAwaitMD, "NG"},
        {"OK\r", kAwaitMD, nullptr},
        {"ERR\r", kAwaitSG, nullptr},
        {"SQ+\r", kAwaitSG, nullptr},
        {"S128\r", kAwaitSG, "S128"},
        {"OK\rS007\r", kAwaitSG, "S007"},
        {"SQ-\r", kAwaitSQ2, "SQ-"},
        {"OK\r", kAwaitSQ3, nullptr},
        {"ST 12.5K\r", kAwaitST, "ST 12.5K"},
        {"RM NFM\r", kAwaitRM, "RM NFM"},
        {"ATN\r", kAwaitAT, "ATN"},
        {"SB ACJ\r", kAwaitSB, "SB ACJ"},
        {"CB A\r", kAwaitCB, "CB A"},
        {"IS \r", kAwaitIS, "IS "},
        {"SB A\r", kAwaitIS, nullptr},
        {"x TB C\r", kAwaitTB, "TB C"},
    };
    for (const Case& c : cases) {
        const auto line = answer_line(c.reply, c.awaited);
        if (!c.line) {
            EXPECT_FALSE(line) << c.reply;
        } else {
            ASSERT_TRUE(line) << c.reply;
            EXPECT_EQ(*line, c.line);
        }
    }
}

TEST(PollCycle, ReplyFields) {
    EXPECT_EQ(signal_of("S128"), 128);
    EXPECT_EQ(signal_of("S999"), 255);
    EXPECT_EQ(signal_of("S"), 0);
    EXPECT_EQ(mode_of("MD01"), "01");
    EXPECT_EQ(mode_of("MD22"), "Menu");
    EXPECT_EQ(mode_of("NG"), "Menu");
    EXPECT_EQ(mode_of("MD"), "");
    EXPECT_EQ(step_of("ST 12.5K"), "12.5");
    EXPECT_EQ(step_of("ST 5K"), "5");
    EXPECT_EQ(step_of("ST AUTO"), "");
    EXPECT_EQ(step_of("ST"), "");
    EXPECT_EQ(attenuator_of("ATN"), std::optional<bool>(true));
    EXPECT_EQ(attenuator_of("ATF"), std::optional<bool>(false));
    EXPECT_EQ(attenuator_of("AT"), std::nullopt);
}

TEST(PollCycle, ModulationTheLastMatchingTestWins) {
    struct Case {
        const char* line;
        const char* current;
        const char* result;
    } cases[] = {
        {"RM NFM", "", "NFM"}, {"RM WFM", "", "WFM"}, {"RM FM", "", "FM"},
        {"RM AM", "FM", "AM"}, {"RM ", "AM", "AM"},  {"OK", "NFM", "NFM"},
    };
    for (const Case& c : cases) EXPECT_EQ(modulation_of(c.line, c.current), c.result) << c.line;
}

TEST(PollCycle, TrunkBankOnlyFromALetterOfABank) {
    EXPECT_EQ(trunk_bank_of("TB A", true), 1);
    EXPECT_EQ(trunk_bank_of("TB J", true), 10);
    EXPECT_EQ(trunk_bank_of("TB C", false), 0);
    EXPECT_EQ(trunk_bank_of("TB K", true), 0);
    EXPECT_EQ(trunk_bank_of("TB \xff", true), 0);
    EXPECT_EQ(trunk_bank_of("TB", true), 0);
}

TEST(PollCycle, ListLampsAndMeterBars) {
    const auto lamps = list_lamps("SB ACJ");
    for (int k = 0; k < 10; ++k) EXPECT_EQ(lamps[static_cast<size_t>(k)], k == 0 || k == 2 || k == 9) << k;
    for (bool on : list_lamps("SB ")) EXPECT_FALSE(on);
    for (bool on : list_lamps("IS")) EXPECT_FALSE(on);

    EXPECT_EQ(meter_bars(0), 1);
    EXPECT_EQ(meter_bars(31), 1);
    EXPECT_EQ(meter_bars(32), 2);
    EXPECT_EQ(meter_bars(224), 8);
    EXPECT_EQ(meter_bars(223), 7);
}

TEST(PollCycle, BusyLampFromTheSquelch) {
    EXPECT_TRUE(squelch_busy("SQ+", false, false, "01"));
    EXPECT_FALSE(squelch_busy("SQ-", false, false, "01"));
    // A trunk display lights it only for a real ID in an ID search or scan.
    EXPECT_FALSE(squelch_busy("SQ+", true, false, "10"));
    EXPECT_TRUE(squelch_busy("SQ+", true, true, "10"));
    EXPECT_TRUE(squelch_busy("SQ+", true, true, "20"));
    EXPECT_FALSE(squelch_busy("SQ+", true, true, "11"));
    EXPECT_FALSE(squelch_busy("SQ-", true, true, "12"));
}
