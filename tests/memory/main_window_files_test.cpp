// The File menu commands on the main window: the "Save data?" question before
// New and Open, the name rules of Save As, failed writes, the last file and
// the automatic backup.
#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/memfile.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "dialogs/dialog_driver.h"
#include "main_window_fixture.h"
#include "memory/backup.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "support/damaged_lines.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// Tests the File menu commands of main_window: New, Open, Save and Save As, the Save data question
// before New, Open and exit, and the automatic backup. Commands are started through the fixture's
// action() lookup by object name or through the window's save methods. Dialog answers are queued
// in dialog_script beforehand, and each test then checks what was shown, which files exist and
// what they hold, file_name, the caption and table_modified. Edits set grid cells through g() and
// mark table_modified by hand, and that mark decides whether a question comes before New, Open or
// exit. Backup tests call backup_tick with a fixed time so the backup file names are known in
// advance. Saving an older-format file runs once for each fixture file through a parameterised
// suite.
class MainWindowFilesTest : public MainWindowFixture {
protected:
    // A channel typed into bank 1, marked as an edit does.
    void edit(const char* freq = "146.52") {
        // Row 1 of the grid is channel 1 of the shown bank: column 1 holds the frequency and
        // column 2 the tag.
        g().set_text_matrix(1, 1, freq);
        g().set_text_matrix(1, 2, "Simplex");
        table_modified = 1;
    }
    // A memory file with one channel, written through Save As.
    void save_file(const std::string& name, const char* freq) {
        edit(freq);
        dialog_script::answer_text(file(name));
        // A failing ASSERT here returns only from save_file, and the test goes on after it.
        ASSERT_TRUE(w->save_as_command());
    }
    std::string last_message() const {
        const auto m = dialog_script::messages();
        // Gives "" when nothing has been shown yet, so tests may compare it before any message.
        return m.empty() ? "" : m.back();
    }
    // Backups go into a "backup" folder under backdir, which the failing-backup test changes.
    std::string backup_file(const std::string& name) const { return join_path(join_path(backdir, "backup"), name); }
};

TEST_F(MainWindowFilesTest, NewClearsTheWholeMemory) {
    // The memory is first saved so the mark is cleared. The tables set afterwards are written
    // directly, without marking, so New must clear them without asking.
    start("option4=1\r\ncleartag=1");
    save_file("a.mem", "146.52");
    trunk_type[3] = "2";
    id_table[1][5][2] = "Dispatch";
    trunk_settings[4][1] = "3";
    trunk_maps[2][1][5] = "S1";
    id_list_tags[1][1] = "Mine";
    search_ranges[4][2] = "Air";
    scan_banks[1] = 1;
    search_banks[2] = 1;
    priority_channels[3] = 355;
    mem_table[kColFreq][5][kDummyBank] = "0462.5625";
    bank_tags[2] = "Police";
    last_read_single_bank = 1;

    action("menunew")->trigger();
    EXPECT_TRUE(dialog_script::messages().empty());  // nothing unsaved, no question
    // Every bank is checked, including the dummy and search mirror banks, and the checks reach row
    // 0 and row 100 to cover both ends.
    for (int b : {0, 9, kDummyBank, kSearchMirrorBank}) {
        EXPECT_EQ(mem_table[kColNumber][1][b], "") << b;
        EXPECT_EQ(mem_table[kColFreq][1][b], "0") << b;
        EXPECT_EQ(mem_table[kColTag][1][b], " ") << b;
        EXPECT_EQ(mem_table[kColStep][100][b], " ") << b;
        EXPECT_EQ(mem_table[kColComment][0][b], " ") << b;
    }
    EXPECT_EQ(mem_table[kColFreq][5][kDummyBank], "0");
    EXPECT_EQ(g().text_matrix(1, 1), "");
    EXPECT_EQ(trunk_type[3], "0");
    EXPECT_EQ(id_table[1][5][2], "");
    EXPECT_EQ(trunk_settings[4][1], "");
    EXPECT_EQ(trunk_maps[2][1][5], "");
    EXPECT_EQ(id_list_tags[1][1], "");
    EXPECT_EQ(search_ranges[4][2], "");
    EXPECT_EQ(scan_banks[1], 0);
    EXPECT_EQ(search_banks[2], 0);
    // New resets a priority channel to 301, not to 0.
    EXPECT_EQ(priority_channels[3], 301);
    EXPECT_EQ(last_read_single_bank, 0);
    EXPECT_EQ(table_modified, 0);
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(w->windowTitle().toStdString(), std::string(kAppTitle) + " - [ Untitled ]");
    // Index 2 holds the third bank, so its tag becomes "Bank 3". The tab and the menu entry for
    // that bank show the same text.
    EXPECT_EQ(bank_tags[2], "Bank 3");
    auto* tabs = w->findChild<QTabBar*>("tabbed1");
    EXPECT_EQ(tabs->tabText(2), "Bank 3");
    EXPECT_EQ(tabs->tabText(10), "Dummy");
    EXPECT_EQ(action("bk0_2")->text(), "Bank 3");
    EXPECT_EQ(w->status_text(2), "--------------------- ");
    EXPECT_EQ(g().row(), 1);
    EXPECT_EQ(g().col(), 1);
}

