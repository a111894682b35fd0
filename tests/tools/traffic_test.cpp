// Transmissions put on the simulator's air: where the receiver hears them,
// what it shows and answers meanwhile, and the command line's form.
#include "traffic.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string lcd_line(const std::string& lcd, int n) {
    const size_t p = lcd.find("LCD" + std::to_string(n) + " [");
    return p == std::string::npos ? "<none>" : lcd.substr(p + 6, 16);
}

// Channel 205 (bank C) on 145.525 MHz, scanning.
sim::scanner_state on_air_state() {
    // Every case below starts from this state, and its setup lambda changes only what that case
    // needs.
    sim::scanner_state s;
    s.channels[205] = {.freq = "01455250", .tag = "Fire North", .mode = "NFM"};
    s.mode = 0;
    return s;
}

// Each case is one row of a table. It checks that start_transmission's result, the "SQ" answer
// ("+" open, "-" closed) and, when the transmission is heard, the display and "SG" answers all
// agree.
TEST(SimTraffic, HeardAsTheReceiversModeAllows) {
    const sim::transmission by_channel{.channel = 205};
    const sim::transmission by_freq{.freq = "01455250"};
    // A trunk transmission carries both a talk group and its voice frequency. The mode 12 case
    // shows that a transmission without an ID goes unheard in the trunk modes.
    const sim::transmission trunk_id{.freq = "08510125", .talk_group = "4567"};
    struct test_case {
        const char* what;
        std::function<void(sim::scanner_state&)> setup;
        sim::transmission t;
        bool heard;
        const char* line1;  // the display while it is on; nullptr: not checked
        const char* line2;
    } cases[] = {
        {"scan stops on the channel", {}, by_channel, true, "SCAN      0205  ", " 145.5250 NFM   "},
        {"scan stops on the channel holding the frequency", {}, by_freq, true, "SCAN      0205  ", nullptr},
        {"a locked-out channel", [](auto& s) { s.channels[205].lockout = true; }, by_channel, false, nullptr, nullptr},
        {"a bank not scanned", [](auto& s) { s.scan_banks = "AB"; }, by_channel, false, nullptr, nullptr},
        {"an empty channel", {}, sim::transmission{.channel = 206}, false, nullptr, nullptr},
        {"a frequency no channel holds", {}, sim::transmission{.freq = "01465200"}, false, nullptr, nullptr},
        {"manual on another channel", [](auto& s) { s.mode = 1; }, by_channel, false, nullptr, nullptr},
        {"manual on the channel",
         [](auto& s) {
             // Manual mode (1) with the receiver sitting on the transmitting channel. The case
             // before it leaves the channel at its default, so that transmission goes unheard.
             s.mode = 1;
             s.channel = 205;
         },
         by_channel, true, "MAN       0205  ", nullptr},
        {"manual tuned to the frequency",
         [](auto& s) {
             s.mode = 1;
             s.tuned = "01465200";
         },
         sim::transmission{.freq = "01465200"}, true, "MAN       0001  ", " 146.5200 FM    "},
        {"a search finds it", [](auto& s) { s.mode = 2; }, by_freq, true, "SRCH            ", " 145.5250       "},
        {"a trunk ID on its voice channel", [](auto& s) { s.mode = 10; }, trunk_id, true, "M ID:  4567     ",
         " 851.0125 FM    "},
        {"the trunk modes need an ID", [](auto& s) { s.mode = 12; }, by_freq, false, nullptr, nullptr},
        {"service search", [](auto& s) { s.mode = 4; }, by_freq, false, nullptr, nullptr},
        {"a menu", [](auto& s) { s.menu = sim::menu_position::Top; }, by_channel, false, nullptr, nullptr},
    };
    // A fresh state for each case keeps one case's setup from leaking into the next.
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::scanner_state s = on_air_state();
        if (c.setup) c.setup(s);
        EXPECT_EQ(sim::start_transmission(s, c.t), c.heard);
        EXPECT_EQ(sim::answer(s, "SQ"), c.heard ? "+" : "-");
        // For an unheard transmission only the closed squelch is checked.
        if (!c.heard) continue;
        const std::string lcd = sim::answer(s, "LCD");
        if (c.line1) {
            EXPECT_EQ(lcd_line(lcd, 1), c.line1);
        }
        if (c.line2) {
            EXPECT_EQ(lcd_line(lcd, 2), c.line2);
        }
        // A channel-based transmission reports that channel's frequency. The others report their
        // own: for example, trunk_id has channel 0 and so expects "08510125".
        const std::string freq = c.t.channel ? "01455250" : c.t.freq;
        EXPECT_EQ(sim::answer(s, "SG"), "S200 F" + freq);
    }
}

