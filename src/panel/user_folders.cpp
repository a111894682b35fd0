/*
 * Picks the folders for recordings and the log. A stored value is used only if is_full_folder
 * accepts it: an absolute path to an existing directory. Otherwise a tolvenpro folder under the
 * music folder, or under home, is made and used.
 */
#include "panel/user_folders.h"

#include "core/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool is_full_folder(const QString& path) { return QDir::isAbsolutePath(path) && QFileInfo(path).isDir(); }

}  // namespace

std::string user_program_folder() {
    // Unset, the music folder is ~/Music whether it is there or not.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const QString base = is_full_folder(music) ? music : QDir::homePath();
    const QString folder = QDir(base).filePath("tolvenpro");
    QDir().mkpath(folder);
    return folder.toStdString();
}

std::string usable_audio_folder(const std::string& stored) {
    return is_full_folder(QString::fromStdString(stored)) ? stored : user_program_folder();
}

std::string usable_log_file(const std::string& stored) {
    const QFileInfo file(QString::fromStdString(stored));
    // The log file itself need not exist. Its path must be absolute, must not be a folder, and its
    // folder must exist: "/tmp/x.csv" passes, while a relative "log.csv" falls back.
    if (QDir::isAbsolutePath(file.filePath()) && !file.isDir() && is_full_folder(file.absolutePath())) return stored;
    return join_path(user_program_folder(), "log.csv");
}
