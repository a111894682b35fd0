// The automatic backup's file names and its minute counting.
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/backup.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

class BackupTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Backups go to the program folder, switched on, with a 30-minute delay; the fixed time at
        // keeps the file names predictable.
        backdir = app_path;
        setup_settings.backena = 1;
        setup_settings.backupdelay = 30;
    }
    const QDateTime at{QDate(2026, 12, 13), QTime(7, 15, 34)};
    auto_backup backup;
};

TEST_F(BackupTest, NameFromTheClock) {
    // Month-day-year, then hour, minute and second, each zero-padded, followed by "
    // membackup.mem".
    EXPECT_EQ(backup_file_name(at), "12-13-2026_07_15_34 membackup.mem");
    EXPECT_EQ(backup_file_name(QDateTime(QDate(2025, 1, 2), QTime(23, 5, 9))), "01-02-2025_23_05_09 membackup.mem");
}

TEST_F(BackupTest, EveryDelayCountedMinutesABackupIsDue) {
    // Each minute() call counts one minute, so the first 29 give nothing.
    for (int m = 1; m < 30; ++m) ASSERT_EQ(backup.minute(at), std::nullopt) << m;
    // The backup folder exists before the backup is due.
    EXPECT_TRUE(QDir(QString::fromStdString(file("backup"))).exists());
    EXPECT_EQ(backup.minute(at), file("backup/12-13-2026_07_15_34 membackup.mem"));
    // written() restarts the count.
    backup.written();
    EXPECT_EQ(backup.backup_minutes, 0);

    setup_settings.backupdelay = 1;
    // With a one-minute delay every call is due.
    EXPECT_TRUE(backup.minute(at));
    backup.written();
    EXPECT_TRUE(backup.minute(at));
}

TEST_F(BackupTest, PausedMinutesAreNotCounted) {
    setup_settings.backupdelay = 2;
    setup_settings.backena = 0;
    // Minutes with backups off, the scanner link open or vc_running set are not counted and create
    // no folder.
    EXPECT_EQ(backup.minute(at), std::nullopt);
    setup_settings.backena = 1;
    scanlink_open = 1;
    EXPECT_EQ(backup.minute(at), std::nullopt);
    scanlink_open = 0;
    vc_running = 1;
    EXPECT_EQ(backup.minute(at), std::nullopt);
    EXPECT_EQ(backup.backup_minutes, 0);
    EXPECT_FALSE(QDir(QString::fromStdString(file("backup"))).exists());
    vc_running = 0;
    EXPECT_EQ(backup.minute(at), std::nullopt);
    // Only the last two calls count toward the delay of 2.
    EXPECT_TRUE(backup.minute(at));
}
