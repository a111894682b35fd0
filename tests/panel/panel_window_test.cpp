// The Virtual Control window's opening and closing: its settings files and
// stores, its place, the hand-off with the main window and the port.
#include "core/main_hooks.h"
#include "core/registry.h"
#include "link/scanner_port.h"
#include "core/twips.h"
#include "panel/panel_settings.h"
#include "panel_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// Whether another window could take the port now.
bool port_free() {
    // Tries to open the configured port from a second scanner_port, taking a 0 return as success.
    scanner_port other;
    return other.open_configured() == 0;
}

}  // namespace

TEST_F(PanelTest, ClosingReleasesThePortWritesTheSettingsAndHandsBack) {
    int restored = 0, stop_reset = 0;
    main_hooks hooks;
    hooks.restore_window_state = [&] { ++restored; };
    hooks.start_stop_reset_timer = [&] { ++stop_reset; };
    // The counters record each hook call made on close.
    set_main_hooks(hooks);
    auto w = open_panel();
    EXPECT_TRUE(w->is_open());
    EXPECT_FALSE(port_free());
    // At least three polls after the five opening commands, so the close happens while polling.
    ASSERT_TRUE(polled_at_least(3));
    w->close();

    EXPECT_FALSE(w->is_open());
    EXPECT_TRUE(w->unloading);
    EXPECT_EQ(vc_running, 0);
    EXPECT_EQ(stop_waiting, 1);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(stop_reset, 1);
    EXPECT_TRUE(port_free());
    const size_t sent = scanner.commands().size();
    pump_for(200);
    // No command in 200 ms after closing shows that polling stopped.
    EXPECT_EQ(scanner.commands().size(), sent);

    // audio.ini is written on close with its defaults even though none existed.
    EXPECT_EQ(read("audio.ini"), "ZEM-VFO ini data v1.00\r\n[setup]\r\nqual=0\r\ndelay=100\r\ntrigger=0\r\n");
    // rfind at position 0 checks only that the file begins with the header and first section.
    EXPECT_EQ(read("vfo.ini").rfind("TOLVEN-VFO ini data v1.01\r\n[statuswindow]\r\n", 0), 0u);
    EXPECT_EQ(regdata_read("audiostart", "?x"), "0");
    EXPECT_EQ(regdata_read("vfontname", "?x"), "Terminal");
    EXPECT_EQ(regdata_read("vcolor1", "?x"), "16776960");
    EXPECT_EQ(panel_store_read("Fontsize", "?"), "24");
    EXPECT_EQ(panel_store_read("color3", "?"), "4210752");
    // Clear the hooks, whose lambdas hold references to this test's locals, before they go out of
    // scope.
    set_main_hooks({});
}

TEST_F(PanelTest, WithVcmTheMainWindowKeepsItsState) {
    int restored = 0;
    main_hooks hooks;
    hooks.restore_window_state = [&] { ++restored; };
    set_main_hooks(hooks);
    // With vcm set, closing must not call restore_window_state.
    setup_settings.vcm = 1;
    auto w = open_panel();
    w->close();
    EXPECT_EQ(restored, 0);
    set_main_hooks({});
}

