// The compact status window: shown while the panel is minimised (setting
// vcstat), placed bottom right or where it was, mirroring the display and
// the busy lamp, and bringing the panel back.
#include "core/settings.h"
#include "keys_fixture.h"
#include "core/twips.h"
#include "panel/panel_settings.h"
#include "panel/status_window.h"

#include <QScreen>

namespace {

// Turns vcstat on in SetUp, so each test gets the window unless it sets vcstat back to 0 before
// building the panel, as WithoutVcstatNothingShows does.
class StatusWindowTest : public KeysTest {
protected:
    void SetUp() override {
        KeysTest::SetUp();
        setup_settings.vcstat = 1;
    }
    // Returns the text of the label named Label1_ plus n, so n of 2 reads Label1_2; the tests read
    // rows 0 to 2 of the mirrored display.
    static QString line(const status_window& s, int n) {
        return child<QLabel>(s, ("Label1_" + std::to_string(n)).c_str())->text();
    }
};

}  // namespace

TEST_F(StatusWindowTest, MinimisingShowsItBottomRightWithTheDisplayAndRestoringHidesIt) {
    scanner.edit([](sim::scanner_state& s) {
        s.channels[1].freq = "01455250";
        s.channels[1].tag = "Fire North";
        s.squelch_open = true;
    });
    auto w = fast_panel();
    status_window& status = w->compact_status();
    EXPECT_FALSE(status.isVisible());
    // Waiting for busy first means the lamp is already lit when the window appears, so Shape1 can
    // be checked as shown before squelch is closed.
    ASSERT_TRUE(pump_until([&] { return w->busy; }));
    w->showMinimized();
    ASSERT_TRUE(status.is_open());
    EXPECT_TRUE(status.isVisible());
    EXPECT_TRUE(status.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(status.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(status.size(), QSize(twips_to_px(&status, 3105), twips_to_px(&status, 1200)));
    const QRect screen = status.screen()->geometry();
    // QRect's right() and bottom() are inclusive, hence the +1: the window's right edge meets the
    // screen's, and its bottom sits 500 twips above the screen's.
    EXPECT_EQ(status.pos(), QPoint(screen.right() + 1 - status.width(),
                                   screen.bottom() + 1 - status.height() - twips_to_px(&status, 500)));
    // Each row is padded to 16 characters, the width of a scanner display line.
    ASSERT_TRUE(pump_until([&] { return line(status, 2) == "Fire North      "; }));
    EXPECT_EQ(line(status, 0), "MAN       0001  ");
    EXPECT_EQ(line(status, 1), " 145.5250 FM    ");
    EXPECT_TRUE(child<QWidget>(status, "Shape1")->isVisibleTo(&status));
    scanner.edit([](sim::scanner_state& s) { s.squelch_open = false; });
    ASSERT_TRUE(pump_until([&] { return !child<QWidget>(status, "Shape1")->isVisibleTo(&status); }));

    // The place is read before restoring, because restoring hides the window and stores that place
    // in status_left and status_top, in twips.
    const QPoint place = status.pos();
    w->showNormal();  // restored from the task bar
    EXPECT_FALSE(status.is_open());
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(status_left, px_to_twips(&status, place.x()));
    EXPECT_EQ(status_top, px_to_twips(&status, place.y()));

    w->showMinimized();
    EXPECT_TRUE(status.isVisible());
    w->close();  // closing the panel unloads it; its place goes to vfo.ini
    EXPECT_FALSE(status.isVisible());
    // The section is matched as one CR LF block, with custom=0 after the stored place.
    EXPECT_NE(read("vfo.ini").find("[statuswindow]\r\nleft=" + std::to_string(status_left) + "\r\ntop=" +
                                   std::to_string(status_top) + "\r\ncustom=0\r\n"),
              std::string::npos);
}

TEST_F(StatusWindowTest, WithoutVcstatNothingShows) {
    setup_settings.vcstat = 0;
    auto w = fast_panel();
    w->showMinimized();
    pump_for(50);
    EXPECT_FALSE(w->compact_status().isVisible());
}

TEST_F(StatusWindowTest, ACustomPlaceIsUsedAndADoubleClickOrXBringsThePanelBack) {
    // With custom=1, the stored left and top, in twips, become the window's place instead of the
    // bottom-right corner.
    write("vfo.ini", "[statuswindow]\r\nleft=1500\r\ntop=3000\r\ncustom=1\r\n");
    auto w = fast_panel();
    status_window& status = w->compact_status();
    w->showMinimized();
    EXPECT_EQ(status.pos(), QPoint(twips_to_px(&status, 1500), twips_to_px(&status, 3000)));

    QTest::mouseDClick(child<QWidget>(status, "Label1_2"), Qt::LeftButton);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_FALSE(status.isVisible());

    w->showMinimized();
    ASSERT_TRUE(status.isVisible());
    QTest::mouseClick(child<QWidget>(status, "Label2"), Qt::LeftButton);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_FALSE(status.isVisible());
}
