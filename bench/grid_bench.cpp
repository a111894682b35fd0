// Times the main window's grid commands on a full memory and the memory-file
// writer, each beside the goal it has on a desktop:
//   opening a full memory file: at most 10 ms beyond reading the file itself
//   a bank switch, Select All + Copy + Paste of 100 lines, sorting a full
//   bank: under 20 ms each
//   saving a full memory file, flushed to disk: under 2 ms (the fsync alone
//   and the save on a memory file system show the disk's and the program's parts)
// Each figure is the median (and the slowest) of a number of runs. Run it on
// the desktop it is meant for (QT_QPA_PLATFORM=xcb under X); it defaults to
// offscreen.
//
//   grid_bench [--runs N]
#include "core/dialogs.h"
#include "core/memfile.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "memory/main_window.h"

#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Every channel of banks 1..10 holds a frequency, every field, a tag and a comment.
void fill_memory() {
    for (int bank = 0; bank < 10; ++bank)
        for (int row = 1; row <= 100; ++row) {
            const int n = bank * 100 + row;
            char freq[32];
            std::snprintf(freq, sizeof freq, "%04d.%04d", 100 + (n * 37) % 900, (n * 125) % 10000);
            const std::string cells[] = {std::to_string(n),       freq,
                                         "Channel " + std::to_string(n), std::to_string(n % 2),
                                         "1",                     std::to_string(n % 8),
                                         "0",                     "1",
                                         std::to_string(n % 142), "0",
                                         "1",                     std::to_string(n % 4),
                                         std::to_string(n % 10),  "Comment of channel " + std::to_string(n)};
            for (int c = kColNumber; c <= kColComment; ++c) mem_table[c][row][bank] = cells[c];
        }
}

struct run_timing {
    double median_ms;
    double max_ms;
};

// Runs work runs times, with the events it left behind (repaints) handled
// between runs and not counted.
run_timing time_of(int runs, const std::function<void(int run)>& work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        work(i);
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    QApplication::processEvents();
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// The disk's part of a save: bytes the size of a memory file written to a
// new file unsynced, then only the fsync timed.
run_timing fsync_alone(int runs, const std::string& folder, const std::string& bytes) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const std::string path = folder + "/fsync-" + std::to_string(i);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return {0, 0};
        QElapsedTimer clock;
        clock.start();
        ::fsync(fd);
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        ::close(fd);
        ::unlink(path.c_str());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void report(const char* what, run_timing t, const char* goal) {
    std::printf("%-34s %9.2f %9.2f   %s\n", what, t.median_ms, t.max_ms, goal);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    int runs = 21;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    QApplication app(argc, argv);
    QTemporaryDir folder;
    app_path = folder.path().toStdString();
    reset_tables();
    dialog_script::activate();
    write_file_bytes(program_file("setup.ini"), "[setup]\r\noption4=1\r\nexpert=1\r\n");

    std::printf("platform %s, %d runs each\n", qPrintable(QApplication::platformName()), runs);
    std::printf("%-34s %9s %9s   %s\n", "", "median ms", "max ms", "goal");

    // The file read alone: no window yet to show progress in.
    fill_memory();
    const std::string path = program_file("full.mem");
    if (!save_memfile(path)) return 1;
    const run_timing read = time_of(runs, [&](int) { read_memfile(path, nullptr); });
    report("read a full memory file", read, "(the file read alone)");

    main_window w;
    if (!w.start_up()) return 1;
    w.resize(1280, 900);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    fill_memory();
    w.redraw_bank();

    const run_timing open = time_of(runs, [&](int) { w.load_memfile(path); });
    report("open it in the window", open, "at most 10 ms beyond the file read");
    std::printf("%-34s %9.2f %9s   %s\n", "  beyond the file read", open.median_ms - read.median_ms, "",
                open.median_ms - read.median_ms <= 10 ? "met" : "NOT MET");

    auto* tabs = w.findChild<QTabBar*>("tabbed1");
    report("bank switch", time_of(runs, [&](int i) { tabs->setCurrentIndex(1 + i % 2); }), "under 20 ms");

    auto action = [&](const char* name) { return w.findChild<QAction*>(name); };
    report("Select All + Copy + Paste", time_of(runs, [&](int) {
               action("tabselect")->trigger();
               action("tab_copy")->trigger();
               action("tab_paste")->trigger();
           }),
           "under 20 ms");
    report("sort a full bank", time_of(runs, [&](int i) {
               action(i % 2 ? "sort_allb" : "sort_rangedown")->trigger();
           }),
           "under 20 ms");

    report("save a full memory file", time_of(runs, [&](int) { save_memfile(path); }), "under 2 ms, flush included");
    report("  of it the fsync alone", fsync_alone(runs, folder.path().toStdString(), read_file_bytes(path).value_or("")),
           "(the disk's part)");
    // The same without waiting for a disk that others keep busy.
    if (QDir("/dev/shm").exists()) {
        QTemporaryDir in_memory("/dev/shm/grid_bench-XXXXXX");
        const std::string shm_path = in_memory.filePath("full.mem").toStdString();
        report("  the same in /dev/shm", time_of(runs, [&](int) { save_memfile(shm_path); }), "(no disk wait)");
    }
    return 0;
}
