// The poll engine against the scanner as it answers in each of its modes
// (the squelch by its sign alone, "NG" for a trunk bank outside the trunk
// modes and for the mode inside a menu): cycle after cycle, every query is
// answered in turn and the watchdog never reconnects.
#include "keys_fixture.h"

namespace {

const std::vector<std::string> kFullCycle = {"LCD", "ST", "SQ", "SG", "SQ", "MD", "RM",
                                             "SQ",  "AT", "IS", "SB", "CB", "TB"};
const std::vector<std::string> kFastCycle = {"LCD", "MD", "TB"};

class PollModesTest : public KeysTest {
protected:
    int reconnects() const {
        int n = 0;
        for (const sim::log_entry& e : scanner.log()) n += e.bytes == "\r";
        return n;
    }
    // The queries from the first LCD on, cut to whole cycles.
    std::vector<std::string> whole_cycles(size_t cycle_length) const {
        std::vector<std::string> c = scanner.commands();
        c.erase(c.begin(), std::find(c.begin(), c.end(), "LCD"));
        c.resize(c.size() / cycle_length * cycle_length);
        return c;
    }
};

}  // namespace

TEST_F(PollModesTest, EveryModeRunsCycleAfterCycleWithoutAReconnect) {
    struct test_case {
        const char* what;
        std::function<void(sim::scanner_state&)> set;
        const char* mode_code;
        int16_t mode_class;
        bool fast;
        int16_t trunk_bank;
    } cases[] = {
        {"manual", [](auto& s) { s.mode = 1; }, "01", 0, false, 0},
        {"scan", [](auto& s) { s.mode = 0; }, "00", 1, true, 0},
        {"search", [](auto& s) { s.mode = 2; }, "02", 3, false, 0},
        {"service search", [](auto& s) { s.mode = 4; }, "04", 3, false, 0},
        {"trunk ID scan", [](auto& s) { s.mode = 12; }, "12", 2, true, 3},
        {"trunk ID search with a talk group",
         [](auto& s) {
             s.mode = 10;
             s.talk_group = "4567";
             s.talk_freq = "08510125";
             s.squelch_open = true;
         },
         "10", 2, false, 3},
        // The menu keeps the class of the mode before it.
        {"a menu", [](auto& s) { s.menu = sim::menu_position::Top; }, "Menu", 2, false, 3},
        // "TB" refused outside the trunk modes leaves the bank as it was.
        {"manual again", [](auto& s) { s.mode = 1; }, "01", 0, false, 3},
    };
    scanner.edit([](sim::scanner_state& s) {
        s.channels[1].freq = "01455250";
        s.trunk_bank = 'C';
    });
    auto w = fast_panel();
    constexpr size_t kCycles = 8;
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.what);
        scanner.edit([&](sim::scanner_state& s) {
            s.menu = sim::menu_position::None;
            s.talk_group.clear();
            s.squelch_open = false;
            c.set(s);
        });
        ASSERT_TRUE(pump_until([&] { return w->mode_code == c.mode_code && w->fast_cycle == c.fast; }));
        scanner.clear_log();
        const std::vector<std::string>& cycle = c.fast ? kFastCycle : kFullCycle;
        ASSERT_TRUE(pump_until([&] { return scanner.commands().size() > (kCycles + 1) * cycle.size(); }, 20000));

        EXPECT_EQ(reconnects(), 0);
        EXPECT_EQ(w->poll_retries, 0);
        const std::vector<std::string> asked = whole_cycles(cycle.size());
        ASSERT_GE(asked.size(), kCycles * cycle.size());
        for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], cycle[i % cycle.size()]) << i;
        EXPECT_EQ(w->mode_class, c.mode_class);
        EXPECT_EQ(w->trunk_bank, c.trunk_bank);
    }
    EXPECT_EQ(label(*w, "Label22").left(6), "Manual");
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(PollModesTest, ARefusedQueryIsAnsweredAndTheNextOneGoes) {
    auto w = fast_panel();
    scanner.edit([](sim::scanner_state& s) { s.signal = 128; });
    ASSERT_TRUE(pump_until([&] { return w->signal_level == 128; }));
    scanner.answer_err("SG");    // not understood
    scanner.reply_with("LCD", "NG");  // nor shown
    scanner.edit([](sim::scanner_state& s) {
        s.signal = 10;
        s.mode = 0;
    });
    scanner.clear_log();
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() > 3 * kFullCycle.size(); }));
    EXPECT_EQ(reconnects(), 0);
    EXPECT_EQ(w->signal_level, 128);  // a refusal changes nothing
    EXPECT_FALSE(w->fast_cycle);      // the display was never read as scanning
    EXPECT_EQ(w->mode_code, "00");
    const std::vector<std::string> asked = whole_cycles(kFullCycle.size());
    for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], kFullCycle[i % kFullCycle.size()]) << i;
}
