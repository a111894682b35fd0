// The imports reached from the main window: the older JORVEL files through
// "Open JORVEL mem file", the bank import from another memory file, the
// Advanced Data Import and the catcher's help window.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "import/advanced/advanced_import_dialog.h"
#include "import/advanced/catcher_help_window.h"
#include "import/memimport/bank_import_dialog.h"
#include "main_window_fixture.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Adds helpers for driving modal windows that `trigger()` blocks in, for finding named children,
// for reading tab captions and for typing a channel into the grid.
class MainWindowImportsTest : public MainWindowFixture {
protected:
    // Runs act on the modal window of type T as soon as it shows.
    template <typename T>
    void when_modal(std::function<void(T*)> act) {
        // The timer is a child of the main window, so it is deleted with it. It polls because
        // `trigger()` does not return while the modal window is up, and ticks only run inside that
        // window's event loop.
        auto* poll = new QTimer(w.get());
        // The lambda holds `poll` and `act` by value, so it still works after `when_modal` has
        // returned and the caller's frame is gone.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
                // Stopping before `act` makes the action run once, even if the window is still the
                // active modal widget on the next tick.
                poll->stop();
                act(window);
            }
        });
        // This is started before the action is triggered. The first tick comes once an event loop
        // spins, which is normally the modal window's own loop.
        poll->start(10);
    }
    // `T` defaults to `QPushButton`, so `child(window, "Command3")` finds a button. It returns
    // null when no child of that type has the name.
    template <typename T = QPushButton>
    static T* child(QWidget* window, const char* name) {
        return window->findChild<T*>(name);
    }
    // `b` is a tab index on the tab bar named "tabbed1", so `kDummyBank` gives the Dummy tab's
    // caption.
    std::string tab(int b) const { return w->findChild<QTabBar*>("tabbed1")->tabText(b).toStdString(); }
    // A channel typed into the grid and not yet stored.
    void type_channel(int row, const char* freq) {
        // Column 1 holds the frequency, as the checks on `text_matrix(row, 1)` below read it.
        g().set_text_matrix(row, 1, freq);
        // The flag is set by hand so the commands see an unsaved edit, as they would after typing.
        // The "Save data?" question depends on it.
        table_modified = 1;
    }
};

// `option9=1` is added to the setup. The shown boxes are expected to be the "Save data?" question
// (titled Warning, answered No) and the file dialog (answered with the fixture path).
TEST_F(MainWindowImportsTest, JorvelFileReplacesTheMemory) {
    start("option4=1\r\noption9=1");
    // Recorded before the load, to check that loading keeps the Dummy tab's caption.
    const std::string dummy_tab = tab(kDummyBank);
    type_channel(1, "146.52");
    dialog_script::answer_msg(msg_result::No);  // "Save data?"
    const std::string path = fixture_path("jorvel_v105.mem");
    dialog_script::answer_text(path);
    action("open_780file")->trigger();

    ASSERT_EQ(dialog_script::shown().size(), 2u);
    EXPECT_EQ(dialog_script::shown()[0].title, "Warning");
    EXPECT_TRUE(dialog_script::messages().size() == 1);
    EXPECT_EQ(w->file_name(), path);
    EXPECT_NE(w->windowTitle().toStdString().find(path), std::string::npos);
    EXPECT_EQ(tab(0), "1: Police");
    EXPECT_EQ(tab(1), "2: Fire, Rescue");
    EXPECT_EQ(tab(kDummyBank), dummy_tab);  // as after a memory file of this program
    // Frequencies are stored with four integer digits and four decimals, so 145.2 reads back as
    // "0145.2000".
    EXPECT_EQ(g().text_matrix(1, 1), "0145.2000");
    EXPECT_EQ(g().text_matrix(1, 2), "Fire, North");
    EXPECT_EQ(g().text_matrix(51, 1), "");
    EXPECT_EQ(trunk_type[4], "4");
    EXPECT_EQ(table_modified, 1);  // nothing of it is saved in this program's own format
    // The loaded tags are also offered in the tag combo box named "textcombo".
    EXPECT_NE(w->findChild<QComboBox*>("textcombo")->findText("Fire, North"), -1);
}

