/*
 * Settles the program folder once at start-up, from "--folder" or the XDG data location, and keeps
 * its absolute path in app_path. program_file joins names onto that path, so init_program_folder
 * must run first.
 */
#include "core/program_folder.h"

#include "core/text_file.h"

#include <QDir>
#include <cstdlib>
#include <cstring>

std::string app_path;

namespace {
std::string default_folder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return join_path(data, "tolvenpro");
    const char* home = std::getenv("HOME");
    return join_path(join_path(home ? home : ".", ".local/share"), "tolvenpro");
}
}  // namespace

bool init_program_folder(int argc, char** argv) {
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        // When "--folder" appears more than once, the last one wins. A bare "--folder" with no
        // following argument is ignored.
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc) folder = argv[++i];
        else if (std::strncmp(argv[i], "--folder=", 9) == 0) folder = argv[i] + 9;
    }
    if (folder.empty()) folder = default_folder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    app_path = QDir(QString::fromStdString(folder)).absolutePath().toStdString();
    return QDir().mkpath(QString::fromStdString(app_path));
}

std::string program_file(const std::string& name) { return join_path(app_path, name); }
