// Times the CSV Weaver on a file at its line limit: opening it until the grid
// is painted, and a sort by a column; Replace String over a long cell; the
// memory Open takes for a file far over the line limit and for one very wide
// line; and the time and memory Save As CSV takes for a grid made as wide as
// its longest line. Prints each figure beside its goal.
// Run by hand: build/bench/csvweaver_bench (headless unless DISPLAY is used).
#include "core/dialogs.h"
#include "import/csvweaver/weaver_edit.h"
#include "import/csvweaver/weaver_open.h"
#include "import/csvweaver/weaver_view.h"
#include "import/csvweaver/weaver_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <vector>

namespace {
constexpr int kRuns = 5;

std::string write_list(const QString& folder) {
    const std::string path = (folder + "/list.csv").toStdString();
    std::ofstream out(path, std::ios::binary);
    const char* modes[] = {"fm", "NFM", "am", "WFM"};
    for (std::size_t i = 0; i < kWeaverLineLimit; ++i) {
        const double mhz = 25.0 + static_cast<double>((i * 7919) % 1000000) / 1000.0;
        char line[160];
        std::snprintf(line, sizeof line, "%zu,%.4f,Channel tag %zu,%s,TSQL %.1f,OFF,County %zu,\"Agency\"\r\n", i + 1,
                      mhz, i % 997, modes[i % 4], 67.0 + static_cast<double>(i % 40), i % 50);
        out << line;
    }
    return path;
}

// Far over the line limit: Open must read no more than the limit's lines.
std::string write_large_file(const QString& folder, std::size_t megabytes) {
    const std::string path = (folder + "/large.csv").toStdString();
    std::ofstream out(path, std::ios::binary);
    const std::string block = [] {
        std::string b;
        while (b.size() < 1000000) b += "146.5200,Channel tag,FM,TSQL 100.0\r\n";
        return b;
    }();
    for (std::size_t i = 0; i < megabytes; ++i) out << block;
    return path;
}

// Many short lines and one of 10,000 fields.
std::string write_wide_file(const QString& folder) {
    const std::string path = (folder + "/wide.csv").toStdString();
    std::ofstream out(path, std::ios::binary);
    for (int i = 1; i <= 7000; ++i) {
        out << i << ",x\r\n";
        if (i == 3500) out << std::string(9999, ',') << "last\r\n";
    }
    return path;
}

// Short lines and one of 40,000 fields: Save As CSV writes every row as wide
// as that one, some 360 MB.
std::string write_long_line_file(const QString& folder) {
    const std::string path = (folder + "/long_line.csv").toStdString();
    std::ofstream out(path, std::ios::binary);
    for (int i = 1; i <= 9000; ++i) {
        out << "a,\r\n";
        if (i == 4500) out << std::string(39999, ',') << "x\r\n";
    }
    return path;
}

long peak_kb() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_maxrss;
}

std::size_t file_kb(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<std::size_t>(in.tellg()) / 1024;
}

double median_ms(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir folder;
    // The window writes its place to the settings store when it closes.
    setenv("XDG_CONFIG_HOME", (folder.path() + "/config").toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    // "File too large, quiting import." is answered without a window.
    dialog_script::activate();

    // Memory first, while the process's peak is still low; each figure is
    // how far Open, or Save As CSV, raised that peak.
    {
        const std::string wide = write_wide_file(folder.path());
        const std::string large = write_large_file(folder.path(), 200);
        weaver_window window;
        long before = peak_kb();
        window.open_file(wide);
        std::printf("open %zu KB of 7,000 short lines and one of 10,000 fields: peak up %ld MB, %zu cells held "
                    "(goal: a small multiple of the file)\n",
                    file_kb(wide), (peak_kb() - before) / 1024, window.grid().stored_cells());
        window.new_command();

        before = peak_kb();
        window.open_file(large);
        std::printf("open a file of %zu MB: peak up %ld MB (goal: the %zu lines read, a few MB)\n",
                    file_kb(large) / 1024, (peak_kb() - before) / 1024, kWeaverLineLimit + 1);
        window.new_command();

        const std::string long_line = write_long_line_file(folder.path());
        const std::string saved = (folder.path() + "/saved.csv").toStdString();
        window.open_file(long_line);
        dialog_script::answer_text(saved);
        before = peak_kb();
        QElapsedTimer t;
        t.start();
        window.save_as_command();
        const double save_ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        std::printf("save as CSV the %zu KB file of 9,000 short lines and one of 40,000 fields, %zu MB written: "
                    "%.0f ms, peak up %ld MB (goal: a row's worth, not the file)\n",
                    file_kb(long_line), file_kb(saved) / 1024, save_ms, (peak_kb() - before) / 1024);
        std::remove(saved.c_str());
    }

    // Replace String over a 1 MB cell with about 166,000 matches.
    {
        std::vector<double> replace_ms;
        for (int run = 0; run < kRuns; ++run) {
            weaver_grid g;
            g.clear(2, 2);
            std::string cell;
            while (cell.size() < 1000000) cell += "fm abc";
            g.set_cell(1, 1, cell);
            QElapsedTimer t;
            t.start();
            apply_filter(g, cell_filter::replace, "fm", "NFM");
            replace_ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        std::printf("replace fm by NFM in a 1 MB cell, 166,667 matches: %.1f ms (goal: under 50 ms)\n", median_ms(replace_ms));
    }

    const std::string path = write_list(folder.path());

    std::vector<double> open_ms, sort_ms;
    for (int run = 0; run < kRuns; ++run) {
        weaver_window window;
        window.show();
        QApplication::processEvents();

        QElapsedTimer t;
        t.start();
        window.open_file(path);
        window.view().repaint();
        open_ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);

        weaver_grid& g = window.grid();
        g.select(1, 2, g.rows() - 1, 2);
        window.view().show_selection();
        t.restart();
        window.grid_double_click();
        window.view().repaint();
        sort_ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (run == 0) std::printf("rows in the grid: %d\n", g.rows() - 1);
    }
    std::printf("open %zu lines until the grid shows: %.1f ms (goal: under 200 ms)\n", kWeaverLineLimit,
                median_ms(open_ms));
    std::printf("sort by a column:                    %.1f ms (goal: under 100 ms)\n", median_ms(sort_ms));
    return 0;
}
