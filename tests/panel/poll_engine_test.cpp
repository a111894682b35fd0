// The poll engine against the simulated scanner: the opening bytes, the full
// and the fast cycle, one query at a time, replies taken only from their own
// answer, the watchdog's reconnect, giving up and the restart.
#include "link/scanner_port.h"
#include "panel/panel_keys.h"
#include "panel/panel_settings.h"
#include "panel_fixture.h"

#include <QElapsedTimer>
#include <QGroupBox>

namespace {

// The thirteen queries of one full cycle in the order they go out; SQ is asked three times, so a
// slice of the log is only checked against this from an LCD onward.
const std::vector<std::string> kFullCycle = {"LCD", "ST", "SQ", "SG", "SQ", "MD", "RM",
                                             "SQ",  "AT", "IS", "SB", "CB", "TB"};

// Every poll query goes out as its command plus CR, so a log entry that is a CR alone marks a
// reconnect by the watchdog, not a query.
bool has_bare_cr(const sim::scanner_simulator& s) {
    for (const sim::log_entry& e : s.log())
        if (e.bytes == "\r") return true;
    return false;
}

}  // namespace

TEST_F(PanelTest, OpeningSendsTheStartupCommandsThenPollsTheFullCycleWithCrAlone) {
    auto w = open_panel();
    // Fourteen queries are awaited so that the cycle has wrapped once and the fourteenth shows it
    // starts again at LCD.
    ASSERT_TRUE(polled_at_least(14));
    const auto log = scanner.log();
    // The five opening commands end in CR LF, unlike the polling that follows.
    const std::vector<std::string> opening = {"IDF\r\n", "CDF\r\n", "QUF\r\n", "VR\r\n", "SI\r\n"};
    for (size_t i = 0; i < opening.size(); ++i) EXPECT_EQ(log[i].bytes, opening[i]);
    std::vector<std::string> cycle = polled();
    cycle.resize(14);
    std::vector<std::string> expected = kFullCycle;
    expected.push_back("LCD");
    EXPECT_EQ(cycle, expected);
    // From the sixth entry on, every entry is a poll query whose bytes are its command with a CR
    // alone.
    for (size_t i = 5; i < log.size(); ++i) EXPECT_EQ(log[i].bytes, log[i].command + "\r");

    // The VR and SI replies are kept together as one version text; version.ini holds that text
    // with a CR LF added.
    EXPECT_EQ(scanner_version, "VR 1.00\rSI UBC785XLT\r");
    EXPECT_EQ(read("version.ini"), "VR 1.00\rSI UBC785XLT\r\r\n");
    EXPECT_EQ(vc_running, 1);
    EXPECT_EQ(w->windowTitle(), "TOLVEN - Virtual Control");
    EXPECT_EQ(timer(*w, "Timer1")->interval(), 25);
    EXPECT_EQ(timer(*w, "Timer10")->interval(), 50);
}

TEST_F(PanelTest, ScanningTakesTheFastCycleAndManualTheFullOne) {
    // Mode 0 makes the simulator scan, and its display then reads SCANNING, which selects the fast
    // cycle.
    scanner.edit([](sim::scanner_state& s) { s.mode = 0; });
    auto w = open_panel();
    ASSERT_TRUE(polled_at_least(7));
    std::vector<std::string> fast = polled();
    fast.resize(7);
    EXPECT_EQ(fast, (std::vector<std::string>{"LCD", "MD", "TB", "LCD", "MD", "TB", "LCD"}));
    EXPECT_TRUE(w->fast_cycle);
    EXPECT_FALSE(w->busy);
    EXPECT_EQ(w->lcd.lcd_text[1], "SCANNING");

    scanner.edit([](sim::scanner_state& s) {
        s.mode = 1;
        s.squelch_open = true;
    });
    scanner.clear_log();
    // The switch to manual can land mid-cycle, so a few fast queries may come first; the test
    // finds the first LCD and needs thirteen queries from it.
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() >= 16; }));
    auto after = scanner.commands();
    const auto first_lcd = std::find(after.begin(), after.end(), "LCD");
    ASSERT_GE(after.end() - first_lcd, 13);
    EXPECT_EQ(std::vector<std::string>(first_lcd, first_lcd + 13), kFullCycle);
    EXPECT_FALSE(w->fast_cycle);
    EXPECT_TRUE(w->busy);
}

