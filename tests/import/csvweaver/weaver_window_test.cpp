// The CSV Weaver window: open and save through its menus, the line limit,
// the remembered geometry, the grid's mouse commands and the clipboard import.
#include "core/dialogs.h"
#include "core/registry.h"
#include "core/text_file.h"
#include "core/twips.h"
#include "import/csvweaver/weaver_view.h"
#include "import/csvweaver/weaver_window.h"
#include "support/program_folder_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Each test gets a new weaver_window in the program folder. child finds a widget by object name
// and fails the test when none is found.
class WeaverWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        w = std::make_unique<weaver_window>();
    }
    template <typename T>
    T* child(const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Writes the file, queues its path as the file dialog's answer, then triggers Open, so the
    // window reads it as if a user had chosen it.
    void open(const std::string& name, const std::string& bytes) {
        write(name, bytes);
        dialog_script::answer_text(file(name));
        child<QAction>("mnu_open")->trigger();
    }
    // Reads one of the window's settings as text from the LocalMachine root under kSettingsKey.
    std::string reg(const char* name) { return reg_read_value(registry_root::LocalMachine, kSettingsKey, name); }
    // Centre of a data cell in the grid's viewport.
    QPoint cell_point(int row, int col) { return w->view().cell_rect(row, col).center(); }

    std::unique_ptr<weaver_window> w;
};

TEST_F(WeaverWindowTest, OpenThenSaveAsWritesTheExactLines) {
    // Of six lines, the five with commas become rows 1-5 and the blank line none. Nine empty rows
    // follow, 15 rows in all with heading row 0.
    open("mixed.csv",
         "Frequency,Name,Mode,Tone\r\n146.5200,Calling,fm,TSQL 100.0\r\n\r\n147.0000,\"Club, North\",am,OFF\n"
         "155.3400,Fire Dispatch,FM,ON\r\n460.1250,Police\twest,NFM,CSQ");
    const weaver_grid& g = w->grid();
    EXPECT_EQ(g.rows(), 15);
    // Row 0 takes headings from the file's first line: "Frequency (MHz)" for Frequency, "Subtone"
    // for Tone, and nothing for Name.
    EXPECT_EQ(g.cell(0, 1), "Frequency (MHz)");
    EXPECT_EQ(g.cell(0, 2), "");
    EXPECT_EQ(g.cell(0, 3), "Mode");
    EXPECT_EQ(g.cell(0, 4), "Subtone");

    dialog_script::answer_text(file("out"));
    child<QAction>("mnu_saveas")->trigger();
    // The file's first line is saved as data row 1. Mode and on/off words take the program's case,
    // the tab is dropped, and each row has ten cells: its number and nine more.
    std::string expected =
        "TrunkNetgleaner,data,Zarvo,Vandrelund\r\n"
        "1,Frequency,Name,Mode,Tone,,,,,,\r\n"
        "2,146.5200,Calling,FM,TSQL 100.0,,,,,,\r\n"
        "3,147.0000,\"Club, North\",AM,Off,,,,,,\r\n"  // the quoted cell kept whole
        "4,155.3400,Fire Dispatch,FM,On,,,,,,\r\n"
        "5,460.1250,Policewest,NFM,CSQ,,,,,,\r\n";
    for (int r = 6; r <= 14; ++r) expected += std::to_string(r) + ",,,,,,,,,,\r\n";
    EXPECT_EQ(read("out.csv"), expected);
    // The open and the save show no message.
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(WeaverWindowTest, TheTickedRulesChooseTheRows) {
    // With this box ticked, the file's first line is dropped and only the two frequency lines
    // become rows, 12 in all.
    child<QCheckBox>("Check1_2")->setChecked(true);
    open("list.csv", "Frequency,Name,Mode\r\n146.5200,Calling,FM\r\n147.0000,Club,FM\r\n");
    EXPECT_EQ(w->grid().rows(), 12);
    EXPECT_EQ(w->grid().cell(1, 1), "146.5200");
    EXPECT_EQ(w->grid().cell(0, 1), "");  // no key word left in the first column
    EXPECT_EQ(w->grid().cell(0, 3), "Mode");
}

TEST_F(WeaverWindowTest, AFileOverTheLineLimitIsCutWithAMessage) {
    std::string bytes;
    // The file has 14,600 lines. Reading stops at the line that passes the limit, so 14,501 rows
    // hold data, plus heading row 0 and nine empty rows.
    for (int i = 1; i <= 14600; ++i) bytes += std::to_string(i) + ",x\r\n";
    open("big.csv", bytes);
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"File too large, quiting import."});
    EXPECT_EQ(w->grid().rows(), 14501 + 10);
    EXPECT_EQ(w->grid().cell(14501, 1), "14501");
}

