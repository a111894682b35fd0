// What the scanner dialogs build and read without their windows: commands,
// refusals, menu screens, FIPS codes, search-range limits and presets.
#include "core/tables.h"
#include "link/channel_read.h"
#include "link/commands.h"
#include "link/dialog_replies.h"
#include "link/general_params.h"
#include "link/menu_screen.h"
#include "link/range_editor_rules.h"
#include "link/range_link.h"
#include "link/reply_fields.h"
#include "link/reply_subject.h"

#include <gtest/gtest.h>

namespace {

// A menu screen as "LCD" returns it, the option on line 2 chosen.
std::string screen_with(const std::string& chosen, const std::string& other = "") {
    auto line = [](int n, const std::string& text, bool inverse) {
        std::string t = text;
        t.resize(16, ' ');
        return "LCD" + std::to_string(n) + " [" + t + "][" + std::string(16, inverse ? '*' : ' ') + "]";
    };
    return line(1, "DIMMER", false) + line(2, chosen, true) + line(3, other, false) + line(4, "", false);
}

const general_item& item_at(int menu_item) {
    for (const general_item& item : general_items())
        if (item.menu_item == menu_item) return item;
    throw std::out_of_range("no such item");
}

}  // namespace

TEST(DialogCommands, ChannelSettingsPriorityAndFips) {
    const char* delays[] = {"DLF", "DLN +1", "DLN +2", "DLN +4", "DLN +-", "DLN -2", "DLN -5", "DLN -10"};
    for (int code = 0; code < 8; ++code) EXPECT_EQ(delay_command(code), delays[code]) << code;
    EXPECT_EQ(delay_command(8), "");
    EXPECT_EQ(delay_command(-1), "");
    EXPECT_EQ(lockout_command(true) + atten_command(false) + record_command(true), "LONATFARN");
    EXPECT_EQ(beep_command(true, 7), "BAN C 007");
    EXPECT_EQ(beep_command(false, 1000), "BAF C 000");  // one form of channel 1000 everywhere

    EXPECT_EQ(priority_link_command(0, 7), "PC A007");
    EXPECT_EQ(priority_link_command(9, 1000), "PC J000");
    EXPECT_EQ(priority_of_reply("PC J000\r", 9), std::optional<int16_t>(1000));
    EXPECT_EQ(priority_of_reply("PC A000\r", 0), std::optional<int16_t>(0));  // no bank but J holds 1000

    EXPECT_EQ(fips_query(1), "FP 01");
    EXPECT_EQ(fips_query(10), "FP 10");
    EXPECT_EQ(fips_command(1, "012345"), "FP 01 012345");
    EXPECT_EQ(fips_command(15, ""), "FP 15 0");
    EXPECT_EQ(fips_command(2, "--"), "FP 02 --");
    EXPECT_EQ(fips_command(3, "12\r\nAC\""), "FP 03 12AC");  // a code read from a file adds no command
}

TEST(DialogReplies, RefusalsAreWholeLinesOfNgOrErr) {
    const std::pair<const char*, int> cases[] = {
        {"OK\r", 0},        {"ERR\r", 1},           {"NG\r", 1},   {" NG \r", 1},
        {"ERR\rOK\rNG\r", 2}, {"TA C 005 FERRY\r", 0}, {"NGC\r", 0}, {"", 0},
        {"ERR", 1},         {"OK\r\nERR\r\n", 1},
    };
    for (const auto& [replies, refused] : cases) EXPECT_EQ(count_refused(replies), refused) << replies;
}

namespace {
reply_subject bank(int b) { return {"the tag", "bank", b}; }
using kind = dialog_replies::kind;
}  // namespace

// Replies pay the commands in order; what a piece of work gave up as held is
// thrown away when it comes, what it gave up as lost is not awaited.
TEST(DialogReplies, EachLinePaysTheOldestCommand) {
    dialog_replies r;
    r.owe("QUF", kind::Unnamed, std::nullopt, 0);  // the dialog's opening, before any work
    r.begin_work();
    for (int b = 1; b <= 2; ++b) r.owe("TA B x", kind::Setting, bank(b), 0);
    r.owe("LCD", kind::Unnamed, std::nullopt, 0);
    r.owe("TA B x", kind::Setting, bank(3), 0);
    r.owe("PC D", kind::Reading, bank(4), 0);
    r.owe("TA B x", kind::Setting, bank(5), 0);
    // Blank lines and a screen's later lines pay nothing; a line still
    // coming waits for its end.
    r.take("OK\r\nOK\rE");
    r.take("RR\r\r\nLCD1 [x]\rLCD2 [x]\rLCD3 [x]\rLCD4 [x]\r NG \rN");
    EXPECT_EQ(r.refused(), (std::vector<reply_subject>{bank(2), bank(3)}));
    EXPECT_TRUE(r.owing());
    EXPECT_EQ(r.unanswered(), std::vector<reply_subject>{bank(5)});  // 4 is a read's
    r.take("G\r");
    EXPECT_EQ(r.refused().size(), 3u);
    EXPECT_TRUE(r.owing());

    // Replies came after the last command: bank 5's was lost.
    r.give_up();
    r.begin_work();
    r.take("ERR\r");
    EXPECT_FALSE(r.owing());
    EXPECT_TRUE(r.refused().empty());

    // Nothing came after the last command: the scanner holds its replies,
    // which come first.
    r.owe("TA B x", kind::Setting, bank(1), 0);
    r.take("OK\r");
    r.owe("TA B x", kind::Setting, bank(2), 0);
    r.give_up();
    r.begin_work();
    r.owe("TA B x", kind::Setting, bank(3), 0);
    r.take("ERR\rNG\r");
    EXPECT_EQ(r.refused(), std::vector<reply_subject>{bank(3)});
    EXPECT_FALSE(r.owing());

    r.owe("TA B x", kind::Setting, bank(4), 0);
    r.clear();  // the port opened again
    EXPECT_FALSE(r.owing());
}

