// Closing the main window: the exit questions, the files written at exit and
// the window and column-width files read at start-up.
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "support/program_folder_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Tests that drive main_window through start-up and close in a scratch program folder. They check
// which exit questions appear, which files a close writes, and how the window and column-width
// files are clamped when read and written back. Each test calls start(), which writes setup.ini,
// builds a fresh main_window and runs start_up; only then does it edit, queue dialog answers
// through dialog_script and close. Edits are marked by setting the global table_modified directly,
// and that mark is what brings up the Save data question at close. Files written at exit are split
// on CRLF by lines_of, so the checks compare line counts and single lines.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The split is on CRLF only; a lone LF stays inside its line. Empty input gives no lines. For
    // "a\r\nb\r\n" the loop pushes "a", then "b", and stops with start at 6, so a trailing CRLF
    // adds no empty last line. "a\r\n\r\nb" keeps the empty middle line.
    while (start < bytes.size()) {
        auto end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(start, end - start));
        // This skips the two separator bytes. When no CRLF was found, start passes the end and the
        // loop test stops it.
        start = end + 2;
    }
    return out;
}
}  // namespace

// Fixture that adds start-up, an edit of bank 1, a check that a file exists and a record of the
// messages shown to the program-folder helpers it inherits.
class MainWindowExitTest : public ProgramFolderTest {
protected:
    void start(const std::string& setup) {
        // setup.ini must exist before start_up, which reads it. Several settings are passed joined
        // by CRLF inside the one [setup] section.
        write("setup.ini", "[setup]\r\n" + setup + "\r\n");
        w = std::make_unique<main_window>();
        // A failing ASSERT inside this helper returns only from start(), not from the calling
        // test.
        ASSERT_TRUE(w->start_up());
    }
    // An edit of bank 1 that marks the table modified, as typing does.
    void edit() {
        // The typed 146.52 comes back as "0146.5200" in the saved file, as
        // SaveDataYesSavesThenExitsAndRemembersTheFile checks.
        w->grid().set_text_matrix(1, 1, "146.52");
        table_modified = 1;
    }
    // Whole names from files() are compared, such as "lastused.sav", so a folder with the same
    // name also counts.
    bool has(const std::string& name) const {
        const auto f = files();
        return std::find(f.begin(), f.end(), name) != f.end();
    }
    std::vector<std::string> message_titles() const {
        std::vector<std::string> out;
        // Text and title are joined with "|", so a single comparison checks both, e.g. "Save
        // data?|Warning".
        for (const auto& s : dialog_script::shown()) out.push_back(s.text + "|" + s.title);
        return out;
    }

    // Tests that restart reassign this pointer, which destroys the previous window first.
    std::unique_ptr<main_window> w;
};

// With option4=1 and no edit, close asks nothing and writes the memory, names, type, setup,
// defaults and column-width files.
TEST_F(MainWindowExitTest, ExitWritesEveryFileWithoutQuestionsWhenNothingChanged) {
    start("option4=1");
    // Start-up may show messages of its own, so only messages shown after this count are compared.
    const auto before = dialog_script::shown().size();
    ASSERT_TRUE(w->close());
    EXPECT_EQ(dialog_script::shown().size(), before);

    const auto sav = lines_of(read("lastused.sav"));
    ASSERT_EQ(sav.size(), 2107u);
    EXPECT_EQ(sav[0].rfind("PERDOX MEM V1.02", 0), 0u);
    const auto names = lines_of(read("names.dat"));
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "Bank: 1");
    EXPECT_EQ(names[10], "Dummy");
    EXPECT_EQ(lines_of(read("TTYPE.dat")).size(), 10u);
    EXPECT_EQ(lines_of(read("setup.ini"))[0], "[setup]");
    EXPECT_EQ(lines_of(read("defdata.ini")).size(), 22u);
    const auto widths = lines_of(read("tabw785.ini"));
    ASSERT_EQ(widths.size(), 11u);
    EXPECT_EQ(widths[2], "0");  // the hidden Trunk column
    // window.dat and lastfile.ini are written only when the window and loadlast settings are on,
    // and this setup turns on neither.
    EXPECT_FALSE(has("window.dat"));
    EXPECT_FALSE(has("lastfile.ini"));
    EXPECT_EQ(regdata_read("opendir", ""), app_path);
}

// With option4=0, close asks the exit question first. Cancel makes close return false before any
// file is written.
TEST_F(MainWindowExitTest, ExitQuestionCancelledWritesNothing) {
    start("option4=0");
    const auto before = files();
    dialog_script::answer_msg(msg_result::Cancel);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(message_titles().back(), "Exit TOLVEN?|Exit");
    EXPECT_EQ(files(), before);

    // Each queued answer is used by one question, so the second close asks again, and Ok lets it
    // finish and write.
    dialog_script::answer_msg(msg_result::Ok);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(has("lastused.sav"));
}

