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

namespace {

// Each query with the answer the scanner gives in its normal state.
struct answered_query {
    int16_t awaited;
    const char* command;
    std::string answer;  // without its last CR
};

const std::string kLcd = "LCD1 [MAN       0205  ][                ]\rLCD2 [ 145.5250 NFM   ][                ]\r"
                         "LCD3 [Fire North      ][                ]\rLCD4 [Fire Dept       ][                ]";

const std::vector<answered_query> kQueries = {
    {kAwaitLCD, "LCD", kLcd},      {kAwaitST, "ST", "ST 12.5K"},     {kAwaitSQ2, "SQ", "+"},
    {kAwaitSG, "SG", "S128 F01455250"}, {kAwaitSQ, "SQ", "-"},       {kAwaitMD, "MD", "MD01"},
    {kAwaitRM, "RM", "RM NFM"},    {kAwaitSQ3, "SQ", "+"},           {kAwaitAT, "AT", "ATN"},
    {kAwaitIS, "IS", "IS ABJ"},    {kAwaitSB, "SB", "SB ACJ"},       {kAwaitCB, "CB", "CB "},
    {kAwaitTB, "TB", "TB C"},
};

void expect_answer(const std::optional<poll_answer>& got, const std::string& line, bool refused,
                   const std::string& reply) {
    ASSERT_TRUE(got) << reply;
    EXPECT_EQ(got->line, line) << reply;
    EXPECT_EQ(got->refused, refused) << reply;
}

}  // namespace

// Every query against its answer, a refusal, a key's stray "OK" and its answer
// coming in pieces.
TEST(PollCycle, EachQueryTakesItsAnswerARefusalOrWaitsPastAStrayOk) {
    for (const answered_query& q : kQueries) {
        SCOPED_TRACE(q.command);
        const std::string whole = q.answer + "\r";
        EXPECT_TRUE(reply_complete(whole, q.awaited));
        expect_answer(answer_of(whole, q.awaited), q.awaited == kAwaitLCD ? whole : q.answer, false, whole);
        // A key's "OK" before the answer is passed over; alone it answers nothing.
        expect_answer(answer_of("OK\r" + whole, q.awaited), q.awaited == kAwaitLCD ? whole : q.answer, false,
                      "OK + answer");
        EXPECT_FALSE(answer_of("OK\r", q.awaited));

        // "NG" (wrong mode) and "ERR" (not understood) end the wait; only "MD"
        // reads "NG": the scanner is in a menu.
        for (const std::string refusal : {"NG", "ERR"}) {
            EXPECT_TRUE(reply_complete(refusal + "\r", q.awaited));
            const bool menu = q.awaited == kAwaitMD && refusal == "NG";
            expect_answer(answer_of(refusal + "\r", q.awaited), refusal, !menu, refusal);
            expect_answer(answer_of("OK\r" + refusal + "\r", q.awaited), refusal, !menu, "OK + " + refusal);
        }

        // In pieces: whole only with its last CR.
        for (size_t cut = 1; cut < whole.size(); ++cut)
            EXPECT_FALSE(reply_complete(whole.substr(0, cut), q.awaited)) << cut;

        // Never taken for the answer to another query.
        for (const answered_query& other : kQueries) {
            if (std::string(other.command) == q.command) continue;
            EXPECT_FALSE(answer_of(whole, other.awaited)) << "asked " << other.command;
        }
    }
    EXPECT_EQ(mode_of("NG"), "Menu");
    EXPECT_FALSE(reply_complete("", kAwaitSQ));
    // The answer to the query before, late, with the right one behind it.
    expect_answer(answer_of("+\rMD02\r", kAwaitMD), "MD02", false, "late SQ");
    expect_answer(answer_of("ERR\rMD02\r", kAwaitMD), "MD02", false, "ERR before");
}

TEST(PollCycle, AnswersInOtherFormsTheMarkersAllow) {
    expect_answer(answer_of("SQ+\r", kAwaitSQ), "SQ+", false, "SQ+");
    EXPECT_FALSE(answer_of("+-\r", kAwaitSQ));
    EXPECT_FALSE(answer_of(" +\r", kAwaitSQ2));
    expect_answer(answer_of("MD22\r", kAwaitMD), "MD22", false, "MD22");
    expect_answer(answer_of(" NG \r", kAwaitSB), "NG", true, " NG ");
    // A tag or a screen that holds the letters is no refusal.
    EXPECT_FALSE(answer_of("FERRY\r", kAwaitRM));
    EXPECT_FALSE(reply_complete("LCD1 [FERRY NG      ][                ]\r", kAwaitLCD));
}