TEST_F(PanelTest, SettingsAreWrittenBackAsTheUserLeftThem) {
    const std::string log = file("hits.csv"), rec = file("rec");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(rec)));
    write("vfo.ini",
          "TOLVEN-VFO ini data v1.01\r\n[statuswindow]\r\nleft=1500\r\ntop=2500\r\ncustom=5\r\n[setup]\r\nspeed=1\r\n"
          "speed2=999\r\n[log]\r\nfilename = " + log + "\r\naudiopath = " + rec + "\r\n[options]\r\noption1 = 1\r\n"
          "option2 = 1\r\noption3 = 1\r\noption4 = 1\r\noption8 = 7\r\noption12= 1\r\n");
    write("audio.ini", "ZEM-VFO ini data v1.00\r\n[setup]\r\nqual=1\r\ndelay=2000\r\ntrigger=1\r\n");
    // "1x" reads as set and is written back as "1".
    regdata_write("audiostart", "1x");
    auto w = open_panel();
    EXPECT_TRUE(child<QCheckBox>(*w, "Check4")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "Check2")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "Check7")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*w, "Check11")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "Check1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*w, "Option1_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*w, "Option2_1")->isChecked());
    // The stored delay of 2000 shows as 100 on the scroll bar and is written back as delay=100.
    EXPECT_EQ(child<QScrollBar>(*w, "HScroll1")->value(), 100);
    EXPECT_EQ(label(*w, "Label18").toStdString(), log);
    EXPECT_EQ(label(*w, "Label33").toStdString(), rec);
    // The user unticks one box and ticks another.
    child<QCheckBox>(*w, "Check7")->setChecked(false);
    // Check7 and Check10 are changed after opening, so the written options reflect the boxes
    // rather than the file. Per the assertions below, option3 and option4 come back 0 and option7
    // 1, and option8 = 7 comes back 0.
    child<QCheckBox>(*w, "Check10")->setChecked(true);
    w->close();

    const std::string vfo = read("vfo.ini");
    // The stored left and top survive, while custom=5 is written as 0.
    EXPECT_NE(vfo.find("[statuswindow]\r\nleft=1500\r\ntop=2500\r\ncustom=0\r\n"), std::string::npos);
    // speed=1 and speed2=999 are written as 25.
    EXPECT_NE(vfo.find("speed=25\r\nspeed2=25\r\n"), std::string::npos);
    EXPECT_NE(vfo.find("[log]\r\nfilename = " + log + "\r\naudiopath = " + rec + "\r\n"), std::string::npos);
    EXPECT_NE(vfo.find("[color]\r\ncustom= 0\r\n"), std::string::npos);
    EXPECT_NE(vfo.find("[options]\r\noption1 = 1\r\noption2 = 1\r\noption3 = 0\r\noption4 = 0\r\noption5 = 0\r\n"
                       "option6 = 0\r\noption7 = 1\r\noption8 = 0\r\noption9 = 0\r\noption10= 0\r\noption11= 0\r\n"
                       "option12= 1\r\noption13= 0\r\noption14= 0\r\n"),
              std::string::npos)
        << vfo;
    EXPECT_EQ(read("audio.ini"), "ZEM-VFO ini data v1.00\r\n[setup]\r\nqual=1\r\ndelay=100\r\ntrigger=1\r\n");
    EXPECT_EQ(regdata_read("audiostart", "?x"), "1");
}

TEST_F(PanelTest, AFreshProgramFolderShowsAndKeepsTheUsersFolderForRecordingsAndTheLog) {
    // Without vfo.ini the places would be the Windows c:\ and c:\log.csv.
    const std::string mine = QDir::home().filePath("tolvenpro").toStdString(), log = mine + "/log.csv";
    auto w = open_panel();
    EXPECT_EQ(label(*w, "Label33").toStdString(), mine);
    EXPECT_EQ(label(*w, "Label18").toStdString(), log);
    // Opening alone is enough for the folder to be created.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(mine)).isDir());
    w->close();
    // The home-folder places are written into vfo.ini on close.
    EXPECT_NE(read("vfo.ini").find("[log]\r\nfilename = " + log + "\r\naudiopath = " + mine + "\r\n"), std::string::npos);
}