TEST_F(PanelTest, RepliesBecomeLampsMeterAndState) {
    scanner.edit([](sim::scanner_state& s) {
        s.channel = 205;
        s.channels[205].freq = "01455250";
        s.channels[205].mode = "NFM";
        s.channels[205].step = "12.5K";
        s.channels[205].atten = true;
        s.squelch_open = true;
        s.signal = 128;
        s.scan_banks = "ACJ";
        s.search_banks = "";
    });
    auto w = open_panel();
    ASSERT_TRUE(polled_at_least(14));
    // An open squelch in manual mode sets busy and shows Picture11.
    EXPECT_TRUE(w->busy);
    EXPECT_TRUE(child<QWidget>(*w, "Picture11")->isVisibleTo(w.get()));
    EXPECT_EQ(w->signal_level, 128);
    // For a level of 128, bar Picture20_4 is lit and Picture20_5 is not.
    EXPECT_TRUE(child<QWidget>(*w, "Picture20_4")->isVisibleTo(w.get()));
    EXPECT_FALSE(child<QWidget>(*w, "Picture20_5")->isVisibleTo(w.get()));
    EXPECT_EQ(w->mode_code, "01");
    EXPECT_EQ(w->modulation, "NFM");
    EXPECT_EQ(w->step_text, "12.5");
    EXPECT_EQ(w->trunk_bank, 0);
    EXPECT_EQ(w->lcd.channel_text, "0205");
    EXPECT_EQ(w->lcd.freq_text, " 145.5250");
    EXPECT_TRUE(key_lamp(child<QLabel>(*w, "Picture4_9")));  // ATT

    const QColor cyan(0, 255, 255), grey(0x80, 0x80, 0x80);
    auto lamp = [&](int n) { return child<QLabel>(*w, ("linkb1_" + std::to_string(n)).c_str())->palette().color(QPalette::WindowText); };
    EXPECT_TRUE(child<QGroupBox>(*w, "Frame12_0")->isEnabled());
    EXPECT_EQ(label(*w, "Label38"), "SB ACJ");
    // The list lamps follow the letters of "SB ACJ": A, C and J light lamps 100, 102 and 109; the
    // empty "CB " leaves 110 to 119 grey.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(lamp(100 + k), k == 0 || k == 2 || k == 9 ? cyan : grey) << k;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(lamp(110 + k), grey) << k;
    EXPECT_EQ(label(*w, "Label39"), "CB ");

    scanner.edit([](sim::scanner_state& s) {
        s.squelch_open = false;
        s.channels[205].atten = false;
    });
    // Waited for together, since the squelch and the attenuator answers come at different points
    // of the cycle.
    ASSERT_TRUE(pump_until([&] { return !w->busy && !key_lamp(child<QLabel>(*w, "Picture4_9")); }));
    EXPECT_FALSE(child<QWidget>(*w, "Picture11")->isVisibleTo(w.get()));
}