// A file refused for its header costs nothing: not the grid's unsaved edit,
// not the file name, not the tags.
TEST_F(MainWindowImportsTest, RefusedJorvelFileLeavesTheWindowAsItWas) {
    start();
    w->set_file_name("/tmp/mine.mem");
    bank_tags[0] = "Mine";
    w->show_bank_tags();
    // Row 60 is used so the check can tell the grid was not redrawn by a partial load.
    type_channel(60, "146.52");
    // This answers "Save data?", which is asked before the file dialog because of the unsaved
    // edit.
    dialog_script::answer_msg(msg_result::No);
    dialog_script::answer_text(fixture_path("memfile_v102.mem"));
    action("open_780file")->trigger();

    // The fixture is a memory file of this program, so its header is refused with this message and
    // nothing further is read.
    EXPECT_EQ(dialog_script::messages().back(),
              "This is not an JORVEL file! For TOLVEN mem files select FILE _ OPEN");
    EXPECT_EQ(w->file_name(), "/tmp/mine.mem");
    EXPECT_EQ(g().text_matrix(60, 1), "146.52");
    EXPECT_EQ(tab(0), "1: Mine");
    // The flag stays 1 because the typed channel is still unsaved.
    EXPECT_EQ(table_modified, 1);
}

// A file that breaks off partway is read up to the break, and the window is left with what was
// read.
TEST_F(MainWindowImportsTest, JorvelFileCutShortShowsWhatWasRead) {
    start();
    w->set_file_name("/tmp/mine.mem");
    const std::string full = read_file_bytes(fixture_path("jorvel_v103.mem")).value();
    // Keeps the fixture's bytes only up to the first "TD5", so reading stops there.
    write("short.mem", full.substr(0, full.find("TD5")));
    dialog_script::answer_text(file("short.mem"));
    action("open_780file")->trigger();

    // The whole message text is compared, including the position it reports.
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Not a valid file! Line: 0 / 5 / 5 Error: 62"});
    // Unlike a refused header, a file that fails partway has already changed the window: the old
    // name is dropped for "Untitled".
    EXPECT_EQ(w->file_name(), "Untitled");
    EXPECT_EQ(g().text_matrix(1, 1), "0145.2000");
    EXPECT_EQ(tab(0), "1: Police");
    EXPECT_EQ(table_modified, 1);
}

// A file without the .mem extension is ignored, even though its content is a JORVEL file, and an
// empty answer cancels.
TEST_F(MainWindowImportsTest, JorvelCommandReadsOnlyMemFiles) {
    start();
    g().set_text_matrix(1, 1, "146.52");
    write("jorvel.txt", read_file_bytes(fixture_path("jorvel_v100.mem")).value());
    dialog_script::answer_text(file("jorvel.txt"));
    action("open_780file")->trigger();
    dialog_script::answer_text("");
    action("open_780file")->trigger();

    // Only the two file dialogs were shown: no message, and no "Save data?", because no unsaved
    // edit was flagged.
    EXPECT_EQ(dialog_script::shown().size(), 2u);  // the two file dialogs
    EXPECT_EQ(dialog_script::shown()[0].text, "Open");
    // The grid edit made before either attempt is still there, so neither attempt read a file.
    EXPECT_EQ(g().text_matrix(1, 1), "146.52");
    EXPECT_EQ(w->file_name(), "Untitled");
}

// The bank import copies into the bank on show. The undo snapshot is taken before the import
// window opens, and the grid is redrawn after it.
TEST_F(MainWindowImportsTest, BankImportCopiesIntoTheShownBankBetweenSnapshotAndRedraw) {
    start();
    type_channel(1, "146.52");
    // The flag is cleared so the test can tell whether the import itself sets it.
    table_modified = 0;
    dialog_script::answer_text(fixture_path("memfile_v102.mem"));
    // Selects the radio buttons Option3D1_2 and Option3D2_0, then presses Command3.
    when_modal<bank_import_dialog>([](bank_import_dialog* window) {
        child<QRadioButton>(window, "Option3D1_2")->click();
        child<QRadioButton>(window, "Option3D2_0")->click();
        child(window, "Command3")->click();
    });
    action("imp_ic2")->trigger();

    // The shown bank holds the typed channel, so the window asks before overriding it. With no
    // answer scripted, the question gets its default.
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Bank is not empty!\nDo you want to override the data in this bank?"});
    // The frequency has been reformatted even though nothing was copied.
    EXPECT_EQ(g().text_matrix(1, 1), "0146.5200");  // No: the question's default answer here
    EXPECT_EQ(table_modified, 0);  // nothing was copied

    // The second round answers the same question with Yes.
    dialog_script::answer_msg(msg_result::Yes);
    dialog_script::answer_text(fixture_path("memfile_v102.mem"));
    when_modal<bank_import_dialog>([](bank_import_dialog* window) {
        child<QRadioButton>(window, "Option3D1_2")->click();
        child<QRadioButton>(window, "Option3D2_0")->click();
        child(window, "Command3")->click();
    });
    action("imp_ic2")->trigger();
    // The whole shown bank was replaced: row 55 came from the file, and row 1, which the file
    // leaves empty, was cleared.
    EXPECT_EQ(g().text_matrix(55, 1), "0460.1250");
    EXPECT_EQ(g().text_matrix(1, 1), "");
    EXPECT_EQ(table_modified, 1);

    // The snapshot was taken before the window: Undo brings the bank back.
    action("tabundo")->trigger();
    // Undo restores the typed channel and empties row 55 again, so the snapshot held the grid edit
    // as well.
    EXPECT_EQ(g().text_matrix(1, 1), "0146.5200");
    EXPECT_EQ(g().text_matrix(55, 1), "");
}

