// Advanced Data Import of a 1 MB HTML page: from the click on "Import From
// File" until both lists are filled. The page holds 900 distinct frequencies
// among much markup with points in it (styles, versions, repeats), so the
// whole file is read: the 1,000-value stop never comes.
//
//   advanced_import_bench
#include "core/dialogs.h"
#include "core/text_file.h"
#include "import/advanced/advanced_import_dialog.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
std::string html_page(std::size_t bytes) {
    std::string page =
        "<!DOCTYPE html>\n<html><head><title>Frequencies 2.0</title>\n"
        "<style>td{padding:0.25em 0.5em;border:1.5px solid #ccc}</style></head>\n<body><table>\n";
    for (int row = 0; page.size() < bytes; ++row) {
        const int channel = row % 900;
        page += "<tr class=\"r" + std::to_string(row % 2) + "\"><td style=\"width:12.5%\">" +
                std::to_string(150 + channel / 100) + "." + std::to_string(1000 + channel % 100 * 25) +
                "</td><td>Agency " + std::to_string(row) + " - Dispatch, Tac-" + std::to_string(row % 7) +
                "</td><td>CTCSS 123.0</td><td>FMN</td><td>v1.0" + std::to_string(row % 3) + "</td></tr>\n";
    }
    return page + "</table></body></html>\n";
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const std::string path = folder.filePath("page.htm").toStdString();
    if (!write_file_bytes(path, html_page(1 << 20))) {
        std::printf("cannot write %s\n", path.c_str());
        return 1;
    }

    dialog_script::activate();
    advanced_import_dialog window;
    auto* button = window.findChild<QPushButton*>("Command1");
    auto* found = window.findChild<QListWidget*>("List1");
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        dialog_script::answer_text(path);
        const auto start = std::chrono::steady_clock::now();
        button->click();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("Advanced Data Import of a 1 MB HTML page: %.3f s (goal: under 0.2 s), %d values found\n", best,
                found->count());
    return 0;
}