TEST_F(PanelTest, AReplyWithoutItsMarkerAnswersNothing) {
    scanner.reply_with("MD", "OK\rMD02");  // a key's "OK" comes first
    scanner.reply_with("SG", "OK");        // ... or alone
    auto w = open_panel();
    // Timer2 is shortened so the reconnect for the unanswered SG comes quickly.
    timer(*w, "Timer2")->setInterval(150);
    ASSERT_TRUE(pump_until([&] { return has_bare_cr(scanner); }));
    // The "OK" in place of the level was no answer: the query stayed awaited
    // until the watchdog reconnected; nothing after SG was asked.
    const auto p = polled();
    ASSERT_GE(p.size(), 5u);
    // The empty fifth entry is the reconnect's bare CR: after SG's lone "OK" nothing else was
    // asked.
    EXPECT_EQ(std::vector<std::string>(p.begin(), p.begin() + 5),
              (std::vector<std::string>{"LCD", "ST", "SQ", "SG", ""}));
    EXPECT_EQ(w->signal_level, 0);

    scanner.clear_faults();
    scanner.reply_with("MD", "OK\rMD02");
    // With the faults cleared the cycle reaches MD, and "02" shows the "OK" ahead of its answer
    // was passed over.
    ASSERT_TRUE(pump_until([&] { return w->mode_code == "02"; }));
}

// Lines that hold a reply's form only somewhere in them (a tag, the rest of a
// display) come before each answer: the panel reads the answers alone.
TEST_F(PanelTest, LinesThatOnlyHoldAReplyFormSomewhereAreDropped) {
    scanner.edit([](sim::scanner_state& s) {
        s.channels[1].tag = "Fire North";
        s.channels[1].atten = true;
        s.scan_lists = "ACE";
    });
    // Each stray line holds another reply's form: "NG" inside SCANNING, "IS" in FIRE DISPATCH and
    // "AT" in STATE PATROL.
    scanner.reply_with("MD", "LCD2 [    SCANNING    ][                ]\rMD01");
    scanner.reply_with("IS", "FIRE DISPATCH\rIS ACE");
    scanner.reply_with("AT", "STATE PATROL\rATN");
    auto w = open_panel();
    bool menu_seen = false;
    ASSERT_TRUE(pump_until([&] {
        // Accumulated across every pump, because a stray "NG" read as a refusal to MD would show
        // Menu only briefly.
        menu_seen |= w->mode_code == "Menu";
        return polled().size() >= 14;
    }));
    EXPECT_FALSE(menu_seen);
    EXPECT_EQ(w->mode_code, "01");
    EXPECT_TRUE(key_lamp(child<QLabel>(*w, "Picture4_9")));  // ATT
    EXPECT_EQ(label(*w, "Label40"), "IS ACE");
    // "IS ACE" lights lamps for A, C and E, the indices 0, 2 and 4, hence even k below 5.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(list_lamp_lit(child<QLabel>(*w, ("linkb1_" + std::to_string(120 + k)).c_str())), k % 2 == 0 && k < 5)
            << k;
    EXPECT_EQ(shown_line(*w, 3), "Fire North      ");
    // No retries and no bare CR: no stray line left a query waiting for the watchdog.
    EXPECT_EQ(w->poll_retries, 0);
    EXPECT_FALSE(has_bare_cr(scanner));
}

TEST_F(PanelTest, InputWhilePollingIsStoppedIsDroppedAndStartingAgainAsksAtOnce) {
    auto w = open_panel();
    ASSERT_TRUE(polled_at_least(2));
    scanner.split_replies(150);  // every reply ends 150 ms late
    scanner.clear_log();
    ASSERT_TRUE(pump_until([&] { return !scanner.commands().empty(); }));
    w->stop_polling();  // a query is in flight; its reply comes while stopped
    pump_for(300);
    // Only the query in flight was sent; its late reply, arriving while stopped, did not start the
    // next one.
    EXPECT_EQ(scanner.commands().size(), 1u);
    scanner.clear_faults();
    scanner.clear_log();

    QElapsedTimer t;
    t.start();
    w->start_polling();
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() >= 2; }, 900));
    // Starting again sends LCD at once instead of waiting for the watchdog to notice the dropped
    // reply.
    EXPECT_LT(t.elapsed(), 900);  // no wait for the watchdog
    EXPECT_EQ(scanner.commands()[0], "LCD");
    EXPECT_EQ(scanner.commands()[1], "ST");
    EXPECT_EQ(w->poll_retries, 0);
}

