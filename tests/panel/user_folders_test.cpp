// Where recordings and the hit log go when vfo.ini names no place that is
// there: the program's folder in the user's music folder, else in the home.
#include "core/text_file.h"
#include "panel/user_folders.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

class UserFoldersTest : public ProgramFolderTest {
protected:
    // A home and config folder of the test's own, given back at the end.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    }
    void TearDown() override {
        qputenv("HOME", saved_home);
        qputenv("XDG_CONFIG_HOME", saved_config);
        ProgramFolderTest::TearDown();
    }

    // The desktop's music folder as xdg-user-dirs names it.
    void name_music_folder(const std::string& under_home) const {
        ASSERT_TRUE(write_file_bytes(join_path(home.path().toStdString(), ".config/user-dirs.dirs"),
                                     "XDG_MUSIC_DIR=\"$HOME/" + under_home + "\"\n"));
    }
    std::string in_home(const std::string& name) const { return join_path(home.path().toStdString(), name); }

    QTemporaryDir home;
    const QByteArray saved_home = qgetenv("HOME"), saved_config = qgetenv("XDG_CONFIG_HOME");
};

}  // namespace

TEST_F(UserFoldersTest, TheProgramsFolderIsMadeInTheMusicFolderWhenThereIsOneElseInTheHome) {
    // No ~/Music on this desktop.
    EXPECT_EQ(user_program_folder(), in_home("tolvenpro"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(in_home("tolvenpro"))).isDir());

    ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
    ASSERT_TRUE(QDir(home.path()).mkpath("Musik"));
    name_music_folder("Musik");
    EXPECT_EQ(user_program_folder(), in_home("Musik/tolvenpro"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(in_home("Musik/tolvenpro"))).isDir());

    name_music_folder("Gone");  // named, but not there
    EXPECT_EQ(user_program_folder(), in_home("tolvenpro"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(in_home("Gone"))));
}

TEST_F(UserFoldersTest, StoredPlacesThatAreNotThereBecomeTheProgramsFolder) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("audio"));
    const std::string mine = in_home("tolvenpro"), mine_log = join_path(mine, "log.csv");
    struct test_case {
        std::string stored, audio, log;
    } cases[] = {
        {"c:\\", mine, mine_log},
        {"c:\\log.csv", mine, mine_log},
        {"", mine, mine_log},
        {"audio", mine, mine_log},  // not a full path
        {file("audio"), file("audio"), mine_log},  // a folder is no log file
        {file("hits.csv"), mine, file("hits.csv")},  // a new file in a folder that is there
        {file("gone/hits.csv"), mine, mine_log},
    };
    for (const test_case& c : cases) {
        EXPECT_EQ(usable_audio_folder(c.stored), c.audio) << c.stored;
        EXPECT_EQ(usable_log_file(c.stored), c.log) << c.stored;
    }
}
