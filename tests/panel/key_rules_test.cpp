// The rules behind the keys that are worth checking alone: the key queue's
// order and pauses, the replies owed to keys, the VFO box, Auto Resume's clock and the ENC skip, and
// the extender's sequence for each preset step.
#include "core/tables.h"
#include "panel/key_queue.h"
#include "panel/key_replies.h"
#include "panel/resume_rules.h"
#include "panel/search_extender.h"
#include "panel/vfo_tune.h"

#include <gtest/gtest.h>
#include <ostream>

void PrintTo(const key_step& step, std::ostream* os) {
    static const char* const kinds[] = {"send", "stop polling", "start polling"};
    *os << kinds[static_cast<int>(step.what)] << " \"" << step.command << "\" then " << step.pause_after << " s";
}

TEST(KeyQueue, StepsGoInOrderEachAfterThePauseOfTheOneBefore) {
    key_queue q;
    EXPECT_EQ(q.take_due(0), std::nullopt);
    q.push({send_step("KEY13"), send_step("KEY01", 0.2f), send_step("KEY07", 0.1f)});
    q.push({send_step("KEY00")});
    EXPECT_EQ(q.take_due(1000)->command, "KEY13");
    EXPECT_EQ(q.take_due(1000)->command, "KEY01");
    EXPECT_EQ(q.take_due(1199), std::nullopt);
    EXPECT_EQ(q.take_due(1200)->command, "KEY07");
    EXPECT_EQ(q.take_due(1250), std::nullopt);
    EXPECT_EQ(q.take_due(1300)->command, "KEY00");
    EXPECT_TRUE(q.empty());

    q.push({send_step("KEY01", 5), send_step("KEY07")});
    ASSERT_TRUE(q.take_due(2000));
    q.clear();  // the window closed: the rest and the running pause are gone
    EXPECT_TRUE(q.empty());
    q.push({send_step("KEY09")});
    EXPECT_EQ(q.take_due(2001)->command, "KEY09");
}

TEST(KeyReplies, EachLineEndedPaysOneKeyAndLinesBeyondTheKeysSentPayNoLaterKey) {
    key_replies r;
    r.take("OK\r", 0);  // owed to nobody
    r.sent(0);
    r.sent(0);
    EXPECT_TRUE(r.owed());
    r.take("N", 10);  // a line not yet ended pays nothing
    r.take("G\rO", 20);
    EXPECT_TRUE(r.owed());
    r.take("K\rMD00\r", 30);  // the second key paid; the last line is no key's
    EXPECT_FALSE(r.owed());
    r.sent(40);
    EXPECT_TRUE(r.owed());
    r.take("NG\r", 50);
    EXPECT_FALSE(r.owed());
}

TEST(KeyReplies, OwedRepliesAreGivenUpOnlyOnceTheLineHasBeenQuietLongEnough) {
    constexpr int64_t quiet = key_replies::kQuietMs;
    struct test_case {
        const char* what;
        int64_t heard_at;  // a byte of some reply came in then (-1: none)
        int64_t sent_at;   // another key went out then (-1: none)
        int64_t asked_at;  // the poll looks then
        bool lost;
    } cases[] = {
        {"silent, just short", -1, -1, quiet - 1, false},
        {"silent, long enough", -1, -1, quiet, true},
        {"a byte came", quiet - 300, -1, quiet + 200, false},
        {"quiet long enough after the byte", quiet - 300, -1, 2 * quiet - 300, true},
        {"another key sent", -1, quiet - 300, quiet + 200, false},
        {"quiet long enough after the key", -1, quiet - 300, 2 * quiet - 300, true},
    };
    for (const test_case& c : cases) {
        key_replies r;
        r.sent(0);
        r.sent(0);
        if (c.heard_at >= 0) r.take("N", c.heard_at);
        if (c.sent_at >= 0) r.sent(c.sent_at);
        EXPECT_EQ(r.lost(c.asked_at), c.lost) << c.what;
        EXPECT_TRUE(r.owed()) << c.what;
    }
    key_replies paid;
    paid.sent(0);
    paid.take("OK\r", 10);
    EXPECT_FALSE(paid.lost(10 * quiet)) << "nothing owed, nothing lost";
}