TEST_F(MainWindowFilesTest, NewAsksSaveDataAndStopsWhenTheSaveDoesNotHappen) {
    start();
    const std::string question = "This will clear your table.\r\nIf not saved, data is lost!\r\nSave data?";
    // The edit may still be only in the grid or already stored into mem_table, so either counts as
    // not cleared.
    auto still_there = [&] { return g().text_matrix(1, 1) == "146.52" || mem_table[kColFreq][1][0] == "0146.5200"; };

    edit();
    dialog_script::answer_msg(msg_result::Cancel);
    action("menunew")->trigger();
    EXPECT_EQ(last_message(), question);
    EXPECT_EQ(dialog_script::shown().back().title, "Warning");
    // The question offers Yes, No and Cancel, and Cancel leaves both the table and the mark as
    // they were.
    EXPECT_EQ(dialog_script::shown().back().buttons, msg_buttons::YesNoCancel);
    EXPECT_TRUE(still_there());
    EXPECT_EQ(table_modified, 1);

    // Yes with the save dialog cancelled: nothing is cleared.
    dialog_script::answer_msg(msg_result::Yes);
    dialog_script::answer_text("");
    action("menunew")->trigger();
    EXPECT_TRUE(still_there());
    EXPECT_EQ(table_modified, 1);

    // Yes with a save that fails: nothing is cleared either.
    dialog_script::answer_msg(msg_result::Yes);
    dialog_script::answer_text(file("missing folder/x.mem"));
    // Ok answers the message that reports the failed save.
    dialog_script::answer_msg(msg_result::Ok);
    action("menunew")->trigger();
    EXPECT_NE(last_message().find("Problem in saving"), std::string::npos);
    EXPECT_TRUE(still_there());
    EXPECT_EQ(table_modified, 1);

    // Yes with a save that works: the file holds the channel, the table is new.
    dialog_script::answer_msg(msg_result::Yes);
    // No extension is given, so the file is written as kept.mem and the question is then followed
    // by the clear.
    dialog_script::answer_text(file("kept"));
    action("menunew")->trigger();
    EXPECT_NE(read("kept.mem").find("1,\"0146.5200\",\"Simplex\""), std::string::npos);
    EXPECT_EQ(mem_table[kColFreq][1][0], "0");
    EXPECT_EQ(table_modified, 0);
    EXPECT_EQ(w->file_name(), "Untitled");

    // No clears without saving.
    edit();
    const auto before = files();
    dialog_script::answer_msg(msg_result::No);
    action("menunew")->trigger();
    EXPECT_EQ(mem_table[kColFreq][1][0], "0");
    // No saves nothing: the folder holds the same files as before.
    EXPECT_EQ(files(), before);
}