TEST_F(WeaverWindowTest, AFileThatCannotBeReadLeavesAnEmptyGridOfTenColumns) {
    // A twelve-field file widens the grid first. The ten columns after the failed open therefore
    // come from the reset, not from the start.
    open("list.csv", "1,2,3,4,5,6,7,8,9,10,11,12\r\n");
    dialog_script::answer_text(file("missing.csv"));
    child<QAction>("mnu_open")->trigger();
    EXPECT_EQ(w->grid().cols(), 10);
    EXPECT_EQ(w->grid().cell(1, 1), "");
    EXPECT_EQ(w->grid().cell(5, 0), "5");
}

TEST_F(WeaverWindowTest, SaveAsAsksBeforeTheAddedExtensionReplacesAFile) {
    // The folder has a dot in its name, so only the file's own part decides whether .csv is added.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file("radio.d"))));
    write("radio.d/list.csv", "old");
    dialog_script::answer_text(file("radio.d/list"));
    // No to the overwrite question leaves the old file as it was.
    dialog_script::answer_msg(msg_result::No);
    child<QAction>("mnu_saveas")->trigger();
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_NE(dialog_script::messages()[0].find("list.csv already exists."), std::string::npos);
    EXPECT_EQ(read("radio.d/list.csv"), "old");

    dialog_script::answer_text(file("radio.d/list"));
    // Yes replaces the old file with the saved grid.
    dialog_script::answer_msg(msg_result::Yes);
    child<QAction>("mnu_saveas")->trigger();
    EXPECT_EQ(read("radio.d/list.csv").rfind("TrunkNetgleaner,data,Zarvo,Vandrelund\r\n1,", 0), 0u);
}

TEST_F(WeaverWindowTest, AFailedSaveSaysSo) {
    // A path inside a folder that does not exist makes the save fail.
    dialog_script::answer_text(file("no such folder/list.csv"));
    child<QAction>("mnu_saveas")->trigger();
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(dialog_script::messages()[0].rfind("Problem in saving ", 0), 0u);
}

namespace {
// Files of this process may grow to `bytes` and no further while it lives,
// the way a full disk stops a save part-way.
class file_size_limit {
public:
    // Saves the old limit and ignores SIGXFSZ, so a write past the limit fails with EFBIG instead
    // of ending the process. It then lowers the soft limit and keeps the hard one.
    explicit file_size_limit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    // Restores the old limit and signal handler when the scope ends, so later writes are not held
    // back.
    ~file_size_limit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};
}  // namespace

