// The hit log on disk: appended to, headed once, every line on disk at once.
#include "core/text_file.h"
#include "panel/hits/hit_log_file.h"
#include "program_folder_fixture.h"

using HitLogFile = ProgramFolderTest;

TEST_F(HitLogFile, ANewFileIsHeadedAndEveryLineIsOnDiskAtOnce) {
    hit_log_file log;
    std::string error;
    ASSERT_TRUE(log.open(file("hits.csv"), error)) << error;
    log.write("SCAN , 3:Dept , 0205:Fire , f ,  ,  ,  , 10:00 , NFM,12/03/2026");
    // Read while the log is still open.
    EXPECT_EQ(read("hits.csv"), "TOLVEN,Zarvo, Vandrelund\r\nSCAN , 3:Dept , 0205:Fire , f ,  ,  ,  , 10:00 , NFM,12/03/2026\r\n");
    log.close();
    log.write("after closing");
    EXPECT_EQ(read("hits.csv").find("after"), std::string::npos);
}

TEST_F(HitLogFile, AnExistingLogIsAppendedToAndAnEmptyOneHeaded) {
    write("hits.csv", "TOLVEN,Zarvo, Vandrelund\r\nearlier\r\n");
    write("empty.csv", "");
    hit_log_file log;
    std::string error;
    ASSERT_TRUE(log.open(file("hits.csv"), error));
    log.write("later");
    ASSERT_TRUE(log.open(file("empty.csv"), error));  // the first one closed
    log.write("first");
    log.close();
    EXPECT_EQ(read("hits.csv"), "TOLVEN,Zarvo, Vandrelund\r\nearlier\r\nlater\r\n");
    EXPECT_EQ(read("empty.csv"), "TOLVEN,Zarvo, Vandrelund\r\nfirst\r\n");
}

TEST_F(HitLogFile, ALogThatCannotBeOpenedSaysWhy) {
    hit_log_file log;
    std::string error;
    EXPECT_FALSE(log.open("c:\\log.csv", error));  // the Windows default: no full path
    EXPECT_EQ(error, "The name is not a full path: choose the log file with \"....\".");
    EXPECT_FALSE(log.open(file("missing/hits.csv"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(log.open(folder.path().toStdString(), error));  // a folder
    EXPECT_FALSE(log.is_open());
    EXPECT_TRUE(files().empty());
}