// No file answer is scripted, so the file dialog gives back nothing. It is the only box shown, and
// no import window opens.
TEST_F(MainWindowImportsTest, BankImportWithoutFileChangesNothing) {
    start();
    action("imp_ic2")->trigger();
    EXPECT_EQ(table_modified, 0);
    EXPECT_EQ(dialog_script::shown().size(), 1u);
}

// "Save data?" at exit would then ask about nothing.
TEST_F(MainWindowImportsTest, BankImportThatCopiedNothingLeavesTheTableUnmodified) {
    // One round per file: a file with a foreign header, then a valid memory file whose import
    // window is cancelled.
    start();
    // Two bytes of CRLF after text that is not a memory file header.
    write("foreign.mem", "SOME OTHER FILE\r\n");
    for (const std::string& path : {file("foreign.mem"), fixture_path("memfile_v102.mem")}) {
        dialog_script::answer_text(path);
        when_modal<bank_import_dialog>([](bank_import_dialog* window) {
            child<QRadioButton>(window, "Option3D2_3")->click();
            child(window, "Command4")->click();  // Cancel before any Apply
        });
        action("imp_ic2")->trigger();
        EXPECT_EQ(table_modified, 0) << path;
        // Row 55 of bank index 3 stays empty, since no copy happened.
        EXPECT_EQ(mem_table[kColFreq][55][3], "") << path;
    }
    // Only the foreign file produces a message; cancelling the valid one shows none.
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"File is not compatible."});
}

// The grid's unsaved edit of the bank on show survives the export into the
// same bank, which the main window then redraws.
TEST_F(MainWindowImportsTest, AdvancedImportExportsIntoTheShownBank) {
    // An Advanced Data Import exports the clipboard text into the bank on show, starting at the
    // row typed into Text2.
    start();
    type_channel(1, "146.52");
    table_modified = 0;
    // The clipboard holds two lines, each a tag followed by a frequency.
    QApplication::clipboard()->setText("Fire 154.4300\nPolice 155.1000\n");
    when_modal<advanced_import_dialog>([](advanced_import_dialog* window) {
        child(window, "Command8")->click();
        child(window, "command5")->click();
        child<QLineEdit>(window, "Text2")->setText("10");
        child(window, "Command2")->click();
        child(window, "Command3")->click();
    });
    // Each clipboard line becomes one channel, from row 10 on: rows 10 and 11 below.
    action("imp_csv")->trigger();

    // The table is written as soon as the dialog closes, with the frequency as the clipboard gave
    // it.
    EXPECT_EQ(mem_table[kColFreq][10][0], "154.4300");
    EXPECT_EQ(table_modified, 1);
    // The grid redraw comes later than the table write, so the test waits up to 2000 ms for the
    // formatted value.
    EXPECT_TRUE(QTest::qWaitFor([this] { return g().text_matrix(10, 1) == "0154.4300"; }, 2000));
    EXPECT_EQ(g().text_matrix(11, 1), "0155.1000");
    // The typed channel in row 1 survives, since the export only touched rows 10 and 11.
    EXPECT_EQ(g().text_matrix(1, 1), "0146.5200");
}

// Toolbar2_3 opens the import window as a modal. The catcher help window opens beside the main
// window, and Toolbar2_4 reuses it.
TEST_F(MainWindowImportsTest, ToolbarOpensTheImportWindowAndTheCatcher) {
    start();
    bool shown = false;
    when_modal<advanced_import_dialog>([&shown](advanced_import_dialog* window) {
        shown = true;
        // Closing the window ends its modal loop so `trigger()` returns.
        window->close();
    });
    action("Toolbar2_3")->trigger();
    EXPECT_TRUE(shown);

    action("catch")->trigger();
    // The help window is a child of the main window, so `findChild` finds it without a handle.
    auto* help = w->findChild<catcher_help_window*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    action("Toolbar2_4")->trigger();
    // Triggering Toolbar2_4 while the help window is open creates no second one.
    EXPECT_EQ(w->findChildren<catcher_help_window*>().size(), 1);
}
}  // namespace