TEST_F(MainWindowFilesTest, OpenAsksSaveDataAndFollowsTheNameRules) {
    start();
    save_file("first.mem", "146.52");
    save_file("second.mem", "446.00");
    ASSERT_EQ(w->file_name(), file("second.mem"));

    // Unsaved edits: Cancel keeps everything, no dialog opens.
    edit("162.55");
    const auto shown = dialog_script::shown().size();
    dialog_script::answer_msg(msg_result::Cancel);
    // Cancel shows only the question, one message in all, and no file dialog opens.
    action("tabopen")->trigger();
    EXPECT_EQ(dialog_script::shown().size(), shown + 1);
    EXPECT_EQ(g().text_matrix(1, 1), "162.55");

    // No, then the file: read into the window.
    dialog_script::answer_msg(msg_result::No);
    dialog_script::answer_text(file("first.mem"));
    // Toolbar1_3 opens like tabopen.
    action("Toolbar1_3")->trigger();
    EXPECT_EQ(dialog_script::shown().back().kind, "file");
    EXPECT_EQ(g().text_matrix(1, 1), "0146.5200");
    EXPECT_EQ(w->file_name(), file("first.mem"));
    EXPECT_EQ(table_modified, 1);  // reading does not touch the mark

    // Names without .mem, .MEM or .R3C are dropped without a word.
    table_modified = 0;
    // The mixed-case ".Mem" is not among the accepted endings, so the dialog is shown but the file
    // is not read and the name stays first.mem.
    write("third.Mem", read("second.mem"));
    dialog_script::answer_text(file("third.Mem"));
    action("tabopen")->trigger();
    EXPECT_EQ(w->file_name(), file("first.mem"));
    EXPECT_EQ(dialog_script::shown().back().kind, "file");

    // A cancelled dialog does nothing either.
    action("tabopen")->trigger();
    EXPECT_EQ(w->file_name(), file("first.mem"));

    // An .R3C name is read as a memory file.
    write("old.R3C", "junk\r\n");
    dialog_script::answer_text(file("old.R3C"));
    action("tabopen")->trigger();
    // ".R3C" passes the name check and is read, and a file without the expected header gives the
    // compatibility message.
    EXPECT_EQ(last_message(), "File is not compatible with this version.");
}

TEST_F(MainWindowFilesTest, AFileCutShortShowsTheTagsItHeldAndEmptiesTheTagLists) {
    start("option4=1\r\noption9=1");
    bank_tags[0] = "Fire";
    bank_tags[9] = "Air";
    bank_tags[10] = "Spare";
    save_file("full.mem", "146.52");
    const std::string full = read("full.mem");
    // The file is cut just after the CRLF that comes before the first "TD0 " line, so every line
    // before the trunk IDs stays whole.
    write("cut.mem", full.substr(0, full.find("\r\nTD0 ") + 2));  // ends before the trunk IDs
    write("other.mem", "junk\r\n");
    // The tag combo must hold entries first, so that emptying it can be seen.
    w->store_bank();
    auto* tags = w->findChild<QComboBox*>("textcombo");
    ASSERT_GT(tags->count(), 0);

    w->load_memfile(file("other.mem"));
    EXPECT_EQ(last_message(), "File is not compatible with this version.");
    EXPECT_EQ(tags->count(), 0);

    // The tags are reset before the cut file is read, so "Fire", "Air" and "Spare" on the tabs and
    // menus can only come from the file.
    for (int b = 0; b <= 10; ++b) bank_tags[b] = "Bank: " + std::to_string(b + 1);
    w->show_bank_tags();
    w->store_bank();
    ASSERT_GT(tags->count(), 0);
    w->load_memfile(file("cut.mem"));
    EXPECT_EQ(last_message().rfind("Not a valid file! Line: ", 0), 0u);
    // A file cut short leaves the name "Untitled", so a later Save asks for a name.
    EXPECT_EQ(w->file_name(), "Untitled");
    const auto* tabs = w->findChild<QTabBar*>("tabbed1");
    // Tabs 1 to 10 show the number, a colon and the tag, while the menu actions show the tag
    // alone.
    EXPECT_EQ(tabs->tabText(0), "1: Fire");
    EXPECT_EQ(tabs->tabText(9), "10: Air");
    EXPECT_EQ(tabs->tabText(10), "Bank: 11");  // the Dummy tab keeps its caption
    EXPECT_EQ(action("bk0_0")->text(), "Fire");
    EXPECT_EQ(action("bk0_10")->text(), "Spare");
    EXPECT_EQ(tags->count(), 0);
    EXPECT_EQ(w->findChild<QComboBox*>("bankcombo_0")->count(), 0);
}