TEST_F(PanelTest, StoredPlaceOnlyWithVposAndHeightsAboveTheLimitIgnored) {
    struct test_case {
        int16_t vpos;
        int height;
        int expected_height;
    } cases[] = {{1, 8000, 8000}, {1, 9000, 8700}, {0, 8000, 8700}};
    for (const test_case& c : cases) {
        setup_settings.vpos = c.vpos;
        write("vfo.ini", "[pos]\r\nleft=300\r\ntop=450\r\nheight=" + std::to_string(c.height) + "\r\n");
        auto w = open_panel();
        // vfo.ini values are in twips and the window size is in pixels.
        EXPECT_EQ(w->height(), twips_to_px(w.get(), c.expected_height)) << c.height;
        if (c.vpos == 1) {
            EXPECT_EQ(w->pos(), QPoint(twips_to_px(w.get(), 300), twips_to_px(w.get(), 450)));
        } else {
            const QRect screen = w->screen()->availableGeometry();
            // Within 2 pixels, to allow for rounding in the centring.
            EXPECT_NEAR(w->frameGeometry().center().x(), screen.center().x(), 2);
        }
        w->close();
        const std::string vfo = read("vfo.ini");
        if (c.vpos == 1) {
            // Not moved: written back as it was read.
            EXPECT_NE(vfo.find("[pos]\r\nleft=300\r\ntop=450\r\nheight=" + std::to_string(c.expected_height) + "\r\n"),
                      std::string::npos)
                << vfo;
        }
    }
}

// The box shows over the panel, which may stay on top of every other window.
TEST_F(PanelTest, APortHeldElsewhereOrMissingIsToldOverThePanelAndTheWindowStays) {
    const std::string held = "WARNING: Comport is already used by another application.";
    scanner_port other;
    // other keeps port 1 for the whole test, so opening on port 1 finds it in use.
    ASSERT_EQ(other.open_configured(), 0);
    const struct {
        int port;
        std::string message;
    } cases[] = {
        {1, held + "\r\n\r\n" + port_failure_text(1, scanner.device(), port_failure::InUse)},
        {2, port_failure_text(2, file("no-port-2"), port_failure::Missing)},  // the detail alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        com_settings.port = c.port;
        // Each case starts with no dialogs recorded, so exactly one must come from this opening.
        dialog_script::shown().clear();
        auto w = open_panel();
        ASSERT_EQ(dialog_script::shown().size(), 1u);
        EXPECT_EQ(dialog_script::shown()[0].text, c.message);
        // The dialog's parent is the panel, so it shows over it.
        EXPECT_EQ(dialog_script::shown()[0].parent, w.get());
        EXPECT_TRUE(w->is_open());
        EXPECT_TRUE(w->isVisible());
        w->close();
    }
}

TEST_F(PanelTest, ClosingDuringAStartupPauseEndsItAtOnce) {
    // A 3000 ms start-up pause with a close after 100 ms. open must return well within 1500 ms,
    // proving the pause was cut short.
    setup_settings.delay1 = 3000;
    auto w = std::make_unique<panel_window>();
    QTimer::singleShot(100, w.get(), [&] { w->close(); });
    QElapsedTimer t;
    t.start();
    w->open();
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_FALSE(w->is_open());
    EXPECT_FALSE(timer(*w, "Timer1")->isActive());
    EXPECT_TRUE(port_free());
    const auto sent = scanner.commands();
    // No LCD command was ever sent, so polling never began.
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "LCD"), sent.end());
}

TEST_F(PanelTest, ClosingDuringAReconnectLeavesThePortClosed) {
    auto w = open_panel();
    ASSERT_TRUE(polled_at_least(1));
    // A 100 ms Timer2, combined with a scanner that stops answering, brings the reconnect on
    // quickly.
    timer(*w, "Timer2")->setInterval(100);
    scanner.silence_after(0);
    // Closed from inside the watchdog's pause, as a click would come.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const sim::log_entry& e : scanner.log())
            if (e.bytes == "\r" && w->is_open()) w->close();
    });
    watch.start(5);
    ASSERT_TRUE(pump_until([&] { return !w->is_open(); }));
    watch.stop();
    // 800 ms covers both reconnect pauses; the port must still be free afterwards.
    pump_for(800);  // past both pauses of the reconnect
    EXPECT_TRUE(port_free());
}
