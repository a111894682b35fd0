// Hit detection on crafted displays, tick by tick: the four checks, their
// repeat guards, "Only Log new frequencies" and the keys sent after a hit.
#include "core/tables.h"
#include "../lcd_screens.h"
#include "panel/hits/hit_detector.h"

#include <gtest/gtest.h>

namespace {

using kind = hit_action::kind;

class HitDetector : public ::testing::Test {
protected:
    void SetUp() override {
        in.busy = true;
        in.mode_code = "00";
        in.mode_class = 1;
        in.stamp = [] { return hit_stamp{"10:00", "12/03/2026"}; };
    }
    void show(const std::string& reply) { parse_lcd_reply(reply, lcd); }
    std::vector<hit_action> tick() { return detect_hits(state, lcd, in); }
    // The lines one tick logs.
    std::vector<std::string> logged() {
        std::vector<std::string> lines;
        for (const hit_action& a : tick())
            if (a.what == kind::log) lines.push_back(a.text);
        return lines;
    }
    // A channel of the scan stopped on: "SCAN" and the channel, the
    // frequency, the tag and the bank tag.
    void stop_on(const std::string& channel, const std::string& freq, const std::string& tag = "Fire North") {
        show(lcd_reply("SCAN      " + channel, " " + freq + " NFM", tag, "Fire Dept"));
    }
    void scan() {
        show(lcd_reply("SCAN", "    SCANNING", "Bank  1234567890", "", "        #"));
        state.scanning_seen();  // as the poll engine does on seeing it
    }

    hit_state state;
    lcd_screen lcd;
    hit_input in;
    const std::string blanks = std::string(16, ' ');  // an empty display line
};

}  // namespace

TEST_F(HitDetector, AConventionalHitIsLoggedOnceWhileItStaysAndAfterTheScanStopsOnItAgain) {
    stop_on("0205", "145.5250");
    EXPECT_EQ(tick(), (std::vector<hit_action>{
                          {kind::log, "SCAN , 3:Fire Dept        , 0205:Fire North       ,  145.5250 ,  ,  ,  , 10:00 "
                                      ", NFM,12/03/2026"}}));
    EXPECT_EQ(lcd.panel_bank, 3);
    EXPECT_TRUE(tick().empty());
    scan();
    stop_on("0205", "145.5250");
    EXPECT_TRUE(tick().empty());  // the last frequency stays the guard
    stop_on("0310", "155.1000");
    EXPECT_EQ(logged().size(), 1u);
    stop_on("0205", "145.5250");
    EXPECT_EQ(logged().size(), 1u);

    // Nothing without the busy lamp, a frequency, or on a trunk display.
    stop_on("0311", "156.0000");
    in.busy = false;
    EXPECT_TRUE(tick().empty());
    in.busy = true;
    show(lcd_reply("SCAN      0311", "  000.0000 NFM", "", ""));
    EXPECT_TRUE(tick().empty());
}

TEST_F(HitDetector, ModeWordChannelAndTagByTheMode) {
    struct test_case {
        int16_t mode_class;
        std::string line3;
        std::string expected;
    } cases[] = {
        {0, "Fire North", "VFO , 3:Fire Dept        , 0205:Fire North       ,"},
        {2, "Link 5", "CONV , 3:Fire Dept        , 0205: ,"},
        {1, "Bank 3", "SCAN , 3:Fire Dept        , 0205: ,"},
        {1, "  CTCSS", "SCAN , 3:Fire Dept        , 0205: ,"},
        {3, "Range 4", "SRC , 4:Fire Dept        , :Range 4          ,"},  // a search keeps the range
    };
    for (const test_case& c : cases) {
        state = {};
        lcd = {};
        in.mode_class = c.mode_class;
        show(lcd_reply("MAN       0205", " 145.5250 NFM", c.line3, "Fire Dept"));
        const std::vector<std::string> lines = logged();
        ASSERT_EQ(lines.size(), 1u) << c.line3;
        EXPECT_EQ(lines[0].substr(0, c.expected.size()), c.expected);
    }
    // A trunk mode showing a talk group logs no conventional line.
    state = {};
    in.mode_class = 2;
    lcd.id_shown = true;
    EXPECT_TRUE(logged().empty());
}