// Lines that are no reply: a copy of the command, a stray line before a
// setting's "OK" or refusal. Held replies older than a busy scanner holds
// them are taken as lost.
TEST(DialogReplies, WhatIsNoReplyPaysNothing) {
    dialog_replies r;
    r.begin_work();
    r.owe("PC A007", kind::Setting, bank(1), 0);
    r.owe("PC B", kind::Reading, bank(2), 0);
    r.owe("PC C250", kind::Setting, bank(3), 0);
    r.take("PC A007\rPC A001\rERR\rPC B\rPC B150\rstray\rNG\r");
    EXPECT_EQ(r.refused(), (std::vector<reply_subject>{bank(1), bank(3)}));
    EXPECT_FALSE(r.owing());

    r.owe("PC D", kind::Setting, bank(4), 1000);
    r.give_up();  // held
    r.begin_work();
    r.owe("PC E", kind::Setting, bank(5), 1000 + dialog_replies::kHeldMs);
    r.owe("PC F", kind::Setting, bank(6), 1001 + dialog_replies::kHeldMs);  // D's reply is lost now
    r.take("ERR\r");
    EXPECT_EQ(r.refused(), std::vector<reply_subject>{bank(5)});
}

TEST(DialogReplies, RefusalsAndSilencesInTheDialogsWords) {
    const auto banks = [](int first, int last) {
        std::vector<reply_subject> s;
        for (int b = first; b <= last; ++b) s.push_back({"the priority channel", "bank", b});
        return s;
    };
    const auto range = [](const char* thing, int r) { return reply_subject{thing, "range", r, true}; };
    std::vector<reply_subject> lockouts;
    for (int c = 1; c <= 100; ++c) lockouts.push_back({"Lock Out", "channel", c});
    lockouts.insert(lockouts.begin() + 7, {"the selection", "channel", 7});
    struct test_case {
        std::vector<reply_subject> refused, unanswered;
        const char* told;
    };
    const test_case cases[] = {
        {{}, {}, ""},
        {banks(1, 5), banks(6, 10),
         "The scanner refused the priority channel for banks 1 to 5 (reply NG or ERR).\r\n\r\nNo reply came to the "
         "priority channel for banks 6 to 10: check them."},
        {lockouts, {}, "The scanner refused Lock Out for channels 1 to 100 and the selection for channel 7 (reply NG or ERR)."},
        {{range("the lower limit", 4), range("the lower limit", 0), range("the tag", 1), range("the lower limit", 2),
          range("the lower limit", 3), range("the lower limit", 0), {"Dimmer Light"}},
         {},
         "The scanner refused the lower limit for ranges A, C to E, the tag for range B and Dimmer Light (reply NG or "
         "ERR)."},
        {{}, {{"the memory reset"}}, "No reply came to the memory reset: check it."},
        {{}, {range("the step", 9), range("the step", 9)}, "No reply came to the step for range J: check it."},
    };
    for (const test_case& c : cases) EXPECT_EQ(refusals_message(c.refused, c.unanswered), c.told);
}

TEST(MenuScreens, GeneralParametersOffTheDisplay) {
    struct test_case {
        int item;
        std::string screen;
        std::optional<int> entry;
    };
    const test_case cases[] = {
        {1, screen_with(" 1:HIGH", " 2:MEDIUM"), 0},
        {1, screen_with(" 2:MEDIUM", " 3:OFF"), 1},
        {1, screen_with(" 3:OFF"), 2},                                     // padded to 16
        {1, "LCD2 [ 3:OFF         ][****************]", 2},              // the 15-character form
        {1, "LCD2 [ 2:MEDIUM       ][*****", 1},
        {2, screen_with("1:ON", "2:OFF"), 0},
        {3, screen_with("2:OFF"), 1},
        {7, screen_with("2:OFF"), 1},
        {8, screen_with(" 3:TONE SEARCH"), 2},
        {8, screen_with(" 2:TONE SQ"), 1},
        {0, screen_with(" 2:DISABLE"), 1},
        {6, screen_with("MASTER"), 0},
        {6, screen_with("SLAVE"), 1},
        {1, screen_with("1:ON"), std::nullopt},                           // not an option of this item
        {2, "LCD2 [1:ON            ][                ]", std::nullopt},  // nothing chosen
        {2, "", std::nullopt},
    };
    for (const test_case& c : cases) EXPECT_EQ(chosen_entry(item_at(c.item), c.screen), c.entry) << c.screen;
    // The search-range screens read the same way.
    EXPECT_EQ(selected_step(screen_with("0:AUTO")), 10);
    EXPECT_EQ(selected_mode(screen_with("3:WFM")), 3);
    EXPECT_TRUE(whole_screens("junk LCD1 [x").empty());
    EXPECT_TRUE(whole_screens("no screen").empty());
}