TEST_F(MainWindowFilesTest, SaveAsNamesAndCaption) {
    start();
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"scan", "scan.mem"}, {"x.Mem", "x.Mem.mem"}, {"y.MEM", "y.MEM"}, {"z.mem", "z.mem"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        edit();
        dialog_script::answer_text(file(c.chosen));
        ASSERT_TRUE(w->save_as_command());
        EXPECT_NE(read(c.written), "<missing>");
        EXPECT_EQ(w->file_name(), file(c.written));
        EXPECT_EQ(w->windowTitle().toStdString(), std::string(kAppTitle) + " - [ " + file(c.written) + " ]");
        EXPECT_EQ(table_modified, 0);
    }
    EXPECT_EQ(dialog_script::shown().back().title, "Save As");

    // Cancelling Save As leaves no file name; the next Save asks again.
    EXPECT_FALSE(w->save_as_command());
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(w->windowTitle().toStdString(), std::string(kAppTitle) + " - [ Untitled ]");
    const auto shown = dialog_script::shown().size();
    dialog_script::answer_text(file("again"));
    action("savenu")->trigger();
    // With the name "Untitled", Save opens the file dialog once.
    EXPECT_EQ(dialog_script::shown().size(), shown + 1);
    EXPECT_NE(read("again.mem"), "<missing>");

    // Save writes the open file without asking.
    edit("162.55");
    // Toolbar1_4 saves to the open file and shows no dialog, so the count of shown items does not
    // change.
    action("Toolbar1_4")->trigger();
    EXPECT_EQ(dialog_script::shown().size(), shown + 1);
    EXPECT_NE(read("again.mem").find("\"0162.5500\""), std::string::npos);
}

// The save dialog asks before it overwrites the name it was given; the
// extension added after it must not replace a file unasked.
TEST_F(MainWindowFilesTest, SaveAsAsksBeforeTheAddedExtensionReplacesAFile) {
    start();
    save_file("scan.mem", "146.52");
    const auto asked = dialog_script::shown().size();
    edit("162.55");
    dialog_script::answer_text(file("scan"));
    // The dialog got "scan" and could not see that "scan.mem" exists, so Save As asks after adding
    // the extension; No stops it before writing.
    dialog_script::answer_msg(msg_result::No);
    EXPECT_FALSE(w->save_as_command());
    ASSERT_EQ(dialog_script::shown().size(), asked + 2);
    EXPECT_EQ(last_message(), file("scan.mem") + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(dialog_script::shown().back().buttons, msg_buttons::YesNo);
    EXPECT_NE(read("scan.mem").find("\"0146.5200\""), std::string::npos);
    // A refused replace also clears the name and keeps the mark, as a cancelled Save As does.
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(table_modified, 1);

    dialog_script::answer_text(file("scan"));
    dialog_script::answer_msg(msg_result::Yes);
    EXPECT_TRUE(w->save_as_command());
    EXPECT_NE(read("scan.mem").find("\"0162.5500\""), std::string::npos);
    EXPECT_EQ(w->file_name(), file("scan.mem"));

    // A name the dialog saw whole, or a new file, asks nothing more.
    const auto before = dialog_script::shown().size();
    dialog_script::answer_text(file("scan.mem"));
    EXPECT_TRUE(w->save_as_command());
    dialog_script::answer_text(file("other"));
    EXPECT_TRUE(w->save_as_command());
    // "scan.mem" given whole and the new "other" each show only the file dialog, so two shown
    // items and no question.
    EXPECT_EQ(dialog_script::shown().size(), before + 2);
}

// An older JORVEL file is only ever read. Save (also Ctrl+S and its toolbar
// button) and the save at exit ask for a name in the file's folder.
class OlderFileSaveTest : public MainWindowFilesTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The Save data answer is queued only when the mark is set, since otherwise no question comes
    // and the answer would be left for a later one.
    void open_older(const std::string& path) {
        if (table_modified == 1) dialog_script::answer_msg(msg_result::No);  // "Save data?"
        dialog_script::answer_text(path);
        action("open_780file")->trigger();
        ASSERT_EQ(w->file_name(), path);
        // Editing after each open sets the mark again, so the next save and the exit have unsaved
        // data.
        edit();
    }
};

