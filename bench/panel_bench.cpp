// Polls the simulated scanner, answering as the scanner does, with the
// Virtual Control window and prints beside their goals the queries per second
// (the timers allow one per collector tick of 50 ms: 20 a second), the
// watchdog's reconnects (none) and the CPU the program uses while it polls,
// in percent of one core (under 5). The simulator runs in a process of its
// own, so the CPU counted is the program's alone. On a line paced at 19200
// baud the display's reply (four lines, 168 bytes: some 90 ms) spans two
// collector ticks, so a full cycle there stays a little under 20 a second.
//
//   panel_bench [--secs N]    N seconds per scenario (default 10)
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/serial_ports.h"
#include "core/settings.h"
#include "core/tables.h"
#include "panel/panel_window.h"
#include "simulator.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kBaud = 19200;
constexpr double kAllowedPerSec = 1000.0 / 50;  // one query per collector tick
constexpr double kCpuGoal = 5.0;                 // percent of one core

struct poll_scenario {
    const char* name;
    int mode;   // the scanner's: 0 scanning (fast cycle), 1 manual (full cycle)
    bool menu;  // inside a menu: "MD" and "TB" are refused
    bool pace;  // replies take the line's time at 19200 baud
};

struct poll_counts {
    int64_t queries = 0;
    int64_t reconnects = 0;  // bare CRs of the watchdog
};

struct child_process {
    pid_t pid = -1;
    int to = -1;    // the window of the measurement, then EOF
    int from = -1;  // the device path, then the count
    std::string device;
};

int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool read_all(int fd, void* buf, size_t n) {
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        const ssize_t got = ::read(fd, p, n);
        if (got <= 0) return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

// A simulated scanner in a process of its own: it answers until it is told
// the measured window, then reports how many commands came in inside it.
child_process start_scanner(const poll_scenario& s) {
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) std::exit(1);
    child_process c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::close(down[1]);
        ::close(up[0]);
        sim::scanner_simulator scanner;
        scanner.trust_line_rate(true);
        scanner.pace_line(s.pace);
        scanner.edit([&](sim::scanner_state& st) {
            st.mode = s.mode;
            if (s.menu) st.menu = sim::menu_position::Top;
            st.channels[1].freq = "01455250";
            st.channels[1].tag = "Fire North";
        });
        const std::string path = scanner.slave_path() + "\n";
        (void)!::write(up[1], path.data(), path.size());
        int64_t window[2] = {0, 0};
        if (!read_all(down[0], window, sizeof window)) ::_exit(1);
        poll_counts counts;
        for (const sim::log_entry& e : scanner.log()) {
            const int64_t t = std::chrono::duration_cast<std::chrono::nanoseconds>(e.time.time_since_epoch()).count();
            if (t < window[0] || t >= window[1]) continue;
            ++counts.queries;
            if (e.bytes == "\r") ++counts.reconnects;
        }
        (void)!::write(up[1], &counts, sizeof counts);
        ::_exit(0);
    }
    ::close(down[0]);
    ::close(up[1]);
    c.to = down[1];
    c.from = up[0];
    char ch = 0;
    while (::read(c.from, &ch, 1) == 1 && ch != '\n') c.device += ch;
    return c;
}

double cpu_secs() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void run_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    int secs = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--secs") == 0) secs = std::max(1, std::atoi(argv[i + 1]));

    const std::vector<poll_scenario> scenarios = {
        {"manual: full cycle, instant replies", 1, false, false},
        {"scanning: fast cycle, instant replies", 0, false, false},
        {"trunk ID search: full cycle", 10, false, false},
        {"menu: full cycle, MD and TB refused", 1, true, false},
        {"manual: full cycle, 19200 baud line", 1, false, true},
    };
    // Every scanner starts before the program's threads do.
    std::vector<child_process> children;
    for (const poll_scenario& s : scenarios) children.push_back(start_scanner(s));

    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir folder;
    app_path = folder.path().toStdString();
    // The panel writes its settings store and makes its folder for recordings
    // and the hit log: both away from the user's.
    setenv("XDG_CONFIG_HOME", (folder.path() + "/config").toLocal8Bit().constData(), 1);
    setenv("HOME", folder.path().toLocal8Bit().constData(), 1);
    reset_tables();
    dialog_script::activate();
    com_settings = {1, kBaud, 0};
    setup_settings.delay1 = 25;

    std::printf("%d s per scenario; goals: the %.0f queries/s the timers allow, no reconnect, under %.0f %% of one "
                "core\n",
                secs, kAllowedPerSec, kCpuGoal);
    std::printf("%-40s %10s %6s %11s %6s %7s %6s\n", "", "queries/s", "goal", "reconnects", "goal", "CPU %", "goal");
    for (size_t i = 0; i < scenarios.size(); ++i) {
        child_process& c = children[i];
        set_com_device_path(1, c.device);
        panel_window w;
        w.open();
        run_for(1000);  // past the opening
        const double cpu0 = cpu_secs();
        const int64_t t0 = now_ns();
        run_for(secs * 1000);
        const int64_t t1 = now_ns();
        const double cpu = cpu_secs() - cpu0;
        w.close();

        const int64_t window[2] = {t0, t1};
        (void)!::write(c.to, window, sizeof window);
        poll_counts counts;
        read_all(c.from, &counts, sizeof counts);
        ::waitpid(c.pid, nullptr, 0);
        const double wall = static_cast<double>(t1 - t0) / 1e9;
        std::printf("%-40s %10.1f %6.1f %11lld %6d %7.2f %4s%.0f\n", scenarios[i].name,
                    static_cast<double>(counts.queries) / wall, kAllowedPerSec,
                    static_cast<long long>(counts.reconnects), 0, 100.0 * cpu / wall, "< ", kCpuGoal);
        std::fflush(stdout);
    }
    return 0;
}
