/*
 * Counts minutes for the automatic backup and hands the caller a time-named path below backdir
 * once backupdelay counted minutes are reached.
 */
#include "memory/backup.h"

#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"

#include <QDir>

std::string backup_file_name(const QDateTime& when) {
    std::string name = when.toString("MM-dd-yyyy_HH:mm:ss").toStdString() + " membackup.mem";
    for (char& c : name)
        if (c == ':' || c == '/' || c == '\\') c = '_';
    return name;
}

std::string backup_folder() { return join_path(backdir, "backup"); }

std::optional<std::string> auto_backup::minute(const QDateTime& now) {
    if (setup_settings.backena == 0 || scanlink_open == 1 || vc_running == 1) return std::nullopt;
    ++backup_minutes;
    const std::string name = backup_file_name(now);
    QDir().mkpath(QString::fromStdString(backup_folder()));
    // The count is not reset here, so every later tick returns a path until written() is called.
    if (backup_minutes < setup_settings.backupdelay) return std::nullopt;
    return join_path(backup_folder(), name);
}