TEST_P(OlderFileSaveTest, SaveAndTheSaveAtExitGoThroughSaveAs) {
    start("option4=1\r\nloadlast=1");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file("older"))));
    const std::string older = file("older/scan.mem");
    const std::string bytes = read_file_bytes(fixture_path(GetParam())).value();
    write("older/scan.mem", bytes);

    open_older(older);
    // savenu and Toolbar1_4 are the two ways into Save here. Each opens Save As in the older
    // file's folder and leaves that file's bytes untouched.
    for (const char* save : {"savenu", "Toolbar1_4"}) {
        const auto shown = dialog_script::shown().size();
        dialog_script::answer_text("");  // the save dialog cancelled
        action(save)->trigger();
        ASSERT_EQ(dialog_script::shown().size(), shown + 1) << save;
        EXPECT_EQ(dialog_script::shown().back().title, "Save As");
        EXPECT_EQ(dialog_script::shown().back().folder, file("older"));
        EXPECT_EQ(read("older/scan.mem"), bytes);
        EXPECT_EQ(table_modified, 1);
        // Reopening puts the older file back in place for the next command.
        open_older(older);
    }

    const auto shown = dialog_script::shown().size();
    dialog_script::answer_msg(msg_result::Yes);  // "Save data?"
    dialog_script::answer_text(file("older/mine"));
    ASSERT_TRUE(w->close());
    // The exit shows the Save data question and then the Save As dialog, two items in all.
    ASSERT_EQ(dialog_script::shown().size(), shown + 2);
    EXPECT_EQ(dialog_script::shown().back().title, "Save As");
    EXPECT_EQ(dialog_script::shown().back().folder, file("older"));
    EXPECT_EQ(read("older/scan.mem"), bytes);
    // The new file starts with this program's own header, while the older file keeps its bytes.
    EXPECT_EQ(read("older/mine.mem").rfind("PERDOX MEM V1.02", 0), 0u);
    EXPECT_EQ(read("lastfile.ini"), file("older/mine.mem") + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Levels, OlderFileSaveTest,
                         ::testing::Values("jorvel_v100.mem", "jorvel_v103.mem", "jorvel_v107.mem"),
                         [](const auto& info) { return std::string(info.param).substr(7, 4); });

// Replacing the older file knowingly through the dialog makes it a file of
// this program, which Save then writes without asking.
TEST_F(MainWindowFilesTest, AnOlderFileReplacedKnowinglyIsSavedLikeAnyOther) {
    start();
    write("scan.mem", read_file_bytes(fixture_path("jorvel_v105.mem")).value());
    dialog_script::answer_text(file("scan.mem"));
    action("open_780file")->trigger();
    dialog_script::answer_text(file("scan.mem"));
    // The first save of the older file opens Save As; confirming the same path replaces it with a
    // file of this program's own format.
    ASSERT_TRUE(w->save_command());
    EXPECT_EQ(read("scan.mem").rfind("PERDOX MEM V1.02", 0), 0u);

    edit("162.55");
    const auto shown = dialog_script::shown().size();
    ASSERT_TRUE(w->save_command());
    // The second save shows nothing: the file now counts as this program's own file.
    EXPECT_EQ(dialog_script::shown().size(), shown);
    EXPECT_NE(read("scan.mem").find("\"0162.5500\""), std::string::npos);
}

TEST_F(MainWindowFilesTest, AFailedSaveSaysWhereAndWhyAndKeepsNameAndMark) {
    start();
    save_file("a.mem", "146.52");
    edit("162.55");
    const std::string bad = file("gone/b.mem");
    dialog_script::answer_text(bad);
    EXPECT_FALSE(w->save_as_command());
    const std::string message = last_message();
    // The message is "Problem in saving", the path, ": ", a reason, then "The data is not saved."
    // on the next line. The length check rules out an empty reason.
    EXPECT_EQ(message.rfind("Problem in saving " + bad + ": ", 0), 0u) << message;
    EXPECT_GT(message.size(), ("Problem in saving " + bad + ": \r\nThe data is not saved.").size());
    // A failed Save As keeps the previous name, a.mem, and keeps the mark.
    EXPECT_EQ(w->file_name(), file("a.mem"));
    EXPECT_EQ(table_modified, 1);

    // Save to an open file that can no longer be written.
    w->set_file_name(bad);
    // A failed Save keeps the name it was given, so a later Save tries the same path again.
    EXPECT_FALSE(w->save_command());
    EXPECT_EQ(w->file_name(), bad);
    EXPECT_EQ(table_modified, 1);
}