// Replies given up may still come: until as many refusals have come as
// replies were given up, a refusal may be one of them, and while nothing at
// all has come the scanner is still busy with the key, for a while.
TEST(KeyReplies, RepliesGivenUpMakeTheNextRefusalsDoubtfulAndTheSilenceAfterThemBusy) {
    constexpr int64_t quiet = key_replies::kQuietMs;
    constexpr int64_t busy = key_replies::kBusyMs;
    key_replies r;
    r.give_up();  // nothing owed: nothing given up
    EXPECT_FALSE(r.late_refusal());
    EXPECT_FALSE(r.busy(0));

    r.sent(0);
    r.sent(10);
    ASSERT_TRUE(r.lost(10 + quiet));
    r.give_up();
    EXPECT_FALSE(r.owed());
    EXPECT_TRUE(r.busy(10 + quiet));
    EXPECT_TRUE(r.busy(10 + busy - 1));
    EXPECT_FALSE(r.busy(10 + busy)) << "silent so long the line is taken for lost";
    r.take("NG\r", 2500);
    EXPECT_FALSE(r.busy(2500)) << "the scanner spoke";
    EXPECT_TRUE(r.late_refusal());
    EXPECT_TRUE(r.late_refusal());
    EXPECT_FALSE(r.late_refusal()) << "as many as were given up";

    // Given up again later: counted anew; a key paid meanwhile is no debt.
    r.sent(3000);
    r.take("OK\r", 3010);
    r.sent(4000);
    r.give_up();
    EXPECT_TRUE(r.late_refusal());
    EXPECT_FALSE(r.late_refusal());
}

TEST(VfoTune, PlainFrequenciesInsideTheLimitsAreTunedAllElseRefused) {
    EXPECT_EQ(vfo_frequency("145.5"), "0145.5000");
    EXPECT_EQ(vfo_frequency("0145.5250"), "0145.5250");
    EXPECT_EQ(vfo_frequency(" 25"), "0025.0000");
    EXPECT_EQ(vfo_frequency("1300"), "1300.0000");
    EXPECT_EQ(vfo_frequency("512.9"), "0512.9000");  // the limits look at whole MHz
    EXPECT_EQ(vfo_frequency("806"), "0806.0000");
    EXPECT_EQ(vfo_frequency("145.52509"), "0145.5250");
    for (const char* refused : {"", " ", ".", "-145.5", "+145.5", "145.5.5", "145,5", "14 5.5", "1e2", "abc",
                                "145.5\r\nAC", "24.99", "1301", "513", "805.9", "961", "1239.9", "12345"})
        EXPECT_EQ(vfo_frequency(refused), std::nullopt) << refused;
    EXPECT_EQ(vfo_tune_commands("0145.5000"), (std::vector<std::string>{"MA999", "RF01455000"}));
    for (const char16_t typed : {u'0', u'9', u'.', u'-', u'\b', u'\t'}) EXPECT_TRUE(vfo_key_allowed(typed));
    for (const char16_t typed : {u'a', u'+', u',', u' ', u'\r', u'\n', u'\x1b'}) EXPECT_FALSE(vfo_key_allowed(typed));
}

