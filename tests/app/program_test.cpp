/*
 * Runs the whole program through run_program on a prepared program folder, with dialogs captured
 * by dialog_script. One test gives a refused port and expects a nonzero exit, exactly one message,
 * no new files and no new config folder. The other runs under a decimal-comma locale and checks
 * that printf still writes a point afterwards.
 */
#include "app/program.h"
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "support/comma_locale.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>

using ProgramTest = ProgramFolderTest;

TEST_F(ProgramTest, BadPortShowsMessageAndEndsWithoutWritingAnyFile) {
    write("com250.ini", "[com]\r\nport=20\r\n");
    // Recorded before the run so that the last check can show that the run created no config
    // folder.
    const std::string before_config = QDir(qgetenv("XDG_CONFIG_HOME")).exists() ? "exists" : "none";
    std::string folder = app_path;
    char arg0[] = "tolvenpro", arg1[] = "--folder";
    char* argv[] = {arg0, arg1, folder.data(), nullptr};
    EXPECT_NE(run_program(3, argv), 0);
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_NE(dialog_script::messages()[0].find("Value is set at: 20."), std::string::npos);
    EXPECT_EQ(files(), std::vector<std::string>{"com250.ini"});
    EXPECT_EQ(QDir(qgetenv("XDG_CONFIG_HOME")).exists() ? "exists" : "none", before_config);
}

TEST_F(ProgramTest, NumbersKeepTheirPointUnderAUserLocaleWithAComma) {
    if (!use_comma_locale()) GTEST_SKIP() << "no locale with a decimal comma";
    write("com250.ini", "[com]\r\nport=0\r\n");
    std::string folder = app_path;
    char arg0[] = "tolvenpro", arg1[] = "--folder";
    char* argv[] = {arg0, arg1, folder.data(), nullptr};
    run_program(3, argv);
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", 145.2);
    EXPECT_STREQ(text, "145.2000");
}