TEST_F(PanelTest, AnLcdReplyInPiecesIsTakenOnceWhenWhole) {
    scanner.edit([](sim::scanner_state& s) { s.channels[1].tag = "Fire North"; });
    auto w = open_panel();
    scanner.split_replies(60, 4);
    ASSERT_TRUE(polled_at_least(2));
    // ST second, not another LCD, shows the display reply in pieces was taken once, only when
    // whole.
    EXPECT_EQ(polled()[0], "LCD");
    EXPECT_EQ(polled()[1], "ST");
    EXPECT_EQ(shown_line(*w, 3), "Fire North      ");
    EXPECT_EQ(shown_line(*w, 1), "MAN       0001  ");
}

TEST_F(PanelTest, WatchdogReconnectsASilentScannerAndPollingGoesOn) {
    auto w = open_panel();
    ASSERT_TRUE(polled_at_least(1));
    timer(*w, "Timer2")->setInterval(100);
    // A silence_after of 0 stops every answer; -1 below lets the scanner answer again.
    scanner.silence_after(0);
    ASSERT_TRUE(pump_until([&] { return has_bare_cr(scanner); }));
    EXPECT_TRUE(label(*w, "Label22").startsWith("Retry:"));
    scanner.silence_after(-1);
    scanner.clear_log();
    // The cycle starts again at LCD, whose answer ends the retries.
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() >= 2 && w->poll_retries == 0; }));
    EXPECT_EQ(scanner.commands()[0], "LCD");
    EXPECT_TRUE(dialog_script::messages().empty());
}

namespace {
// A panel whose scanner fell silent with a query in flight, after twenty
// reconnects that failed.
class SilentPanelTest : public PanelTest {
protected:
    std::unique_ptr<panel_window> silent_panel() {
        auto w = open_panel();
        EXPECT_TRUE(polled_at_least(1));
        timer(*w, "Timer2")->setInterval(100);
        scanner.silence_after(0);
        scanner.clear_log();
        EXPECT_TRUE(pump_until([&] { return !scanner.commands().empty(); }));
        // Setting the count to 20 lets the next failed reconnect cross the limit without twenty
        // real timeouts.
        w->poll_retries = 20;
        return w;
    }
};
}  // namespace

TEST_F(SilentPanelTest, GivesUpAfterTwentyReconnectsAndRestarts) {
    auto w = silent_panel();
    ASSERT_TRUE(pump_until([&] { return !dialog_script::messages().empty(); }));
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"No communication, check baudrate, comsettings. Press HOLD to try again."});
    EXPECT_EQ(label(*w, "Label22"), "No communication, Press HOLD to try again.");
    // Giving up stops Timer1 and Timer10 and sends no reconnect CR.
    EXPECT_FALSE(timer(*w, "Timer1")->isActive());
    EXPECT_FALSE(timer(*w, "Timer10")->isActive());
    EXPECT_FALSE(has_bare_cr(scanner));

    scanner.silence_after(-1);
    scanner.clear_log();
    pump_for(200);
    // Nothing is sent while given up, even with the scanner answering, until restart_polling.
    EXPECT_TRUE(scanner.commands().empty());
    w->restart_polling();
    ASSERT_TRUE(pump_until([&] { return scanner.commands().size() >= 2; }));
    EXPECT_EQ(w->poll_retries, 0);
    // The restart clears the retries and raises no second message.
    EXPECT_EQ(dialog_script::messages().size(), 1u);
}

TEST_F(SilentPanelTest, WithOption12TheEngineNeverGivesUp) {
    write("vfo.ini", "[options]\r\noption12= 1\r\n");
    auto w = silent_panel();
    ASSERT_TRUE(pump_until([&] { return has_bare_cr(scanner); }));
    // With option12 set to 1 in vfo.ini, the count passes 20 to 21 and the watchdog still
    // reconnects, with no message.
    EXPECT_EQ(w->poll_retries, 21);
    EXPECT_TRUE(dialog_script::messages().empty());
    EXPECT_EQ(vfo_options[12], 1);
}