// Paths are the file system's UTF-8, not the files' code page.
TEST_F(MainWindowFilesTest, APathWithAccentsReadsAsItIs) {
    start();
    const std::string path = file("F\u00fcnk.mem");
    save_file("F\u00fcnk", "146.52");
    EXPECT_EQ(w->file_name(), path);
    EXPECT_EQ(w->windowTitle().toStdString(), std::string(kAppTitle) + " - [ " + path + " ]");

    const std::string bad = file("gone/F\u00fcnk.mem");
    dialog_script::answer_text(bad);
    EXPECT_FALSE(w->save_as_command());
    // The message is held as CP1252 bytes, so it is decoded before it is compared with the UTF-8
    // path.
    EXPECT_TRUE(from_cp1252(last_message()).startsWith("Problem in saving " + QString::fromStdString(bad) + ": "))
        << last_message();
}

TEST_F(MainWindowFilesTest, LastFileWithACommaReopens) {
    start();
    // Commas in both the folder and the file name must survive the trip through lastfile.ini.
    QDir().mkpath(QString::fromStdString(file("a, b")));
    save_file("a, b/c,d.mem", "162.55");
    write("lastfile.ini", file("a, b/c,d.mem") + "\r\n");
    // The old window is destroyed before the tables are reset and a new one is built.
    w.reset();
    reset_tables();
    app_title = kAppTitle;
    w = std::make_unique<main_window>();
    write("setup.ini", "[setup]\r\noption4=1\r\nloadlast=1\r\n");
    ASSERT_TRUE(w->start_up());
    // The reopen happens after start_up returns, so the test waits up to three seconds for the
    // channel.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g().text_matrix(1, 1) == "0162.5500"; }, 3000));
    EXPECT_EQ(w->file_name(), file("a, b/c,d.mem"));
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(MainWindowFilesTest, MissingLastFileStopsReopening) {
    write("lastfile.ini", file("gone.mem") + "\r\n");
    // lastfile.ini names a file that does not exist, so the reopen fails with an error message.
    start("option4=1\r\nloadlast=1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog_script::messages().empty(); }, 3000));
    EXPECT_EQ(last_message().rfind("Not a valid file! Line: ", 0), 0u);
    EXPECT_NE(last_message().find("Error: 53"), std::string::npos);
    // The failed reopen turns loadlast off, and the exit writes loadlast=0 to setup.ini, so later
    // starts stop trying.
    EXPECT_EQ(setup_settings.loadlast, 0);
    EXPECT_EQ(w->file_name(), "Untitled");
    ASSERT_TRUE(w->close());
    EXPECT_NE(read("setup.ini").find("loadlast=0"), std::string::npos);
}

// A damaged last file is told at start-up, and nothing writes over it: the
// name becomes "Untitled", so Save asks for one, and the last file stays.
TEST_F(MainWindowFilesTest, ADamagedLastFileIsToldAndNeverWrittenOver) {
    mem_table[kColFreq][1][0] = "0146.5200";
    ASSERT_TRUE(save_memfile(file("radio.mem")));
    const std::string damaged = with_damaged_line(read("radio.mem"), 5, item_too_few);
    write("radio.mem", damaged);
    write("lastfile.ini", file("radio.mem") + "\r\n");
    reset_tables();

    start("option4=1\r\nloadlast=1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog_script::messages().empty(); }, 3000));
    // The message gives the line number and error code, followed by the damaged line on its own
    // line.
    EXPECT_EQ(last_message(), "Not a valid file! Line: 0 / 5 /  Error: 59\r\n" + damaged_line_named(5));
    EXPECT_EQ(w->file_name(), "Untitled");
    // Lines read before the damaged one stay loaded.
    EXPECT_EQ(g().text_matrix(1, 1), "0146.5200");  // the lines before the damaged one

    const auto shown = dialog_script::shown().size();
    dialog_script::answer_text("");
    // The name is "Untitled", so Save opens the file dialog instead of writing over radio.mem.
    EXPECT_FALSE(w->save_command());
    ASSERT_EQ(dialog_script::shown().size(), shown + 1);
    EXPECT_EQ(dialog_script::shown().back().kind, "file");
    ASSERT_TRUE(w->close());
    EXPECT_EQ(read("radio.mem"), damaged);
    // The exit leaves both the damaged file and lastfile.ini as they were.
    EXPECT_EQ(read("lastfile.ini"), file("radio.mem") + "\r\n");
}

TEST_F(MainWindowFilesTest, BackupEveryDelayWithoutClearingTheMark) {
    start("option4=1\r\nbackupdelay=2");
    auto* timer3 = w->findChild<QTimer*>("Timer3");
    ASSERT_TRUE(timer3);
    EXPECT_TRUE(timer3->isActive());
    // The timer ticks every minute and repeats, so the delay is counted in ticks.
    EXPECT_EQ(timer3->interval(), 60000);
    EXPECT_FALSE(timer3->isSingleShot());

    edit();
    const QDateTime t1(QDate(2026, 12, 13), QTime(7, 15, 34));
    const QDateTime t2 = t1.addSecs(60);
    // With backupdelay=2, the first tick writes nothing and the tick one minute later writes a
    // file named after that tick's time.
    w->backup_tick(t1);
    EXPECT_FALSE(file_exists(backup_file("12-13-2026_07_15_34 membackup.mem")));
    w->backup_tick(t2);
    // The name is month-day-year, then hour, minute and second joined by underscores, then "
    // membackup.mem".
    const std::string name = "12-13-2026_07_16_34 membackup.mem";
    ASSERT_TRUE(file_exists(backup_file(name)));
    EXPECT_NE(read_file_bytes(backup_file(name))->find("1,\"0146.5200\",\"Simplex\""), std::string::npos);
    EXPECT_EQ(table_modified, 1);  // a backup is no save

    // Paused while the read/send window or the panel is open.
    scanlink_open = 1;
    w->backup_tick(t1.addSecs(120));
    w->backup_tick(t1.addSecs(180));
    scanlink_open = 0;
    vc_running = 1;
    w->backup_tick(t1.addSecs(240));
    vc_running = 0;
    // All four ticks are skipped while scanlink_open or vc_running is 1, so the folder still holds
    // only the one backup.
    EXPECT_EQ(QDir(QString::fromStdString(join_path(backdir, "backup"))).entryList(QDir::Files).size(), 1);

    // The timer itself writes one.
    setup_settings.backupdelay = 1;
    // With a delay of 1, a single timeout writes a backup; starting the timer at 1 ms makes it
    // fire within the wait.
    timer3->start(1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QDir(QString::fromStdString(join_path(backdir, "backup"))).entryList(QDir::Files).size() == 2; },
        3000));
}

// The dialogs write mem_table while the grid still shows the bank as it was
// before; a backup written while one is open must not store that old grid.
TEST_F(MainWindowFilesTest, ABackupWhileADialogIsOpenKeepsWhatItApplied) {
    start("option4=1\r\nbackupdelay=1");
    const struct {
        const char* command;
        std::function<void(QDialog&)> apply;
        int row;
        int col;
        const char* applied;  // in bank 1, as saved
    } cases[] = {
        {"tabeasy",
         [](QDialog& d) {
             // Frequency is picked and Command5 applied, which writes 0400.9900 into row 100 of
             // the first bank.
             child<QAbstractButton>(d, "ef_1")->click();  // Frequency
             child<QPushButton>(d, "Command5")->click();
         },
         100, kColFreq, "0400.9900"},
        {"swapbanks",
         [](QDialog& d) {
             // The chosen entry loads bank 2, saves it into bank 1 and copies, so bank 1 gets the
             // tag Marina.
             choose(child<QComboBox>(d, "Combo1_0"), 1);  // Load Bank 2, Save Bank 1, Copy
             child<QPushButton>(d, "Command1")->click();
         },
         1, kColTag, "Marina"},
        {"menu_repl",
         [](QDialog& d) {
             child<QLineEdit>(d, "Text1")->setText("North");
             child<QLineEdit>(d, "Text2")->setText("South");
             child<QPushButton>(d, "Command1")->click();
         },
         3, kColTag, "South Gate"},
    };
    QDateTime at(QDate(2026, 12, 13), QTime(7, 15, 34));
    for (const auto& c : cases) {
        // Each case starts from a cleared table. Bank index 1 of mem_table, the second bank, is
        // filled directly so the swap has a tag to copy.
        w->new_command();
        mem_table[kColFreq][1][1] = "0446.0000";
        mem_table[kColTag][1][1] = "Marina";
        // Row 3 is set in the grid only; the replace dialog must turn its tag North Gate into
        // South Gate.
        g().set_text_matrix(3, 1, "145.5");
        g().set_text_matrix(3, 2, "North Gate");
        // Each case moves one minute on, so each backup gets its own file name.
        at = at.addSecs(60);
        // The callback runs while the dialog is open. It applies the change, takes the backup and
        // then rejects the dialog.
        when_shown<QDialog>([&](QDialog& d) {
            c.apply(d);
            w->backup_tick(at);  // one is due every minute
            d.reject();
        });
        action(c.command)->trigger();
        ASSERT_TRUE(file_exists(backup_file(backup_file_name(at)))) << c.command;
        EXPECT_NE(read_file_bytes(backup_file(backup_file_name(at)))->find(c.applied), std::string::npos)
            << c.command;
        dialog_script::answer_text(file("saved.mem"));
        ASSERT_TRUE(w->save_command());
        // After saving, the first bank in mem_table holds the applied value, and so does the saved
        // file.
        EXPECT_EQ(mem_table[c.col][c.row][0], c.applied) << c.command;
        EXPECT_NE(read("saved.mem").find(c.applied), std::string::npos) << c.command;
    }
}

// The web-service and advanced imports write mem_table and leave the grid to
// the redraw timer; what stores the grid before it fires keeps what they wrote.
TEST_F(MainWindowFilesTest, AStoreBeforeAWaitingRedrawKeepsWhatWasWritten) {
    start("option4=1\r\nbackupdelay=1");
    g().set_text_matrix(1, 1, "146.52");
    const QDateTime at(QDate(2026, 12, 13), QTime(7, 15, 34));
    for (const auto& store : std::vector<std::function<void()>>{
             [&] { w->backup_tick(at); },
             [&] { action("bk0_1")->trigger(); },
         }) {
        // Bank 1 is shown and stored, and then row 2 is written straight into mem_table with a
        // redraw waiting.
        action("bk0_0")->trigger();
        store_main_bank();
        mem_table[kColFreq][2][0] = "0462.5625";
        start_main_redraw_timer();
        store();
        // Row 1 still holds the grid's value and row 2 what was written, so the store did not let
        // the old grid overwrite row 2.
        EXPECT_EQ(mem_table[kColFreq][1][0], "0146.5200");
        EXPECT_EQ(mem_table[kColFreq][2][0], "0462.5625");
        // Row 2 is emptied and the grid redrawn so the next store starts from the same state.
        mem_table[kColFreq][2][0] = "";
        w->redraw_bank();
    }
    // The backup file from the first store holds the value written before the redraw.
    EXPECT_NE(read_file_bytes(backup_file(backup_file_name(at)))->find("0462.5625"), std::string::npos);
}

TEST_F(MainWindowFilesTest, AFailingBackupIsToldOnceInTheStatusBar) {
    start("option4=1\r\nbackupdelay=1");
    // A file named "blocker" takes the place of the backup folder, so every backup write under it
    // fails.
    write("blocker", "a file where the backup folder should be\r\n");
    backdir = file("blocker");
    const QDateTime t(QDate(2026, 1, 2), QTime(3, 4, 5));
    auto* bar = w->findChild<QStatusBar*>("StatusBar1");
    w->backup_tick(t);
    const std::string told = bar->currentMessage().toStdString();
    // The failure is shown in the status bar with the full backup path, not as a message box.
    EXPECT_EQ(told.rfind("Automatic backup failed: " + file("blocker/backup/01-02-2026_03_04_05 membackup.mem"), 0),
              0u)
        << told;
    bar->clearMessage();
    // A second failure in a row shows nothing, and no message box appears either.
    w->backup_tick(t);
    EXPECT_EQ(bar->currentMessage(), "");
    EXPECT_TRUE(dialog_script::messages().empty());

    // Once backups work again, the next failure is told again.
    backdir = app_path;
    // A backup that works clears the failed state without showing anything, so the next failure is
    // shown again.
    w->backup_tick(t);
    EXPECT_EQ(bar->currentMessage(), "");
    backdir = file("blocker");
    w->backup_tick(t);
    EXPECT_NE(bar->currentMessage(), "");
}