// An unsaved edit brings the Save data question even with option4=1. Cancel keeps the window open
// and writes nothing.
TEST_F(MainWindowExitTest, SaveDataCancelKeepsTheProgramOpen) {
    start("option4=1");
    edit();
    const auto before = files();
    dialog_script::answer_msg(msg_result::Cancel);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(message_titles().back(), "Save data?|Warning");
    EXPECT_EQ(files(), before);
}

TEST_F(MainWindowExitTest, SaveDataYesWithTheSaveCancelledOrFailingDoesNotExit) {
    start("option4=1");
    edit();
    const auto before = files();
    dialog_script::answer_msg(msg_result::Yes);
    // An empty answer to the file dialog counts as cancelling it.
    dialog_script::answer_text("");  // Save As cancelled
    EXPECT_FALSE(w->close());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(table_modified, 1);

    dialog_script::answer_msg(msg_result::Yes);
    // A path inside a folder that does not exist makes the write fail. The exit stops, the mark
    // stays set and the message says the data was not saved.
    dialog_script::answer_text(file("no such folder/x.mem"));
    EXPECT_FALSE(w->close());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(table_modified, 1);
    EXPECT_NE(dialog_script::messages().back().find("not saved"), std::string::npos);
}

TEST_F(MainWindowExitTest, SaveDataYesSavesThenExitsAndRemembersTheFile) {
    // loadlast=1 makes the exit record the saved file in lastfile.ini.
    start("option4=1\r\nloadlast=1");
    edit();
    dialog_script::answer_msg(msg_result::Yes);
    // The answer has no extension, so ".mem" is added, and the caption and lastfile.ini show the
    // full "scan.mem" path.
    dialog_script::answer_text(file("scan"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(table_modified, 0);
    EXPECT_EQ(w->windowTitle().toStdString(), std::string(kAppTitle) + " - [ " + file("scan.mem") + " ]");
    const auto saved = lines_of(read("scan.mem"));
    ASSERT_EQ(saved.size(), 2107u);
    // The second line of the file holds the first channel; the typed 146.52 is stored padded as
    // 0146.5200.
    EXPECT_EQ(saved[1].rfind("1,\"0146.5200\"", 0), 0u);
    EXPECT_EQ(read("lastfile.ini"), file("scan.mem") + "\r\n");
    EXPECT_TRUE(has("lastused.sav"));
}

// No exits without saving. The mark stays 1, lastused.sav is still written and no .mem file
// appears anywhere in the folder.
TEST_F(MainWindowExitTest, SaveDataNoExitsWithoutTheUserFile) {
    start("option4=1");
    edit();
    dialog_script::answer_msg(msg_result::No);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(table_modified, 1);
    EXPECT_TRUE(has("lastused.sav"));
    for (const std::string& f : files()) EXPECT_EQ(f.find(".mem"), std::string::npos) << f;
}

// A folder where a file belongs makes its write fail even for root.
TEST_F(MainWindowExitTest, FilesThatCannotBeWrittenAreToldOnceAndTheRestIsWritten) {
    start("option4=1\r\nloadlast=1");
    // Each file is removed and a folder is made in its place, so that write fails while the others
    // do not.
    for (const char* name : {"lastused.sav", "lastfile.ini", "setup.ini"}) {
        QFile::remove(QString::fromStdString(file(name)));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file(name))));
    }
    // A file name is set so that the exit with loadlast=1 has a path to record in lastfile.ini.
    w->set_file_name(file("scan.mem"));
    const auto before = dialog_script::shown().size();
    EXPECT_TRUE(w->close());

    ASSERT_EQ(dialog_script::shown().size(), before + 1);
    const std::string text = dialog_script::shown().back().text;
    const auto lines = lines_of(text + "\r\n");
    // The expected message has a heading and one line per failed file, in the order lastused.sav,
    // lastfile.ini, setup.ini.
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_EQ(lines[0], "These files could not be written:");
    const char* names[] = {"lastused.sav", "lastfile.ini", "setup.ini"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i + 1].rfind(file(names[i]) + ": ", 0), 0u) << lines[i + 1];
        // Each line must carry a reason after "path: ", not only the path.
        EXPECT_GT(lines[i + 1].size(), file(names[i]).size() + 2) << "no reason given";
    }
    // A file that fails does not stop the files written after it.
    EXPECT_EQ(lines_of(read("names.dat")).size(), 11u);
    EXPECT_EQ(lines_of(read("tabw785.ini")).size(), 11u);
}

