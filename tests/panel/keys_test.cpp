// The panel's keys against the simulated scanner: the bytes of every key and
// sequence by mode, the queue that keeps keys out of a query's way, the
// direct commands (MODE, ATT, list lamps, VFO tune) and HOLD after polling
// gave up.
#include "keys_fixture.h"
#include "panel/panel_keys.h"

#include <QCheckBox>
#include <QLineEdit>
#include <chrono>

namespace {

using std::chrono::milliseconds;

// One row of the table below: the mode the scanner is pinned to report, the widget clicked and the
// mouse button used, and the exact commands that click must send in order. An empty list means the
// click must send nothing at all.
struct key_case {
    const char* mode;
    const char* widget;  // a key's picture or caption
    Qt::MouseButton button;
    std::vector<std::string> sent;
    int gap_ms = 0;  // the pause between the sent commands (heard with the line's jitter: half is enough)
};

// Whole milliseconds from a to b, truncated by duration_cast; negative if b was logged before a.
int64_t ms_between(const sim::log_entry& a, const sim::log_entry& b) {
    return std::chrono::duration_cast<milliseconds>(b.time - a.time).count();
}

}  // namespace

TEST_F(KeysTest, EveryKeySendsItsCommandsInEachMode) {
    const Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton;
    const key_case cases[] = {
        {"01", "Label1_0", L, {"KEY01"}},
        {"01", "Picture4_1", L, {"KEY10"}},
        {"01", "Picture4_2", L, {"KEY09"}},
        {"01", "Picture4_3", L, {"KEY07"}},
        {"01", "Picture4_4", L, {"KEY11"}},
        {"01", "Picture4_5", L, {"KEY13"}},
        {"01", "Label1_6", L, {"KEY00"}},
        {"01", "Picture4_7", L, {"KEY12"}},
        {"01", "Picture4_8", L, {"KEY12H"}},
        {"01", "Picture4_9", L, {"ATN"}},
        {"01", "Picture4_10", L, {"KEY06"}},
        {"01", "Label1_10", R, {"KEY06H"}},
        {"01", "Label4_1", R, {"KEY05H"}},
        {"01", "Picture9_0", L, {"KEY08"}},
        {"01", "Label4_1", L, {"KEY05"}},
        {"01", "Picture9_5", L, {"KEY07"}},
        {"01", "Picture9_8", L, {"KEY15"}},
        {"01", "Label4_9", L, {"KEY16"}},
        {"01", "Picture9_6", L, {"KEY03", "KEY03"}, 100},
        {"00", "Picture9_6", L, {}},
        {"01", "Picture7_0", L, {"KEY02 0"}},
        {"01", "Label2_5", L, {"KEY02 5"}},
        {"01", "Picture7_9", L, {"KEY02 9"}},
        {"01", "Picture7_10", L, {"KEY04"}},
        {"12", "Label2_11", L, {"KEY03"}},
        // MANUAL by mode.
        {"00", "Picture4_11", L, {"KEY07"}},
        {"01", "Picture4_11", L, {"KEY07"}},
        {"02", "Picture4_11", L, {"KEY01", "KEY07"}, 100},
        {"05", "Picture4_11", L, {"KEY01", "KEY07"}, 100},
        {"09", "Picture4_11", L, {"KEY13", "KEY01", "KEY07"}, 0},
        {"12", "Label1_11", L, {"KEY13", "KEY01", "KEY07"}, 0},
        {"Menu", "Label1_11", L, {"KEY01", "KEY07"}, 100},
        {"Menu", "Picture4_4", L, {"KEY11"}},
    };
    auto w = fast_panel();
    for (const key_case& c : cases) {
        const std::string name = std::string(c.mode) + " " + c.widget;
        // The mode is pinned before the log is cleared, so each case's check sees only what its
        // own click sent and nothing left over from the case before.
        pin_mode(*w, c.mode);
        scanner.clear_log();
        click(*w, c.widget, c.button);
        if (c.sent.empty()) {
            // No key is expected: 150 ms of pumping, many 5 ms poll ticks, gives a wrongly sent
            // command time to show up.
            pump_for(150);
        } else {
            // heard_keys waits up to 2 s for as many keys as expected; the extra 20 ms lets one
            // unexpected command arrive too, so the equality check below catches it.
            ASSERT_TRUE(heard_keys(c.sent.size())) << name;
            pump_for(20);
        }
        const std::vector<sim::log_entry> keys = key_log();
        EXPECT_EQ(keys_heard(), c.sent) << name;
        // Every key goes on the line as its command text followed by CR LF.
        for (const sim::log_entry& e : keys) EXPECT_EQ(e.bytes, e.command + "\r\n") << name;
        // Gaps are measured from the second key on, each against the one before. The bound on both
        // sizes keeps a short log from being indexed past its end once the equality check above
        // has already failed.
        for (size_t i = 1; i < keys.size() && i < c.sent.size(); ++i)
            EXPECT_GE(ms_between(keys[i - 1], keys[i]), c.gap_ms / 2) << name << " " << i;
    }
    // The trunk modes' MANUAL waits 0.2 s between KEY01 and KEY07.
    pin_mode(*w, "12");
    scanner.clear_log();
    click(*w, "Picture4_11");
    ASSERT_TRUE(heard_keys(3));
    EXPECT_GE(ms_between(key_log()[1], key_log()[2]), 150);
}

