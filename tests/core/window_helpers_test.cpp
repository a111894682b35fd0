/*
 * Checks small window helpers under the program-folder fixture. browse_folder hands back the
 * scripted folder and sets flags to 1, or gives an empty string and leaves flags alone on cancel.
 * set_topmost switches the stay-on-top hint on and off while the window stays shown at its size.
 * init_program_folder takes the folder after --folder, dropping the trailing slash, or else
 * XDG_DATA_HOME plus the program name, and creates it.
 */
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/window_helpers.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

using HelpersTest = ProgramFolderTest;

TEST_F(HelpersTest, BrowseFolderSetsFlagsAndGivesEmptyOnCancel) {
    int32_t flags = 0;
    dialog_script::answer_text("/data/mem");
    EXPECT_EQ(browse_folder(nullptr, "Choose a folder:", flags), "/data/mem");
    EXPECT_EQ(flags, 1);
    flags = 2;
    // No answer is scripted for this second call, so the folder dialog counts as cancelled.
    EXPECT_EQ(browse_folder(nullptr, "Choose a folder:", flags), "");  // cancelled
    EXPECT_EQ(flags, 2);
    EXPECT_EQ(dialog_script::shown().back().text, "Choose a folder:");
}

TEST_F(HelpersTest, TopmostKeepsGeometry) {
    QWidget w;
    w.setGeometry(100, 120, 300, 200);
    w.show();
    const QRect before = w.geometry();
    EXPECT_EQ(set_topmost(&w, -1), 1);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry().size(), before.size());
    EXPECT_EQ(set_topmost(&w, 0), 0);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(HelpersTest, ProgramFolderFromArgumentOrXdgDataHome) {
    const std::string dir = app_path + "/given/";
    char a0[] = "tolvenpro", a1[] = "--folder";
    std::string a2 = dir;
    char* argv[] = {a0, a1, a2.data(), nullptr};
    ASSERT_TRUE(init_program_folder(3, argv));
    EXPECT_EQ(app_path, dir.substr(0, dir.size() - 1));
    EXPECT_TRUE(QDir(QString::fromStdString(app_path)).exists());

    char* bare[] = {a0, nullptr};
    ASSERT_TRUE(init_program_folder(1, bare));
    EXPECT_EQ(app_path, std::string(std::getenv("XDG_DATA_HOME")) + "/tolvenpro");
    EXPECT_TRUE(QDir(QString::fromStdString(app_path)).exists());
}
