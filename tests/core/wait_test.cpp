/*
 * Checks wait_secs against the shared stop_waiting flag, which every test that raises it puts back
 * to 0. Zero or less returns at once, a pause still runs Qt timers, and setting the flag from a
 * timer ends the pause. More than five seconds is cut to five and written back, and a timer may
 * start a pause inside a pause.
 */
#include "core/tables.h"
#include "core/wait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(WaitSecs, ReturnsAtOnceForZeroOrLess) {
    QElapsedTimer t;
    t.start();
    float zero = 0, negative = -3;
    wait_secs(zero);
    wait_secs(negative);
    EXPECT_LT(t.elapsed(), 50);
}

TEST(WaitSecs, DispatchesTimersWhileWaiting) {
    stop_waiting = 0;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    QElapsedTimer t;
    t.start();
    wait_secs(0.3f);
    EXPECT_GE(t.elapsed(), 300);
    // A 20 ms timer over 300 ms would fire about 15 times.
    EXPECT_GE(ticks, 5);
}

TEST(WaitSecs, EndsAtOnceOnStopWaitingSetInsideThePause) {
    stop_waiting = 0;
    QTimer::singleShot(50, [] { stop_waiting = 1; });
    QElapsedTimer t;
    t.start();
    wait_secs(4.0f);
    EXPECT_LT(t.elapsed(), 1000);
    stop_waiting = 0;
}

TEST(WaitSecs, CapsAtFiveSecondsAndWritesItBack) {
    // Stop right away: only the write-back of the cap is of interest here.
    stop_waiting = 0;
    QTimer::singleShot(10, [] { stop_waiting = 1; });
    float seconds = 7;
    wait_secs(seconds);
    EXPECT_EQ(seconds, 5.0f);
    stop_waiting = 0;
}

TEST(WaitSecs, NestedPauseFromATimerInsideAPause) {
    stop_waiting = 0;
    bool inner_done = false;
    QTimer::singleShot(20, [&] {
        wait_secs(0.1f);
        inner_done = true;
    });
    wait_secs(0.3f);
    EXPECT_TRUE(inner_done);
}