TEST_F(KeysTest, KeysWaitForTheReplyOfAQueryInFlight) {
    auto w = fast_panel();
    pin_mode(*w, "12");
    scanner.split_replies(40);  // every reply ends 40 ms after its query
    scanner.clear_log();
    // Clicks 15 ms apart are faster than a 40 ms reply, so keys pile up behind queries and behind
    // each other. All six commands must still arrive in click order.
    for (const char* key : {"Picture4_11", "Picture7_1", "Picture7_2", "Picture4_6"}) {
        click(*w, key);
        pump_for(15);
    }
    ASSERT_TRUE(heard_keys(6, 3000));
    EXPECT_EQ(keys_heard(), (std::vector<std::string>{"KEY13", "KEY01", "KEY07", "KEY02 1", "KEY02 2", "KEY00"}));
    // A key goes out only once the query before it has its whole reply.
    const std::vector<sim::log_entry> log = scanner.log();
    // Points into the local copy log, which outlives the loop, so the pointer stays valid.
    const sim::log_entry* last_query = nullptr;
    for (const sim::log_entry& e : log) {
        if (is_query(e.command)) {
            last_query = &e;
            continue;
        }
        if (last_query) {
            // 39 rather than 40 allows for duration_cast truncating a 40 ms span down to whole
            // milliseconds.
            EXPECT_GE(ms_between(*last_query, e), 39) << e.command << " after " << last_query->command;
        }
    }
}

TEST_F(KeysTest, ClosingEndsASequenceThatIsPausing) {
    auto w = fast_panel();
    pin_mode(*w, "12");
    scanner.clear_log();
    // In mode 12 MANUAL sends KEY13 and KEY01, then pauses 0.2 s before KEY07. Closing during that
    // pause must drop KEY07, so 400 ms later only two keys have been heard.
    click(*w, "Picture4_11");
    ASSERT_TRUE(heard_keys(2));
    w->close();
    pump_for(400);
    EXPECT_EQ(keys_heard(), (std::vector<std::string>{"KEY13", "KEY01"}));
}

TEST_F(KeysTest, ModeTurnsTheModulationWithPollingStoppedAroundIt) {
    auto w = fast_panel();
    // MODE turns the known modulation to the next one, so the panel must have read FM before the
    // click for RM NFM to be the command sent.
    ASSERT_TRUE(pump_until([&] { return w->modulation == "FM"; }));
    scanner.clear_log();
    click(*w, "Picture9_4");
    ASSERT_TRUE(heard_keys(1));
    ASSERT_TRUE(polled_at_least(1));
    const auto after = scanner.commands();
    const auto mode_at = std::find(after.begin(), after.end(), "RM NFM");
    ASSERT_NE(mode_at, after.end());
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() > after.size() + 1; }));
    // The command right after "RM NFM" must be LCD: once the mode command is done, polling starts
    // again at the beginning of its cycle.
    EXPECT_EQ(*(scanner.commands().begin() + (mode_at - after.begin()) + 1), "LCD");  // polling starts again at LCD
    EXPECT_EQ(scanner.state().channels[1].mode, "NFM");
    ASSERT_TRUE(pump_until([&] { return w->modulation == "NFM"; }));

    // Its reply lost: polling starts again once the line has been quiet a
    // while, without a reconnect.
    scanner.leave_unanswered("RM AM");
    scanner.clear_log();
    click(*w, "Picture9_4");
    ASSERT_TRUE(heard_keys(1));
    EXPECT_EQ(keys_heard(), std::vector<std::string>{"RM AM"});
    // Seeing the RM query again means a full poll cycle ran after the unanswered key, so the lost
    // reply did not stall polling.
    ASSERT_TRUE(pump_until([&] {
        const auto asked = scanner.commands();
        return std::count(asked.begin(), asked.end(), "RM") > 0;  // a whole cycle on
    }));
    const auto log = scanner.log();
    // A reconnect would show as a bare CR in the log; there must be none, and no poll retry may be
    // counted.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& e) { return e.bytes == "\r"; }), 0);
    EXPECT_EQ(w->poll_retries, 0);
}

TEST_F(KeysTest, AttSwitchesTheAttenuatorTheOtherWayFromItsLamp) {
    // The attenuator starts on, so the lamp is lit and the click must send ATF to turn it off; the
    // lamp goes dark once the new state has been polled.
    scanner.edit([](sim::scanner_state& s) { s.channels[1].atten = true; });
    auto w = fast_panel();
    ASSERT_TRUE(pump_until([&] { return key_lamp(child<QLabel>(*w, "Picture4_9")); }));
    scanner.clear_log();
    click(*w, "Picture4_9");
    ASSERT_TRUE(heard_keys(1));
    pump_for(100);
    EXPECT_EQ(keys_heard(), std::vector<std::string>{"ATF"});
    ASSERT_TRUE(pump_until([&] { return !key_lamp(child<QLabel>(*w, "Picture4_9")); }));
}