TEST(SimTraffic, ItsToneShowsWhileItIsOnAndTheScanGoesOnWhenItEnds) {
    sim::scanner_state s = on_air_state();
    // A signal of 90 shows in "SG" as three zero-padded digits, "S090".
    ASSERT_TRUE(sim::start_transmission(s, {.channel = 205, .signal = 90, .ctcss = "114.8"}));
    std::string lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 3), "CTCSS   114.8   ");
    EXPECT_EQ(sim::answer(s, "SG"), "S090 F01455250");

    // Ending the transmission closes the squelch and zeroes "SG", and the idle scan screen comes
    // back.
    sim::end_transmission(s);
    EXPECT_EQ(sim::answer(s, "SQ"), "-");
    EXPECT_EQ(sim::answer(s, "SG"), "S000 F00000000");
    lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 2), "    SCANNING    ");

    // Mode 10 is the ID search of system M. Once the transmission ends the talk group is gone, so
    // the ID is shown as dashes.
    s.mode = 10;
    ASSERT_TRUE(sim::start_transmission(s, {.freq = "08510125", .talk_group = "4567"}));
    sim::end_transmission(s);
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 1), "M ID:------     ");
}

TEST(SimTraffic, TheCommandLineForm) {
    std::string error;
    // With only a channel given, the defaults are for=2 s and no delay or repeat.
    auto t = sim::parse_transmission("ch=205", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->channel, 205);
    EXPECT_EQ(t->for_ms, 2000);
    EXPECT_EQ(t->after_ms, 0);
    EXPECT_EQ(t->every_ms, 0);

    // Times are in seconds and may be fractions (after=0.5 gives 500 ms). The frequency in MHz is
    // turned into eight digits: 145.525 gives "01455250".
    t = sim::parse_transmission("freq=145.525,after=0.5,for=4,every=20,signal=99,ctcss=114.8", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->freq, "01455250");
    EXPECT_EQ(t->after_ms, 500);
    EXPECT_EQ(t->for_ms, 4000);
    EXPECT_EQ(t->every_ms, 20000);
    EXPECT_EQ(t->signal, 99);
    EXPECT_EQ(t->ctcss, "114.8");

    t = sim::parse_transmission("id=4567,freq=851.0125,dcs=023", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->freq, "08510125");
    EXPECT_EQ(t->talk_group, "4567");
    EXPECT_EQ(t->dcs, "023");

    // Rejected specs: an empty spec, no channel or frequency, a channel outside 1..1000, trailing
    // junk, too many whole or decimal digits, a zero frequency, a non-number, a zero duration, a
    // negative delay, a signal above 255, an unknown key, every shorter than for, and an empty id.
    for (const char* bad : {"", "for=3", "ch=0", "ch=1001", "ch=2x", "freq=12345.1", "freq=1.23456", "freq=0",
                            "freq=abc", "ch=5,for=0", "ch=5,after=-1", "ch=5,signal=256", "ch=5,colour=red",
                            "ch=5,for=4,every=3", "ch=5,id="}) {
        // Clearing the error first means the check below sees only this spec's message.
        error.clear();
        EXPECT_FALSE(sim::parse_transmission(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