TEST_F(MainWindowExitTest, WindowFileClampsAndComesBackUnchanged) {
    // At start-up the first two values below 100 and the non-number both become 100, -1 in the
    // third place becomes 1000, and " 7200 " is trimmed to 7200. The last value, 0, leaves the
    // window not maximised.
    write("window.dat", "-5\r\nabc\r\n-1\r\n 7200 \r\n0\r\n");
    start("option4=1\r\nwindow=1");
    EXPECT_FALSE(w->isMaximized());
    ASSERT_TRUE(w->close());
    EXPECT_EQ(read("window.dat"), "100\r\n100\r\n1000\r\n7200\r\n0\r\n");
}

// A last value of 2 maximises the window, and valid values are written back as they were read.
TEST_F(MainWindowExitTest, WindowFileWithStateTwoMaximises) {
    write("window.dat", "1440\r\n720\r\n12000\r\n9000\r\n2\r\n");
    start("option4=1\r\nwindow=1");
    EXPECT_TRUE(w->isMaximized());
    ASSERT_TRUE(w->close());
    EXPECT_EQ(read("window.dat"), "1440\r\n720\r\n12000\r\n9000\r\n2\r\n");
}

// With window=1 but no window.dat, the window starts maximised.
TEST_F(MainWindowExitTest, MissingWindowFileMaximises) {
    start("option4=1\r\nwindow=1");
    EXPECT_TRUE(w->isMaximized());
}

TEST_F(MainWindowExitTest, ColumnWidthFileClampsAndComesBackUnchanged) {
    write("tabw785.ini", "50\r\n8000\r\n1500\r\n1234\r\n7000\r\n100\r\n101\r\n6999\r\n2000\r\n2000\r\n2000\r\n");
    start("option4=1\r\ntabwidth=1");
    EXPECT_EQ(w->grid().col_width_twips(1), 100);
    EXPECT_EQ(w->grid().col_width_twips(2), 7000);
    EXPECT_EQ(w->grid().col_width_twips(3), 0);
    ASSERT_TRUE(w->close());
    EXPECT_EQ(read("tabw785.ini"),
              "100\r\n7000\r\n0\r\n1234\r\n7000\r\n100\r\n101\r\n6999\r\n2000\r\n2000\r\n2000\r\n");
}

TEST_F(MainWindowExitTest, LastFileIsReopenedAfterStartUp) {
    start("option4=1");
    // Row 3 is set through the grid only, and Save As must store it into the file.
    w->grid().set_text_matrix(3, 1, "162.55");
    w->grid().set_text_matrix(3, 2, "Marine");
    dialog_script::answer_text(file("marine.mem"));
    ASSERT_TRUE(w->save_as_command());
    ASSERT_TRUE(w->close());
    // This setup has no loadlast, so the exit did not write lastfile.ini and it is written here
    // instead.
    write("lastfile.ini", file("marine.mem") + "\r\n");

    // The globals are cleared so the channel can only come back from the file.
    reset_tables();
    w = std::make_unique<main_window>();
    write("setup.ini", "[setup]\r\noption4=1\r\nloadlast=1\r\n");
    ASSERT_TRUE(w->start_up());
    // The last file is reopened after start_up returns, so the test waits up to three seconds for
    // the tag to appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->grid().text_matrix(3, 2) == "Marine"; }, 3000));
    EXPECT_EQ(w->file_name(), file("marine.mem"));
    // The frequency reads back padded as 0162.5500, not as the typed 162.55.
    EXPECT_EQ(w->grid().text_matrix(3, 1), "0162.5500");
}

// The last file may be an older JORVEL file: the next start reads it again
// with its own reader and shows the memory as it was at exit.
TEST_F(MainWindowExitTest, AnOlderLastFileComesBackAtTheNextStart) {
    start("option4=1\r\nloadlast=1");
    write("old.mem", read_file_bytes(fixture_path("jorvel_v107.mem")).value());
    dialog_script::answer_text(file("old.mem"));
    w->findChild<QAction*>("open_780file")->trigger();
    dialog_script::answer_msg(msg_result::No);  // "Save data?"
    ASSERT_TRUE(w->close());
    const std::string at_exit = read("lastused.sav");

    reset_tables();
    // Shown messages are cleared so the empty check covers only the second start-up.
    dialog_script::shown().clear();
    w = std::make_unique<main_window>();
    // No setup.ini is written here; start-up reads the one the first exit wrote, which still has
    // loadlast=1.
    ASSERT_TRUE(w->start_up());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->grid().text_matrix(1, 2) == "Fire, North"; }, 3000));
    EXPECT_TRUE(dialog_script::messages().empty());
    EXPECT_EQ(w->file_name(), file("old.mem"));

    dialog_script::answer_msg(msg_result::No);
    ASSERT_TRUE(w->close());
    // Reading the older file again gives the same memory, so lastused.sav is written byte for byte
    // as at the first exit.
    EXPECT_EQ(read("lastused.sav"), at_exit);
}