TEST_F(HitDetector, OnlyLogNewLogsAFrequencyOncePerBankUntilCleared) {
    in.options.only_new = true;
    in.mode_class = 0;
    const auto manual = [&](const std::string& channel, const std::string& freq) {
        show(lcd_reply("MAN       " + channel, " " + freq + " NFM", "", ""));
        return logged().size();
    };
    EXPECT_EQ(manual("0205", "145.5250"), 1u);
    EXPECT_EQ(manual("0206", "146.0000"), 1u);
    EXPECT_EQ(manual("0207", "145.5250"), 0u);  // once in bank 3
    EXPECT_EQ(manual("0505", "145.5250"), 1u);  // bank 6 has its own
    EXPECT_EQ(manual("0206", "146.0000"), 0u);  // back in bank 3, after a hit in bank 6
    EXPECT_EQ(state.logged_per_bank[3], "* 145.5250* 146.0000");
    state.logged_per_bank.clear();  // Clear History
    EXPECT_EQ(manual("0206", "146.0000"), 1u);

    // Unticked, a frequency comes again after another one.
    in.options.only_new = false;
    EXPECT_EQ(manual("0205", "145.5250"), 1u);
    EXPECT_EQ(manual("0206", "146.0000"), 1u);
}

TEST_F(HitDetector, SearchHitLocksOutAndResumesWhenTicked) {
    in.mode_code = "02";
    in.mode_class = 3;
    show(lcd_reply("SRCH", " 146.5200", "Range 1", ""));
    EXPECT_EQ(tick().size(), 1u);  // no box: the line alone
    in.options.lockout_search = in.options.resume_search = true;
    in.options.lockout_trunk = in.options.resume_trunk = true;
    show(lcd_reply("SRCH", " 146.5400", "Range 1", ""));
    const std::vector<hit_action> actions = tick();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0], (hit_action{kind::key, "KEY06"}));
    EXPECT_EQ(actions[1], (hit_action{kind::key, "KEY00"}));
    // Line 4 and the modulation are blank on this screen, as they stand.
    EXPECT_EQ(actions[2].text, "SRC , 1:" + blanks + " , :Range 1          ,  146.5400 ,  ,  ,  , 10:00 ,    ,12/03/2026");
    // In scan mode no key.
    in.mode_code = "00";
    in.mode_class = 1;
    stop_on("0205", "145.5250");
    EXPECT_EQ(tick().size(), 1u);
}

TEST_F(HitDetector, TrunkIdLoggedOnceUntilTheScannerScannedWithItsKeysAndTag) {
    in.mode_code = "12";
    in.mode_class = 2;
    in.trunk_bank = 3;
    in.options.lockout_trunk = true;
    in.options.resume_trunk = true;
    show(lcd_reply(" M3-2   4567", " 851.0125 FM", "Bank C", ""));
    ASSERT_TRUE(lcd.id_shown);
    EXPECT_EQ(tick(), (std::vector<hit_action>{
                          {kind::log, "ID , 3 , 3-2 ,  851.0125 , 4567 ,  ,  , 10:00 , FM ,12/03/2026"},
                          {kind::key, "KEY06"},
                          {kind::key, "KEY00"}}));
    EXPECT_TRUE(tick().empty());
    scan();
    show(lcd_reply(" M3-2   4567", " 851.0125 FM", "Bank C", ""));
    EXPECT_EQ(logged().size(), 1u);  // scanning forgets the last ID

    // ID search: no slot; a P25 system; nothing without a trunk bank.
    state = {};
    in.mode_code = "10";
    in.options = {};
    show(lcd_reply("M ID:  4567", " 851.0125 P25", "Bank C", ""));
    EXPECT_EQ(logged(), (std::vector<std::string>{"P25 , 3 ,  ,  851.0125 , 4567 ,  ,  , 10:00 , P25,12/03/2026"}));
    state = {};
    in.trunk_bank = 0;
    EXPECT_TRUE(tick().empty());
}

TEST_F(HitDetector, OnlyLogNewKeepsTrunkIdsPerTrunkBank) {
    in.mode_code = "12";
    in.mode_class = 2;
    in.trunk_bank = 3;
    in.options.only_new = true;
    const auto on_air = [&](const std::string& id) {
        show(lcd_reply(" M3-2 " + id, " 851.0125 FM", "Bank C", ""));
        return logged().size();
    };
    EXPECT_EQ(on_air("  4567"), 1u);
    scan();
    EXPECT_EQ(on_air("  4567"), 0u);
    in.trunk_bank = 4;
    EXPECT_EQ(on_air("  4567"), 1u);
    EXPECT_EQ(state.logged_per_bank[3], "*  4567");
}

