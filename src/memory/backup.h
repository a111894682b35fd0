#pragma once
// The automatic backup: every backupdelay counted minutes the whole memory is
// written into the folder "backup" below backdir, named from the time.
// Minutes with backups switched off, the read/send window or the Virtual
// Control window open are not counted.
#include <QDateTime>
#include <cstdint>
#include <optional>
#include <string>

// "12-13-2026_07_15_34 membackup.mem" for 13 December 2026, 07:15:34.
std::string backup_file_name(const QDateTime& when);

// backdir + "/backup".
std::string backup_folder();

struct auto_backup {
    int16_t backup_minutes = 0;

    // One tick of the minute timer. Creates the backup folder when missing
    // and returns the path to write when a backup is due; the caller writes
    // it and calls written().
    std::optional<std::string> minute(const QDateTime& now);
    void written() { backup_minutes = 0; }
};
