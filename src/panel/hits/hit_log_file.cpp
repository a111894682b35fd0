/*
 * Appends hit lines to a disk file, one CR LF-terminated line per write. The file is opened by
 * open and released by close or by the next open.
 */
#include "panel/hits/hit_log_file.h"

#include <QDir>

bool hit_log_file::open(const std::string& path, std::string& error) {
    close();
    const QString name = QString::fromStdString(path);
    if (!QDir::isAbsolutePath(name)) {
        error = "The name is not a full path: choose the log file with \"....\".";
        return false;
    }
    file_.setFileName(name);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = file_.errorString().toStdString();
        return false;
    }
    // After an append-mode open, size 0 means the file is new or empty, so the heading is written
    // only once.
    if (file_.size() == 0) write(kHitLogFirstLine);
    return true;
}

void hit_log_file::write(const std::string& line) {
    if (!file_.isOpen()) return;
    file_.write((line + "\r\n").data(), static_cast<qint64>(line.size() + 2));
    file_.flush();
}

void hit_log_file::close() {
    if (file_.isOpen()) file_.close();
}
