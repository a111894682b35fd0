#include "core/wait.h"

#include "core/tables.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void wait_secs(float& seconds) {
    if (seconds <= 0) return;
    if (seconds > 5) seconds = 5;
    if (stop_waiting) return;
    const qint64 limit_ms = static_cast<qint64>(seconds * 1000.0f);
    QElapsedTimer elapsed;  // monotonic, so midnight means nothing
    elapsed.start();
    QEventLoop loop;
    // The tick notices stop_waiting; the deadline ends the pause on time
    // (a pause paces scanner commands, so a tick's lateness would add up).
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (stop_waiting || elapsed.elapsed() > limit_ms) loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    tick.start();
    deadline.start(static_cast<int>(limit_ms));
    loop.exec();
}