TEST_F(KeysTest, ADoubleClickedListLampSendsItsRowAndTheScannerRedrawsIt) {
    scanner.edit([](sim::scanner_state& s) {
        s.scan_banks = "AC";
        s.search_banks = "";
    });
    auto w = fast_panel();
    ASSERT_EQ(label(*w, "Label38"), "SB AC");
    scanner.clear_log();
    // Double-clicking a lit lamp drops that bank from "AC". The remaining list goes out as SB A
    // and also fills Text18 at once, before the scanner's reply is shown.
    double_click(*w, "linkb1_102");
    ASSERT_TRUE(heard_keys(1));
    EXPECT_EQ(keys_heard(), std::vector<std::string>{"SB A"});
    EXPECT_EQ(text_of(*w, "Text18"), "A");
    ASSERT_TRUE(pump_until([&] { return label(*w, "Label38") == "SB A"; }));
    EXPECT_EQ(scanner.state().scan_banks, "A");

    scanner.clear_log();
    double_click(*w, "linkb1_100");  // the last lit lamp: an empty list
    double_click(*w, "linkb1_119");
    double_click(*w, "linkb1_120");
    ASSERT_TRUE(heard_keys(3));
    EXPECT_EQ(keys_heard(), (std::vector<std::string>{"SB ", "CB J", "IS BCDEFGHIJ"}));
    // An empty list still goes out as "SB " with its trailing space before CR LF.
    EXPECT_EQ(key_log()[0].bytes, "SB \r\n");

    // The trunk lists only change colour.
    scanner.clear_log();
    auto* trunk = child<QLabel>(*w, "linkb2_23");
    const QColor before = trunk->palette().color(QPalette::WindowText);
    double_click(*w, "linkb2_23");
    // The colour changes at once on the double-click, before any pumping.
    EXPECT_NE(trunk->palette().color(QPalette::WindowText), before);
    pump_for(100);
    EXPECT_TRUE(keys_heard().empty());
}

TEST_F(KeysTest, VfoTuneSendsAPlainFrequencyAndRefusesAnyOtherText) {
    auto w = fast_panel();
    auto* box = child<QLineEdit>(*w, "Text19");
    box->clear();
    QTest::keyClicks(box, "1a4+5 .5");  // only digits, "-" and "." are typed
    EXPECT_EQ(box->text(), "145.5");
    box->clear();
    QTest::keyClicks(box, "145,5");  // the keypad's decimal key on European keyboards
    EXPECT_EQ(box->text(), "145.5");
    scanner.clear_log();
    QTest::keyClick(box, Qt::Key_Return);
    // Return rewrites the box with the padded four-decimal form before MA999 and RF go out.
    EXPECT_EQ(box->text(), "0145.5000");
    ASSERT_TRUE(heard_keys(2));
    EXPECT_EQ(keys_heard(), (std::vector<std::string>{"MA999", "RF01455000"}));
    EXPECT_EQ(key_log()[1].bytes, "RF01455000\r\n");
    ASSERT_TRUE(pump_until([&] { return w->lcd.freq_text == " 145.5000"; }));

    // setText gets past the key filter, so each text reaches the check that cmdTune runs. Each
    // must be refused with one message and no command, and the box must be left as pasted.
    for (const char* pasted : {"-145.5", "145.5\r\nAC", "1.2.3", "2000", "600"}) {
        scanner.clear_log();
        dialog_script::shown().clear();
        box->setText(pasted);
        click(*w, "cmdTune");
        pump_for(60);
        EXPECT_TRUE(keys_heard().empty()) << pasted;
        ASSERT_EQ(dialog_script::messages().size(), 1u) << pasted;
        // rfind at position 0 returning 0 checks that the message starts with this text.
        EXPECT_EQ(dialog_script::messages()[0].rfind("Not a frequency the scanner can tune", 0), 0u);
        EXPECT_EQ(box->text(), QString(pasted));
    }
    // The scanner is still on the first frequency, so no refused text reached it.
    EXPECT_EQ(scanner.state().tuned, "01455000");
}

TEST_F(KeysTest, HoldAfterPollingGaveUpReopensThePortAndPollsAgain) {
    auto w = fast_panel();
    timer(*w, "Timer2")->setInterval(100);
    scanner.silence_after(0);
    scanner.clear_log();
    ASSERT_TRUE(pump_until([&] { return !scanner.commands().empty(); }));  // unanswered
    // The scanner no longer answers; with retries set to 20, the test then waits until the panel
    // shows a message before it clicks HOLD.
    w->poll_retries = 20;
    ASSERT_TRUE(pump_until([&] { return !dialog_script::messages().empty(); }));
    scanner.silence_after(-1);
    scanner.clear_log();
    // HOLD must send KEY07 first, then queries must follow, and poll_retries must be back at 0.
    click(*w, "Label1_3");
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() >= 3; }));
    EXPECT_EQ(scanner.commands()[0], "KEY07");
    EXPECT_TRUE(is_query(scanner.commands()[1]));
    EXPECT_EQ(w->poll_retries, 0);
}