TEST_F(WeaverWindowTest, ASaveCutShortPartWaySaysSoAndKeepsTheOldFile) {
    std::string bytes;
    // The 150th line holds 3999 commas and a word, so every one of the 300 rows is saved 4,000
    // cells wide.
    for (int i = 1; i <= 300; ++i) bytes += i == 150 ? std::string(3999, ',') + "last\r\n" : "a,\r\n";
    open("wide.csv", bytes);  // 300 rows of 4,000 commas: some 1.2 MB to write
    write("list.csv", "old\r\n");
    dialog_script::answer_text(file("list.csv"));
    {
        // The limit lasts only while the save runs; the block ends it before the checks read any
        // files.
        const file_size_limit limit(200000);
        child<QAction>("mnu_saveas")->trigger();
    }
    // The message names the file and the system's text for EFBIG.
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Problem in saving " + file("list.csv") + ": " + std::strerror(EFBIG) +
                                       "\r\nThe data is not saved."});
    // The old file is untouched and nothing else is left beside it. The busy cursor is gone too.
    EXPECT_EQ(read("list.csv"), "old\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"list.csv", "wide.csv"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Saves cut short by a kill left their temporaries beside the file; the next
// save of the file removes those and touches nothing else.
TEST_F(WeaverWindowTest, SavingRemovesWhatCutSavesOfTheSameFileLeft) {
    // These names only look alike: another extension, a suffix one character short, or another
    // file's temporary.
    const char* const others[] = {"list.csv.backup", "list.csv.old123", "list.csv.tolvenpro-save-Ab12C",
                                  "other.csv.tolvenpro-save-Ab12Cd"};
    // Two temporaries of list.csv with six-character suffixes, as a cut save leaves them.
    for (const char* name : {"list.csv.tolvenpro-save-Ab12Cd", "list.csv.tolvenpro-save-0zZ9yY"}) write(name, "half");
    for (const char* name : others) write(name, "user's");
    dialog_script::answer_text(file("list.csv"));
    child<QAction>("mnu_saveas")->trigger();
    EXPECT_EQ(read("list.csv").rfind("TrunkNetgleaner,data,Zarvo,Vandrelund\r\n1,", 0), 0u);
    std::vector<std::string> expected(std::begin(others), std::end(others));
    // files() lists the names in order, with list.csv first.
    expected.insert(expected.begin(), "list.csv");
    EXPECT_EQ(files(), expected);
    for (const char* name : others) EXPECT_EQ(read(name), "user's") << name;
}

TEST_F(WeaverWindowTest, GeometryFromTheRegistryAndBackAtClose) {
    const QRect first = w->geometry();
    EXPECT_EQ(w->pos(), QPoint(7, 7));  // 100 twips at 96 dpi
    // 11640 by 8100 twips at 15 twips a pixel.
    EXPECT_EQ(first.size(), QSize(776, 540));
    w->close();
    // Close writes the geometry back in twips, each value followed by x.
    EXPECT_EQ(reg("csvleft"), "100x");
    EXPECT_EQ(reg("csvtop"), "100x");
    EXPECT_EQ(reg("csvwidth"), "11640x");
    EXPECT_EQ(reg("csvheight"), "8100x");

    // The stored top and height are taken as they are: 1500 and 9000 twips give 100 and 600
    // pixels. The width of 900 gives way to the designed width, and the negative left to a centred
    // one.
    regdata_write("csvleft", "-50x");
    regdata_write("csvwidth", "900x");
    regdata_write("csvtop", "1500x");
    regdata_write("csvheight", "9000x");
    weaver_window again;
    EXPECT_EQ(again.width(), 1076);  // the designed 16140 twips
    EXPECT_EQ(again.height(), 600);
    EXPECT_EQ(again.y(), 100);
    // The screen width in twips at 15 per pixel; the left edge is half of what remains beside the
    // designed width.
    const int screen_twips = again.screen()->geometry().width() * 15;
    EXPECT_EQ(again.x(), twips_to_px((screen_twips - 16140) / 2, 96));  // centred
    // After a move to 150, 30 pixels, close stores 2250 and 450 twips.
    again.move(150, 30);
    again.close();
    EXPECT_EQ(reg("csvleft"), "2250x");
    EXPECT_EQ(reg("csvtop"), "450x");
    EXPECT_EQ(reg("csvwidth"), "16140x");
}

TEST_F(WeaverWindowTest, DoubleClickOnAHeadingSortsUpThenDown) {
    // Three rows hold 10, 9 and 100 in column 2.
    open("list.csv", "x,10\r\nx,9\r\nx,100\r\n");
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QHeaderView* heading = w->view().horizontalHeader();
    // Header section 1 shows grid column 2.
    const QPoint at(heading->sectionViewportPosition(1) + 5, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
    // A click on the heading selects that column from row 1 down to 12, the last row.
    EXPECT_EQ(w->status_text(2), "Selection: 12 Rows x 1 Cols");
    EXPECT_EQ(w->status_text(6), "ColSel:2");
    // A double click sorts ascending by number: 9, 10, 100, with the empty cells after them.
    QTest::mouseDClick(heading->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(w->grid().cell(1, 2), "9");
    EXPECT_EQ(w->grid().cell(3, 2), "100");
    EXPECT_EQ(w->grid().cell(4, 2), "");
    // A second double click sorts descending, while the row numbers stay in order.
    QTest::mouseDClick(heading->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(w->grid().cell(1, 2), "100");
    EXPECT_EQ(w->grid().cell(3, 2), "9");
    EXPECT_EQ(w->grid().cell(1, 0), "1");
}

TEST_F(WeaverWindowTest, CellEditorWritesOnEnterAndOnLeavingTheCell) {
    open("list.csv", "a,b\r\nc,d\r\n");
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QWidget* cells = w->view().viewport();
    auto* editor = child<QLineEdit>("Text7");
    auto double_click = [&](int row, int col) {
        // A click makes the cell current, then a double click opens the editor over it.
        QTest::mouseClick(cells, Qt::LeftButton, {}, cell_point(row, col));
        QTest::mouseDClick(cells, Qt::LeftButton, {}, cell_point(row, col));
    };
    double_click(1, 2);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "b");
    // The editor lies exactly over the cell.
    EXPECT_EQ(editor->geometry(), w->view().cell_rect(1, 2));
    editor->setText("bee");
    // Enter writes the text into the grid and hides the editor.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(w->grid().cell(1, 2), "bee");

    double_click(2, 1);
    ASSERT_TRUE(editor->isVisible());
    editor->setText("sea");
    // Clicking another cell writes the edit too, and the clicked cell becomes current.
    QTest::mouseClick(cells, Qt::LeftButton, {}, cell_point(2, 2));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(w->grid().cell(2, 1), "sea");
    EXPECT_EQ(w->grid().cell(2, 2), "d");
    EXPECT_EQ(w->status_text(3), "Row:2");
    EXPECT_EQ(w->status_text(5), "Col:2");
}

TEST_F(WeaverWindowTest, AnEditInProgressEndsBeforeACommandMovesTheRows) {
    open("list.csv", "a,1\r\nb,2\r\nc,3\r\n");
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QWidget* cells = w->view().viewport();
    QTest::mouseClick(cells, Qt::LeftButton, {}, cell_point(2, 1));
    QTest::mouseDClick(cells, Qt::LeftButton, {}, cell_point(2, 1));
    auto* editor = child<QLineEdit>("Text7");
    ASSERT_TRUE(editor->isVisible());
    editor->setText("edited");
    // The command closes the editor before removing row 2, so the row that comes up is not
    // overwritten by the edit.
    child<QAction>("mnu_removelines")->trigger();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(w->grid().cell(2, 1), "c");  // the edited row went, the row below came up
    EXPECT_EQ(w->grid().cell(3, 1), "");
}

// With the window active the editor holds the keyboard focus, as for a user;
// whatever ends the edit, the current cell and the selection stay where the
// edit began, so Enter and a command after it act on the edited cell.
TEST_F(WeaverWindowTest, EndingAnEditInAFocusedWindowKeepsTheCurrentCell) {
    // Each case ends the edit either with Enter and then the command, or with the command alone.
    enum ending { enter_then_command, command };
    const struct {
        int row, col;
        ending end;
        const char* command;
    } cases[] = {
        {3, 2, enter_then_command, "mnu_delete"},
        {3, 2, command, "mnu_delete"},
        {2, 9, enter_then_command, "mnu_removelines"},  // the last column
        {2, 9, command, "mnu_removelines"},
    };
    std::string bytes;
    // Four rows of nine fields, each "r.c", so the grid has columns 0-9.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 9; ++c) bytes += std::to_string(r) + "." + std::to_string(c) + (c < 9 ? "," : "\r\n");
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto* editor = child<QLineEdit>("Text7");
    const weaver_grid& g = w->grid();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " " + c.command);
        open("list.csv", bytes);
        ASSERT_EQ(g.cols(), 10);
        // Model rows and columns are one less than the grid's; this brings the cell into view
        // before it is clicked.
        w->view().scrollTo(w->view().model()->index(c.row - 1, c.col - 1));
        QTest::mouseClick(w->view().viewport(), Qt::LeftButton, {}, cell_point(c.row, c.col));
        QTest::mouseDClick(w->view().viewport(), Qt::LeftButton, {}, cell_point(c.row, c.col));
        // In an active window the double click gives the editor the focus.
        ASSERT_TRUE(editor->hasFocus());
        editor->selectAll();
        QTest::keyClicks(editor, "edited");
        if (c.end == enter_then_command) {
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_FALSE(editor->isVisible());
            // Enter hands the focus back to the grid.
            EXPECT_TRUE(w->view().hasFocus());
            EXPECT_EQ(g.cell(c.row, c.col), "edited");
        }
        // The current cell and a one-cell selection both stay on the edited cell.
        EXPECT_EQ(std::vector<int>({g.row, g.col, g.row_sel, g.col_sel}),
                  std::vector<int>({c.row, c.col, c.row, c.col}));
        child<QAction>(c.command)->trigger();
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(std::vector<int>({g.row, g.col, g.row_sel, g.col_sel}),
                  std::vector<int>({c.row, c.col, c.row, c.col}));
        // Delete clears only the edited cell, and remove lines takes row 2, which is the edited
        // row in those cases.
        if (std::string(c.command) == "mnu_delete") {
            EXPECT_EQ(g.cell(c.row, c.col), "");
            EXPECT_EQ(g.cell(c.row, c.col + 1), "3.3");
        } else {
            EXPECT_EQ(g.cell(2, 1), "3.1");  // row 2 went, row 3 came up
            EXPECT_EQ(g.cell(3, 1), "4.1");
        }
        dialog_script::answer_msg(msg_result::No);  // the next Open drops the edits
    }
}

// "Save changes?" before an edited grid is closed or replaced: Yes saves
// through Save As, No drops the edits, Cancel keeps the window and the grid.
TEST_F(WeaverWindowTest, AnEditedGridAsksToSaveChangesBeforeItGoes) {
    open("list.csv", "a,1\r\nb,2\r\n");
    w->show();
    EXPECT_TRUE(w->close());  // nothing changed since it was opened
    EXPECT_TRUE(dialog_script::messages().empty());

    // Deleting cell (1, 1) counts as an edit.
    auto edit = [&] {
        w->show();
        w->grid().select(1, 1, 1, 1);
        child<QAction>("mnu_delete")->trigger();
    };
    edit();
    EXPECT_FALSE(w->close());  // the empty answer queue cancels
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Save changes?"});

    dialog_script::answer_msg(msg_result::Cancel);
    // Cancel to the question stops Open before its file dialog, so the grid is kept.
    child<QAction>("mnu_open")->trigger();
    EXPECT_EQ(dialog_script::shown().back().kind, "msg");  // no file dialog after Cancel
    EXPECT_EQ(w->grid().cell(2, 1), "b");

    dialog_script::answer_msg(msg_result::Yes);
    dialog_script::answer_text("");  // a Save As that does not happen keeps the window
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());

    dialog_script::answer_msg(msg_result::Yes);
    // Yes with a name saves kept.csv through Save As and lets the window close; row 1 shows the
    // deleted cell empty.
    dialog_script::answer_text(file("kept"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(read("kept.csv").rfind("TrunkNetgleaner,data,Zarvo,Vandrelund\r\n1,,1,", 0), 0u);

    // Saved: nothing to ask until the next edit, which No then drops.
    w->show();
    // Closing after the save asks nothing. After the next edit, No lets New replace the grid with
    // 5 rows.
    const std::size_t asked = dialog_script::messages().size();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(dialog_script::messages().size(), asked);
    edit();
    dialog_script::answer_msg(msg_result::No);
    child<QAction>("mnu_new")->trigger();
    EXPECT_EQ(w->grid().rows(), 5);
    EXPECT_TRUE(w->close());
    // Only the question before New was added.
    EXPECT_EQ(dialog_script::messages().size(), asked + 1);
}

// An edit still open in the cell editor counts; one that changed nothing
// does not.
TEST_F(WeaverWindowTest, TheCellEditorsTextCountsAsAnEdit) {
    open("list.csv", "a,1\r\n");
    w->show();
    w->grid().select(1, 1, 1, 1);
    w->view().show_selection();
    auto* editor = child<QLineEdit>("Text7");
    // The double click opens the editor on cell (1, 1), where show_selection placed the current
    // cell.
    w->grid_double_click();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(w->close());  // the text as it was
    EXPECT_TRUE(dialog_script::messages().empty());

    w->show();
    w->grid_double_click();
    editor->setText("changed");
    // Text changed in the open editor makes close ask, and that text is written into the grid.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Save changes?"});
    EXPECT_EQ(w->grid().cell(1, 1), "changed");
}

// A file of many short lines and one very wide one: each row holds only its
// own fields, not as many as the widest line has.
TEST_F(WeaverWindowTest, OneWideLineDoesNotWidenEveryRow) {
    // One line for each number from 1 to 7000, and after the 3500th a line of 10,000 fields.
    // fields counts what must be stored.
    std::string bytes;
    std::size_t fields = 0;
    for (int i = 1; i <= 7000; ++i) {
        bytes += std::to_string(i) + ",x\r\n";
        fields += 2;
        if (i == 3500) {
            for (int f = 1; f < 10000; ++f) bytes += ",";
            bytes += "last\r\n";
            fields += 10000;
        }
    }
    open("wide.csv", bytes);
    const weaver_grid& g = w->grid();
    // 10,000 fields need columns 1 to 10,000 beside column 0.
    EXPECT_EQ(g.cols(), 10001);
    // 7001 rows of data, plus heading row 0 and nine empty rows.
    EXPECT_EQ(g.rows(), 7001 + 1 + 9);
    EXPECT_EQ(g.cell(3501, 10000), "last");
    EXPECT_EQ(g.cell(7001, 1), "7000");
    // The cells held are at most the fields read plus one number per row, so short rows store no
    // padding.
    EXPECT_LE(g.stored_cells(), fields + static_cast<std::size_t>(g.rows()));  // and a number per row
}

TEST_F(WeaverWindowTest, NewFromClipboardRefillsTheDigitList) {
    // Two lines on the system clipboard for New from clipboard.
    QGuiApplication::clipboard()->setText("146.52 Calling channel\n155.34 Fire\n");
    child<QAction>("mnu_newclip")->trigger();
    EXPECT_EQ(w->grid().cell(2, 2), "Fire");
    // Heading row 0 numbers the columns.
    EXPECT_EQ(w->grid().cell(0, 3), "3");
    auto* digits = child<QComboBox>("Combo1");
    // The combo box is refilled with the digits 0 to 9, and the first is chosen.
    ASSERT_EQ(digits->count(), 10);
    EXPECT_EQ(digits->itemText(0), "0");
    EXPECT_EQ(digits->itemText(9), "9");
    EXPECT_EQ(digits->currentIndex(), 0);

    // Its first entry still asks for two digits.
    child<QCheckBox>("Check1_2")->setChecked(true);
    // "a,1" is dropped, so row 1 gets "b".
    open("list.csv", "a,1\r\nb,22\r\n");
    EXPECT_EQ(w->grid().cell(1, 1), "b");
}

TEST_F(WeaverWindowTest, CutAndPasteThroughTheClipboard) {
    open("list.csv", "a,b\r\nc,d\r\n");
    w->grid().select(1, 1, 2, 2);
    // Cut copies the 2 by 2 block as tab and CR LF text, with no break after the last row, then
    // clears it.
    child<QAction>("mnu_cut")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb\r\nc\td");
    EXPECT_EQ(w->grid().cell(2, 2), "");
    w->grid().select(5, 2, 5, 2);
    // Paste puts the block at row 5, column 2 and selects it, as the status bar shows.
    child<QAction>("mnu_paste")->trigger();
    EXPECT_EQ(w->grid().cell(5, 2), "a");
    EXPECT_EQ(w->grid().cell(6, 3), "d");
    EXPECT_EQ(w->status_text(2), "Selection: 2 Rows x 2 Cols");
}

TEST_F(WeaverWindowTest, MenuKeysReachTheCommandsFromTheGrid) {
    open("list.csv", "a,b\r\nc,d\r\n");
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->view().setFocus();
    // Ctrl+A from the grid reaches Select All, which runs from column 0 to row 11, the last of the
    // 12 rows.
    QTest::keyClick(&w->view(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w->grid().col, 0);  // Select All takes the row numbers too
    EXPECT_EQ(w->grid().row_sel, 11);
    QTest::keyClick(&w->view(), Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the selection with its row numbers first.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("1\ta\tb\t"));

    w->grid().select(1, 2, 2, 2);
    w->view().show_selection();
    // Delete clears the selected cells of column 2 and leaves column 1 alone.
    QTest::keyClick(&w->view(), Qt::Key_Delete);
    EXPECT_EQ(w->grid().cell(1, 2), "");
    EXPECT_EQ(w->grid().cell(2, 2), "");
    EXPECT_EQ(w->grid().cell(2, 1), "c");
}

}  // namespace
