/*
 * Tests the startup window, which loads the settings files, unfolds its height step by step on
 * Timer1 and closes itself on Timer2. A double-click on Picture2 shortens the close to half a
 * second. Escape and close() do not end it, and a bad port rejects it before it is shown. The
 * tests call the timers' timeout handlers directly from inside exec's event loop, using
 * when_shown, so the unfolding can be stepped without waiting.
 */
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/startup_window.h"
#include "core/tables.h"
#include "support/program_folder_fixture.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

using StartupWindowTest = ProgramFolderTest;

namespace {
// Finds a timer by object name, returning null when there is none.
QTimer* timer(startup_window& w, const char* name) { return w.findChild<QTimer*>(name); }

// The timer's handler, run now instead of when the interval is up.
void tick(QTimer* t) { QMetaObject::invokeMethod(t, "timeout"); }

// A twip is 1/1440 of an inch. At 96 DPI, for example, 1315 twips give 1315 * 96 / 1440 = 87
// pixels after truncation.
int pixels(const startup_window& w, int twips) { return twips * w.logicalDpiY() / 1440; }

// Runs check inside the dialog's own event loop: showing the window already
// dispatches events, and a close requested then would be lost.
void when_shown(startup_window& w, std::function<void()> check) {
    // While exec has not started its loop, loopLevel is 0 and the check reschedules itself every
    // millisecond. The check is captured by value, so it outlives each pass.
    QTimer::singleShot(1, &w, [&w, check] {
        if (QThread::currentThread()->loopLevel() == 0)
            when_shown(w, check);
        else
            check();
    });
}
}  // namespace

TEST_F(StartupWindowTest, LoadsSettingsUnfoldsAndClosesItself) {
    // The file gives delay1=10 and baud=57600, but the window stores 25 and 19200. current_bank,
    // crlf and app_title are set whatever they held before.
    write("setup.ini", "[setup]\r\ndelay1=10\r\n");
    write("com250.ini", "[com]\r\nport=3\r\nbaud=57600\r\n");
    current_bank = 4;
    crlf.clear();
    app_title.clear();

    startup_window w;
    bool checked = false;
    when_shown(w, [&] {
        QTimer* t1 = timer(w, "Timer1");
        QTimer* t2 = timer(w, "Timer2");
        ASSERT_TRUE(t1 && t2);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.windowFlags() & Qt::WindowTitleHint);
        EXPECT_TRUE(t1->isActive());
        EXPECT_EQ(t1->interval(), 25);
        EXPECT_FALSE(t2->isActive());
        // Centred while folded: the strip's top edge sits at the middle.
        const QRect screen = w.screen()->geometry();
        EXPECT_EQ(w.x(), screen.x() + (screen.width() - w.width()) / 2);
        // The vertical centre uses the folded height of 10 twips, not the window's current height.
        EXPECT_EQ(w.y(), screen.y() + (screen.height() - pixels(w, 10)) / 2);
        // From 10 twips by 45 a tick: 29 ticks, some of which may have run already.
        EXPECT_EQ((w.height_twips() - 10) % 45, 0);
        // Ticks already run are skipped. Tick n gives 10 + 45n twips, and the 29th reaches 1315
        // twips, the final height checked below.
        for (int n = (w.height_twips() - 10) / 45 + 1; n <= 29; ++n) {
            EXPECT_TRUE(t1->isActive()) << n;
            tick(t1);
            EXPECT_EQ(w.height_twips(), 10 + 45 * n);
        }
        EXPECT_FALSE(t1->isActive());
        EXPECT_EQ(w.height(), pixels(w, 1315));
        // When the unfold ends, Timer2 starts with two seconds before the close.
        EXPECT_TRUE(t2->isActive());
        EXPECT_EQ(t2->interval(), 2000);
        EXPECT_TRUE(w.isVisible());
        tick(t2);
        EXPECT_FALSE(t2->isActive());
        checked = true;
    });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(setup_settings.delay1, 25);
    EXPECT_EQ(com_settings.port, 3);
    EXPECT_EQ(com_settings.baud, 19200);
    EXPECT_EQ(current_bank, 0);
    EXPECT_EQ(crlf, "\r\n");
    EXPECT_EQ(app_title, "Quellmoor for Uniden UBC785XLT");
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(StartupWindowTest, DoubleClickClosesHalfASecondLaterEvenWhileUnfolding) {
    startup_window w;
    QElapsedTimer clock;
    // At 100 ms the window is still unfolding, below 1290 twips. The double-click switches Timer2
    // to 500 ms, and exec returns roughly half a second later with the unfold unfinished.
    QTimer::singleShot(100, &w, [&] {
        EXPECT_LT(w.height_twips(), 1290);
        QTest::mouseDClick(w.findChild<QWidget*>("Picture2"), Qt::LeftButton);
        QTimer* t2 = timer(w, "Timer2");
        EXPECT_TRUE(t2->isActive());
        EXPECT_EQ(t2->interval(), 500);
        clock.start();
    });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_LT(w.height_twips(), 1290);
}

TEST_F(StartupWindowTest, FinishingTheUnfoldDoesNotPostponeADoubleClickClose) {
    startup_window w;
    when_shown(w, [&] {
        QTimer* t1 = timer(w, "Timer1");
        QTimer* t2 = timer(w, "Timer2");
        while (w.height_twips() < 1200) tick(t1);
        QTest::mouseDClick(w.findChild<QWidget*>("Picture2"), Qt::LeftButton);
        const int remaining = t2->remainingTime();
        while (t1->isActive()) tick(t1);
        EXPECT_FALSE(t1->isActive());
        EXPECT_EQ(t2->interval(), 500);
        EXPECT_LE(t2->remainingTime(), remaining);
        tick(t2);
    });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
}

TEST_F(StartupWindowTest, EscapeDoesNotEndTheStartUp) {
    startup_window w;
    when_shown(w, [&] {
        // Neither Escape nor close() hides the window. Only Timer2's handler ends exec.
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        EXPECT_TRUE(w.isVisible());
        tick(timer(w, "Timer2"));
    });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
}

TEST_F(StartupWindowTest, BadPortShowsTheMessageAndRejectsAtOnce) {
    // Port 20 makes exec return Rejected before the window is ever visible. The only message is
    // bad_port_message(20), and no settings file is written beside com250.ini.
    write("com250.ini", "[com]\r\nport=20\r\n");
    startup_window w;
    bool shown = false;
    when_shown(w, [&] { shown = w.isVisible(); });
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{bad_port_message(20)});
    EXPECT_EQ(files(), std::vector<std::string>{"com250.ini"});
}