TEST_F(HitDetector, ToneHitsLoggedOncePerScanAndBeside) {
    show(lcd_reply("SCAN      0205", " 145.5250 NFM", "CTCSS   114.8", "Fire Dept", "##### #####"));
    ASSERT_EQ(lcd.tone_state, 1);
    EXPECT_EQ(logged(), (std::vector<std::string>{
                            "SCAN , 3:Fire Dept        , 0205: ,  145.5250 ,  ,  ,  , 10:00 , NFM,12/03/2026",
                            "SUB , 3 , 0205 ,  145.5250 ,   , 114.8 ,   , 10:00, NFM,12/03/2026"}));
    EXPECT_TRUE(tick().empty());
    // The same tone on another channel waits for the scanner to scan.
    show(lcd_reply("SCAN      0310", " 155.1000 FM", "CTCSS   114.8", "Fire Dept", "##### #####"));
    EXPECT_EQ(logged().size(), 1u);
    scan();
    show(lcd_reply("SCAN      0310", " 155.1000 FM", "CTCSS   114.8", "Fire Dept", "##### #####"));
    EXPECT_EQ(logged(), (std::vector<std::string>{"SUB , 4 , 0310 ,  155.1000 ,   , 114.8 ,   , 10:00, FM ,12/03/2026"}));

    scan();
    show(lcd_reply("MAN       0001", " 453.2500 ENC", "DCS     023", "", "###   ###"));
    in.mode_class = 0;
    EXPECT_EQ(logged(), (std::vector<std::string>{
                            "VFO , 1:" + blanks + " , 0001:DCS     023      ,  453.2500 ,  ,  ,  , 10:00 , ENC,12/03/2026",
                            "DCS , 1 , 0001 ,  453.2500 ,   ,   , 023 , 10:00, ,12/03/2026"}));
}

TEST_F(HitDetector, OnlyLogNewKeepsToneAndFrequencyPairsPerBank) {
    in.options.only_new = true;
    const auto heard = [&](const std::string& channel, const std::string& freq) {
        scan();
        show(lcd_reply("SCAN      " + channel, " " + freq + " NFM", "CTCSS   114.8", "", "##### #####"));
        size_t tones = 0;
        for (const std::string& line : logged()) tones += line.rfind("SUB", 0) == 0;
        return tones;
    };
    EXPECT_EQ(heard("0205", "145.5250"), 1u);
    EXPECT_EQ(heard("0205", "145.5250"), 0u);
    EXPECT_EQ(heard("0206", "146.0000"), 1u);  // another frequency
    EXPECT_EQ(heard("0505", "145.5250"), 1u);  // another bank
    EXPECT_EQ(state.logged_per_bank[3], "* 145.5250\xA3" "114.8 145.5250* 146.0000\xA3" "114.8 146.0000");
}

TEST(HitIdTag, SearchedByTheBanksTrunkType) {
    for (auto& field : id_table)
        for (auto& id : field)
            for (auto& cell : id) cell.clear();
    id_table[0][5][2] = "04567";
    id_table[1][5][2] = "Police";
    id_table[0][9][2] = " 004567 ";
    id_table[1][9][2] = "Police 2";
    trunk_type[2] = "1";
    EXPECT_EQ(id_tag_of(2, "  4567"), "Police 2");  // padded to 5; the last match stays
    trunk_type[2] = "2";
    EXPECT_EQ(id_tag_of(2, "  4567"), std::nullopt);  // taken as it stands
    id_table[0][7][2] = "x  4567";
    id_table[1][7][2] = "Fire";
    EXPECT_EQ(id_tag_of(2, "  4567"), "Fire");
    trunk_type[2] = "0";
    EXPECT_EQ(id_tag_of(2, "  4567"), std::nullopt);
    EXPECT_EQ(id_tag_of(-1, "  4567"), std::nullopt);
    EXPECT_EQ(id_tag_of(11, "  4567"), std::nullopt);
    trunk_type[2] = "0";
}

TEST_F(HitDetector, IdTagShownInTheIdSearchModes) {
    trunk_type[2] = "1";
    id_table[0][0][2] = "04567";
    id_table[1][0][2] = "Police";
    in.mode_class = 2;
    in.trunk_bank = 3;
    lcd.panel_bank = 3;
    show(lcd_reply("M ID:  4567", " 851.0125 FM", "Bank C", ""));
    in.mode_code = "10";
    std::vector<hit_action> actions = tick();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0], (hit_action{kind::id_tag, "Police"}));
    in.mode_code = "12";
    actions = tick();  // not an ID search mode; the ID is the last one too
    EXPECT_TRUE(actions.empty());
    trunk_type[2] = "0";
    id_table[0][0][2].clear();
    id_table[1][0][2].clear();
}

TEST(HitBank, OfTheChannelShown) {
    EXPECT_EQ(bank_of_channel("0205"), 3);
    EXPECT_EQ(bank_of_channel("0100"), 1);
    EXPECT_EQ(bank_of_channel("1000"), 10);
    EXPECT_EQ(bank_of_channel(""), 1);
    EXPECT_EQ(bank_of_channel("0000"), 1);
}