// Lines that only hold a reply form somewhere (a tag, the rest of a display)
// answer nothing; the answer is the line that begins with its form.
TEST(PollCycle, StrayLinesBeforeTheAnswerAreNoAnswer) {
    const std::string scanning_rest = "LCD2 [    SCANNING    ][                ]\r"
                                      "LCD3 [Bank  1234567890][      #         ]\rLCD4 [                ][                ]\r";
    const std::string old_rest = "LCD3 [Old Tag         ][                ]\rLCD4 [Old Bank        ][                ]\r";
    struct test_case {
        int16_t awaited;
        std::string reply;
        std::optional<std::string> answer;
    } cases[] = {
        {kAwaitMD, scanning_rest + "MD00\r", "MD00"},
        {kAwaitMD, scanning_rest, std::nullopt},  // "NG" inside "SCANNING" is no menu
        {kAwaitMD, "NG\rMD00\r", "MD00"},        // its own form wins over a refusal
        {kAwaitIS, "FIRE DISPATCH\rIS ACE\r", "IS ACE"},
        {kAwaitIS, "FIRE DISPATCH\r", std::nullopt},
        {kAwaitAT, "STATE PATROL\rATF\r", "ATF"},
        {kAwaitSB, "GUSBY RANCH\rSB AC\r", "SB AC"},
        {kAwaitCB, "CITY CB RADIO\rCB J\r", "CB J"},
        {kAwaitTB, "x TB C\r", std::nullopt},
        {kAwaitRM, "FARM RADIO\rRM AM\r", "RM AM"},
        {kAwaitST, "FIRST AID\rST 5K\r", "ST 5K"},
        {kAwaitST, "STATE PATROL\rST 12.5K\r", "ST 12.5K"},
        {kAwaitAT, "ATTENTION\rATN\r", "ATN"},
        {kAwaitSQ, "ESQUIRE +\r-\r", "-"},
        {kAwaitSQ, "SQUAD 5\r+\r", "+"},
        {kAwaitSG, "BUS 12\rS128 F01455250\r", "S128 F01455250"},
        // A display's answer is its own four lines, not the rest of an older one.
        {kAwaitLCD, old_rest + kLcd + "\r", kLcd + "\r"},
        {kAwaitLCD, old_rest, std::nullopt},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.reply);
        const std::optional<poll_answer> got = answer_of(c.reply, c.awaited);
        EXPECT_EQ(reply_complete(c.reply, c.awaited), c.answer || c.awaited != kAwaitLCD);
        if (c.answer)
            expect_answer(got, *c.answer, false, c.reply);
        else
            EXPECT_FALSE(got);
    }
}

TEST(PollCycle, ReplyFields) {
    EXPECT_EQ(signal_of("S128 F01455250"), 128);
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
    struct test_case {
        const char* line;
        const char* current;
        const char* result;
    } cases[] = {
        {"RM NFM", "", "NFM"}, {"RM WFM", "", "WFM"}, {"RM FM", "", "FM"},
        {"RM AM", "FM", "AM"}, {"RM ", "AM", "AM"},  {"OK", "NFM", "NFM"},
    };
    for (const test_case& c : cases) EXPECT_EQ(modulation_of(c.line, c.current), c.result) << c.line;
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
    EXPECT_TRUE(squelch_busy("+", false, false, "01"));
    EXPECT_FALSE(squelch_busy("-", false, false, "01"));
    EXPECT_TRUE(squelch_busy("SQ+", false, false, "01"));
    // A trunk display lights it only for a real ID in an ID search or scan.
    EXPECT_FALSE(squelch_busy("+", true, false, "10"));
    EXPECT_TRUE(squelch_busy("+", true, true, "10"));
    EXPECT_TRUE(squelch_busy("+", true, true, "20"));
    EXPECT_FALSE(squelch_busy("+", true, true, "11"));
    EXPECT_FALSE(squelch_busy("-", true, true, "12"));
}
