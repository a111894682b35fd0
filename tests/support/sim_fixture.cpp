#include "sim_fixture.h"

#include "core/serial_ports.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

void SimTest::SetUp() {
    ProgramFolderTest::SetUp();
    for (int port = 1; port <= 19; ++port) ASSERT_TRUE(set_com_device_path(port, file("no-port-" + std::to_string(port))));
    connect_port(1, scanner);
    com_settings = {1, 19200, 0};
    setup_settings.delay1 = 25;
    setup_settings.delay2 = 100;
    setup_settings.delay3 = 200;
}

void SimTest::connect_port(int port, sim::scanner_simulator& s) const {
    const std::string link = file("com" + std::to_string(port) + "-scanner");
    s.link_at(link);
    ASSERT_TRUE(set_com_device_path(port, link));
    // Its thread serves before any window talks to it, however long a loaded
    // machine takes to start it.
    s.settle(30000);
}

void SimTest::once_scanner_has(size_t count, std::function<void()> act) {
    watch_ = std::make_unique<QTimer>();
    QObject::connect(watch_.get(), &QTimer::timeout, [this, count, act = std::move(act)] {
        if (scanner.commands().size() < count) return;
        watch_->stop();
        act();
    });
    watch_->start(5);
}

bool SimTest::pump_until(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return done();
        // Events are handled as they come, not after a sleep: replies in a
        // chain are answered at once, as the running program would.
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void SimTest::pump_for(int ms) {
    pump_until([] { return false; }, ms);
}

QString SimTest::text_of(const QObject& window, const char* name) { return child<QLineEdit>(window, name)->text(); }