TEST(ResumeRules, AutoResumeCountsFromTheStopAcrossMidnight) {
    const auto tick = [](std::string_view mode, bool busy, int32_t stop, double now, bool enabled = true) {
        return auto_resume_tick({mode, busy, enabled, 2}, stop, now);
    };
    // The first tick after the scanner stopped notes the time; 2 s later
    // nothing yet, just over 2 s RESUME and the mark is cleared.
    EXPECT_EQ(tick("00", false, 0, 100.7).stop_time, 100);
    EXPECT_FALSE(tick("00", true, 100, 102.0).press_resume);
    const auto_resume_result pressed = tick("00", true, 100, 102.1);
    EXPECT_TRUE(pressed.press_resume);
    EXPECT_EQ(pressed.stop_time, 0);
    EXPECT_TRUE(tick("02", false, 86399, 1.5).press_resume);  // across midnight
    // Manual mode and menus leave the mark alone; hold modes and an unticked
    // box never press.
    for (const char* mode : {"01", "Menu"}) EXPECT_EQ(tick(mode, true, 0, 500), (auto_resume_result{0, false}));
    EXPECT_EQ(tick("03", true, 100, 150), (auto_resume_result{100, false}));
    EXPECT_FALSE(tick("00", true, 100, 150, false).press_resume);
    // A mark older than 99 s starts again.
    EXPECT_EQ(tick("03", true, 100, 200), (auto_resume_result{200, false}));
    EXPECT_DOUBLE_EQ(seconds_since(86000, 100.5), 500.5);
    EXPECT_DOUBLE_EQ(seconds_since(0, 100.5), 0);
}

TEST(ResumeRules, EncSkipInTheModesItsSettingsName) {
    const enc_settings all{true, true, true, true}, none{};
    for (const char* mode : {"10", "12", "02", "00"}) {
        EXPECT_TRUE(enc_skip("ENC", mode, all)) << mode;
        EXPECT_FALSE(enc_skip("ENC", mode, none)) << mode;
        EXPECT_FALSE(enc_skip("NFM", mode, all)) << mode;
    }
    for (const char* mode : {"01", "03", "11", "13", "Menu"}) EXPECT_FALSE(enc_skip("ENC", mode, all)) << mode;
    EXPECT_TRUE(enc_skip("ENC", "12", {false, true, false, false}));
    EXPECT_FALSE(enc_skip("ENC", "12", {true, false, true, true}));
}

TEST(SearchExtender, EachPresetStepGivesItsCommandAnUnknownOneNone) {
    const std::pair<const char*, const char*> steps[] = {{"5", "ST 5K"},     {"7.5", "ST 7.5K"}, {"10", "ST 10K"},
                                                         {"12.5", "ST 12.5K"}, {"25", "ST 25K"},   {"50", "ST 50K"},
                                                         {"100", "ST 100K"},   {"6.25", ""},       {"", ""}};
    for (const auto& [step, command] : steps) EXPECT_EQ(preset_step_command(step), command) << step;
}

TEST(SearchExtender, ARangeIsProgrammedIntoJWithPollingStoppedAroundIt) {
    const std::string preset[] = {"0118.0000", "0137.0000", "AM", "25", "AIR\r\nAC tower approach long name"};
    for (int f = 0; f < 5; ++f) search_presets[f][3] = preset[f];
    const std::vector<key_step> steps = search_range_steps(3, 0.05f);
    const std::vector<key_step> expected = {
        stop_polling_step(0.05f),        send_step("KEY07", 0.05f),
        send_step("LL01180000 J", 0.05f), send_step("LU01370000 J", 0.05f),
        send_step("TA S J AIRAC tower appr", 0.05f),  // the one tag builder: no CR LF, 16 characters
        send_step("KEY01", 0.05f),        send_step("KEY09", 0.05f),
        send_step("CB J", 0.05f),         send_step("RM AM", 0.05f),
        send_step("ST 25K"),              start_polling_step()};
    EXPECT_EQ(steps, expected);

    search_presets[3][3] = "6.25";  // no step command; RM keeps its pause
    const std::vector<key_step> no_step = search_range_steps(3, 0.05f);
    ASSERT_EQ(no_step.size(), expected.size() - 1);
    EXPECT_EQ(no_step[no_step.size() - 2], send_step("RM AM", 0.05f));

    // Rows without a preset send nothing.
    search_presets[0][4] = "0000.0000";
    for (const int row : {0, 4, 5, 201}) EXPECT_TRUE(search_range_steps(row, 0.05f).empty()) << row;
}
