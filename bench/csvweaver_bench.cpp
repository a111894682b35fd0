// Times the CSV Weaver on a file at its line limit: opening it until the grid
// is painted, and a sort by a column. Prints each figure beside its goal.
// Run by hand: build/bench/csvweaver_bench (headless unless DISPLAY is used).
#include "import/csvweaver/csvimport.h"
#include "import/csvweaver/weaver_open.h"
#include "import/csvweaver/weaver_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
    const std::string path = write_list(folder.path());

    std::vector<double> open_ms, sort_ms;
    for (int run = 0; run < kRuns; ++run) {
        csvimport window;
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