TEST(MenuScreens, KeyPathsOfTheGeneralParametersAndTheRangeEditor) {
    EXPECT_EQ(general_read_keys(3, 8), (std::vector<std::string>{"MA001", "KEY11", "KEY02 3", "KEY02 8"}));
    EXPECT_EQ(general_set_keys(3, 0, 2),
              (std::vector<std::string>{"KEY07", "KEY11", "KEY02 3", "KEY02 0", "KEY02 2"}));
    EXPECT_EQ(editor_key_path(9, 2), (std::vector<std::string>{"KEY01", "KEY09", "KEY09H", "KEY02 0", "KEY02 2"}));
    EXPECT_EQ(editor_key_path(0, 4), (std::vector<std::string>{"KEY01", "KEY09", "KEY09H", "KEY02 1", "KEY02 4"}));
}

TEST(Fips, CodesInRepliesAndBoxes) {
    EXPECT_EQ(fips_of_replies("FIPS 01 012345\r", 1), "012345");
    EXPECT_EQ(fips_of_replies("xxFIPS 12 ------\r", 12), "--");
    EXPECT_EQ(fips_of_replies("ERR\r", 1), "");  // refused: no code
    EXPECT_EQ(fips_of_replies("", 1), std::nullopt);
    // A late reply of another slot, before this one's or alone, is not its answer.
    EXPECT_EQ(fips_of_replies("FIPS 03 333333\rFIPS 04 444444\r", 4), "444444");
    EXPECT_EQ(fips_of_replies("FIPS 03 333333\r", 4), std::nullopt);
    EXPECT_EQ(fips_of_replies("FIPS 04 4444", 4), std::nullopt);  // not whole yet
    const std::pair<const char*, const char*> boxes[] = {
        {"123", "000123"}, {"012345", "012345"}, {"--", "--"}, {"", ""}, {"1234567", "1234567"}, {"12a", "12a"}};
    for (const auto& [box, sent] : boxes) EXPECT_EQ(fips_box_text(box), sent) << box;
}

TEST(RangeEditor, LimitsAreHeldInsideTheBands) {
    struct test_case {
        const char* start;
        const char* end;
        const char* stored_start;
        const char* stored_end;
    };
    const test_case cases[] = {
        {"600", "700", "0512.00000", "0512.00000"},   {"1000", "1100", "0960.00000", "0960.00000"},
        {"10", "30", "0025.00000", "0030.00000"},     {"", "", "0000.00000", "0000.00000"},
        {"0", "145", "0000.00000", "0000.00000"},     {"145", "", "0000.00000", "0000.00000"},
        {"145.525", "146", "0145.52500", "0146.00000"}, {"1400", "512.5", "1300.00000", "0512.50000"},
        {"806", "960.5", "0806.00000", "0960.50000"}, {"-5", "1239.9", "0025.00000", "0960.00000"},
        {"145.1234567", "150", "0145.12345", "0150.00000"},
    };
    for (const test_case& c : cases) {
        const auto [start, end] = validated_limits(c.start, c.end);
        EXPECT_EQ(start, c.stored_start) << c.start << " " << c.end;
        EXPECT_EQ(end, c.stored_end) << c.start << " " << c.end;
    }
}

TEST(RangeEditor, PresetModesAndSteps) {
    EXPECT_EQ(preset_mode_entry("AM"), 1);
    EXPECT_EQ(preset_mode_entry("FM"), 2);
    EXPECT_EQ(preset_mode_entry("WFM"), 3);
    EXPECT_EQ(preset_mode_entry("NFM"), 4);
    EXPECT_EQ(preset_mode_entry("Auto"), std::nullopt);
    EXPECT_EQ(preset_step_entry("12.5"), 5);
    EXPECT_EQ(preset_step_entry("6.25"), 2);
    EXPECT_EQ(preset_step_entry("25"), 7);
    EXPECT_EQ(preset_step_entry("100"), 9);
    EXPECT_EQ(preset_step_entry("7"), std::nullopt);
    EXPECT_EQ(preset_step_entry("0"), std::nullopt);
    EXPECT_EQ(preset_step_entry("Auto"), std::nullopt);

    search_presets[0][3] = "0118.0000";
    search_presets[1][3] = "0136.9750";
    search_presets[4][3] = "Air";
    EXPECT_TRUE(is_preset(3));
    EXPECT_FALSE(is_preset(4));
    EXPECT_EQ(preset_entry(3), "0118.0000 - 0136.9750 - Air");
}
