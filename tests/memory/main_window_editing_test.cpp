// In-cell editing on the main window: real key and mouse events on the grid,
// the editing strip's text box, lists and option buttons, Paste Frequencies
// and the bandplan check commands.
#include "core/bandplans.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "main_window_fixture.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The fixture shows the window at 1100x700 and waits until it is exposed. Real mouse events then
// land on visible cell rectangles, and focus checks mean something.
class MainWindowEditingTest : public MainWindowFixture {
protected:
    // The default setup turns option4 on and the bandplan off. Tests that need the bandplan pass
    // their own setup string.
    void start(const std::string& setup = "option4=1\r\nbandplan=0") {
        MainWindowFixture::start(setup);
        w->resize(1100, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    template <typename T>
    T* child(const char* name) {
        return w->findChild<T*>(name);
    }
    // Returns the radio button option3d1_j, with j counted from 0. The strip's mode and on/off
    // choices are built from these buttons.
    QRadioButton* option(int j) { return child<QRadioButton>(("option3d1_" + std::to_string(j)).c_str()); }
    // Tests the widget's own hidden flag with isHidden. A widget inside a hidden parent can still
    // count as shown.
    bool shown(const char* name) { return !child<QWidget>(name)->isHidden(); }
    // A mouse click on a cell, as the user selects it.
    void click(int row, int col, Qt::KeyboardModifiers mods = {}) {
        // QTableWidget items are 0-based, so row - 1 and col - 1 convert from the grid's 1-based
        // numbering. The item is scrolled into view first, so its rectangle lies inside the
        // viewport when the click is sent.
        QTableWidgetItem* it = g().item(row - 1, col - 1);
        g().scrollToItem(it);
        QTest::mouseClick(g().viewport(), Qt::LeftButton, mods, g().visualItemRect(it).center());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&g(), k, mods); }
    std::string cell(int row, int col) { return g().text_matrix(row, col); }
};

TEST_F(MainWindowEditingTest, KeysOfEachColumn) {
    start();
    const struct {
        int col;
        const char* before;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* after;
    } cases[] = {
        {10, "FM", Qt::Key_W, {}, "WFM"},          {10, "FM", Qt::Key_A, {}, "AM"},
        {10, "AM", Qt::Key_N, {}, "NFM"},          {10, "AM", Qt::Key_M, {}, "FM"},
        {10, "AM", Qt::Key_F, {}, "FM"},           {10, "NFM", Qt::Key_Space, {}, "AM"},
        {10, "WFM", Qt::Key_Space, {}, "NFM"},     {10, "", Qt::Key_Space, {}, "AM"},
        {8, "Off", Qt::Key_O, {}, "On"},           {8, "Off", Qt::Key_N, {}, "On"},
        {8, "Off", Qt::Key_1, {}, "On"},           {8, "Off", Qt::Key_1, Qt::KeypadModifier, "On"},
        {8, "On", Qt::Key_F, {}, "Off"},           {8, "On", Qt::Key_0, Qt::KeypadModifier, "Off"},
        {5, "On", Qt::Key_Space, {}, "Off"},       {5, "Off", Qt::Key_Space, {}, "On"},
        {9, "On", Qt::Key_W, {}, "On"},            {6, "", Qt::Key_N, {}, "On"},
        {11, "12.5", Qt::Key_Space, {}, "20.0"},   {11, "12.5", Qt::Key_Space, Qt::ShiftModifier, "10.0"},
        {11, "", Qt::Key_Space, {}, "5.0"},        {11, "5.0", Qt::Key_Space, Qt::ShiftModifier, ""},
        {4, "2", Qt::Key_Space, {}, "4"},          {4, "-10", Qt::Key_Space, {}, ""},
        {7, "67.0", Qt::Key_Space, {}, "71.9"},    {7, "67.0", Qt::Key_Plus, Qt::KeypadModifier, "97.4"},
        {7, "250.3", Qt::Key_Space, {}, "023"},    {7, "None", Qt::Key_Space, Qt::ShiftModifier, ""},
        {7, "97.4", Qt::Key_Minus, Qt::KeypadModifier, "67.0"},
        {7, "67.0", Qt::Key_L, {}, "-67.0"},       {7, "-023", Qt::Key_L, Qt::ShiftModifier, "023"},
        {7, "None", Qt::Key_L, {}, "None"},        {2, "Fire", Qt::Key_Delete, {}, ""},
        {1, "446.000", Qt::Key_5, {}, "5"},        {1, "446.000", Qt::Key_Slash, {}, "446.000"},
        {1, "Empty", Qt::Key_Backspace, {}, "Empt"}, {2, "Fire", Qt::Key_Exclam, {}, "Fire!"},
        {2, "Fire", Qt::Key_QuoteDbl, {}, "Fire"}, {2, "Fire", Qt::Key_Comma, {}, "Fire,"},
        {2, "Fire", Qt::Key_Space, {}, "Fire "},
    };
    // Each case writes its starting text into row 5, clicks that cell and sends one key. In the
    // mode column, Space steps NFM to AM, WFM to NFM and empty to AM. In the step column, Space
    // takes 12.5 to 20.0, Shift+Space takes it to 10.0, and Shift+Space on 5.0 empties the cell.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.before + " key " + QTest::toString(c.key));
        g().set_text_matrix(5, c.col, c.before);
        // In column 1 a digit replaces the whole text (446.000 then 5 gives "5"), while the slash
        // is refused. In column 2 keys append ("Fire" then "!" gives "Fire!"), except the double
        // quote, which is refused.
        click(5, c.col);
        key(c.key, c.mods);
        EXPECT_EQ(cell(5, c.col), c.after);
    }
}

TEST_F(MainWindowEditingTest, ValueKeysFillTheSelectionAndEveryKeyMarksBanksOneToTen) {
    start();
    // A click on row 3 and a Shift-click on row 7 select rows 3..7 of the mode column, so one W
    // writes WFM into all five rows.
    click(3, 10);
    click(7, 10, Qt::ShiftModifier);
    ASSERT_EQ(g().row(), 3);
    ASSERT_EQ(g().row_sel(), 7);
    table_modified = 0;
    key(Qt::Key_W);
    for (int r = 3; r <= 7; ++r) EXPECT_EQ(cell(r, 10), "WFM") << r;
    EXPECT_EQ(table_modified, 1);

    table_modified = 0;
    // In bank 1 even an arrow key sets the mark, as the test's name says every key does.
    key(Qt::Key_Down);  // any key
    EXPECT_EQ(table_modified, 1);

    // After switching to the Dummy bank, W still writes WFM into row 2 and the double-click still
    // cycles it on to AM. The mark stays 0 throughout.
    child<QAction>("bk0_10")->trigger();
    table_modified = 0;
    click(2, 10);
    key(Qt::Key_W);
    QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, g().visualItemRect(g().item(1, 9)).center());
    EXPECT_EQ(cell(2, 10), "AM");
    EXPECT_EQ(table_modified, 0);  // the Dummy bank is never saved
}

TEST_F(MainWindowEditingTest, TypingAFrequencyReplacesThenCommitsWithEnter) {
    start("option4=1\r\nbandplan=1");
    g().set_text_matrix(4, 1, "0446.0000");
    click(4, 1);
    // Typed digits replace the old 0446.0000 rather than append to it.
    QTest::keyClicks(&g(), "146.52");
    EXPECT_EQ(cell(4, 1), "146.52");
    // Enter pads the frequency to 0146.5200 and, with bandplan=1, fills mode FM, step 5.0 and
    // column 4 with "1". It then moves the cursor to row 5.
    key(Qt::Key_Return);
    EXPECT_EQ(cell(4, 1), "0146.5200");
    EXPECT_EQ(cell(4, 10), "FM");   // table 1 from 144 MHz
    EXPECT_EQ(cell(4, 11), "5.0");
    EXPECT_EQ(cell(4, 4), "1");     // default data
    EXPECT_EQ(g().row(), 5);
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "");  // the editor follows the new row

    // After Enter the next typing replaces again; an eleventh character is refused.
    g().set_text_matrix(5, 1, "0162.5500");
    // After Enter, typing in row 5 replaces 0162.5500 again. Eleven digits leave ten, because the
    // eleventh is refused.
    QTest::keyClicks(&g(), "12345678901");
    EXPECT_EQ(cell(5, 1), "1234567890");

    // The arrow keys do not start a new text; a click does.
    key(Qt::Key_Down);
    QTest::keyClicks(&g(), "7");
    EXPECT_EQ(cell(6, 1), "7");
    // Row 7 is set to 44. After Down the typed 6 is appended, giving 446, where a click on row 8
    // makes the next digit replace the text.
    g().set_text_matrix(7, 1, "44");
    key(Qt::Key_Down);
    QTest::keyClicks(&g(), "6");
    EXPECT_EQ(cell(7, 1), "446");
    click(8, 1);
    QTest::keyClicks(&g(), "1");
    EXPECT_EQ(cell(8, 1), "1");

    // An empty cell only moves on.
    click(20, 1);
    // Enter on an empty frequency cell only moves down to row 21 and writes no bandplan mode into
    // column 10.
    key(Qt::Key_Return);
    EXPECT_EQ(g().row(), 21);
    EXPECT_EQ(cell(20, 10), "");
}

// The keypad's decimal key types a comma on most European keyboards.
TEST_F(MainWindowEditingTest, ACommaTypedInAFrequencyIsItsDecimalPoint) {
    start("option4=1\r\nbandplan=0");
    auto* text1 = child<QLineEdit>("Text1");
    click(4, 1);
    QTest::keyClicks(&g(), "146");
    // The keypad comma sent to the grid acts as the decimal point, so 146,52 commits as 0146.5200.
    QTest::keyClick(&g(), Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClicks(&g(), "52");
    key(Qt::Key_Return);
    EXPECT_EQ(cell(4, 1), "0146.5200");

    click(6, 1);
    text1->clear();
    // In the text box a typed comma is turned into a point as it is entered, so "162,55" shows as
    // "162.55" and commits as 0162.5500.
    QTest::keyClicks(text1, "162,55");
    EXPECT_EQ(text1->text(), "162.55");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(cell(6, 1), "0162.5500");

    click(6, 2);  // a tag keeps its comma
    text1->clear();
    QTest::keyClicks(text1, "Fire, Disp");
    EXPECT_EQ(text1->text(), "Fire, Disp");
}

TEST_F(MainWindowEditingTest, TagTypingAppendsAndEnterMovesOn) {
    start("option4=1\r\noption9=1");
    g().set_text_matrix(2, 2, "Police");
    click(2, 2);
    QTest::keyClicks(&g(), " dispatch two");
    // Tags append: "Police" plus " dispatch two" stops at 17 characters, "Police dispatch t".
    // Enter then cuts the tag to 16, "Police dispatch ", and moves on to row 3.
    EXPECT_EQ(cell(2, 2), "Police dispatch t");  // 17 characters, then refused
    key(Qt::Key_Return);
    EXPECT_EQ(cell(2, 2), "Police dispatch ");
    EXPECT_EQ(g().row(), 3);
    // With option9=1, the tag history list and bankcombo_0 show, bankcombo_1 stays hidden, and the
    // text box takes 16 characters.
    auto* history = child<QComboBox>("textcombo");
    EXPECT_TRUE(shown("textcombo"));
    EXPECT_TRUE(shown("bankcombo_0"));
    EXPECT_FALSE(shown("bankcombo_1"));
    EXPECT_TRUE(shown("Label1"));
    EXPECT_EQ(child<QLineEdit>("Text1")->maxLength(), 16);
    // After fill_tag_combos, the tag just written is offered in the history list.
    w->fill_tag_combos();
    EXPECT_NE(history->findText("Police dispatch "), -1);
}

TEST_F(MainWindowEditingTest, AChoiceInTheStripGivesTheKeyboardBackToTheGrid) {
    start("option4=1\r\noption9=1");
    // The window must be active so the hasFocus checks below reflect where the keyboard really
    // goes.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const struct {
        int col;
        const char* list;
        const char* before;
        const char* chosen;
    } lists[] = {{4, "offsetcombo", "None", "1"}, {7, "ctc", "None", "67.0"}, {11, "combostep", "5.0", "6.25"}};
    for (const auto& l : lists) {
        g().set_text_matrix(3, l.col, l.before);
        click(3, l.col);
        auto* list = child<QComboBox>(l.list);
        list->setFocus();
        // The choice is written at once, and focus returns to the grid. The next Down therefore
        // moves the grid to row 4 instead of changing the list again, and row 3 keeps the chosen
        // value.
        QTest::keyClick(list, Qt::Key_Down);  // a choice
        EXPECT_EQ(cell(3, l.col), l.chosen) << l.list;
        EXPECT_TRUE(g().hasFocus()) << l.list;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(g().row(), 4) << l.list;
        EXPECT_EQ(cell(3, l.col), l.chosen) << l.list;
    }
    // A tag chosen from a list waits in the text box for Enter.
    g().set_text_matrix(5, 2, "Fire");
    // Fire is written into row 5 and store_bank is called. Down in the tag list then offers Fire
    // for row 6.
    w->store_bank();
    click(6, 2);
    auto* tags = child<QComboBox>("textcombo");
    tags->setFocus();
    QTest::keyClick(tags, Qt::Key_Down);
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "Fire");
    // A tag taken from the list goes into the text box, which gets the focus, and not into the
    // cell. The following Return writes it to row 6.
    EXPECT_TRUE(child<QLineEdit>("Text1")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cell(6, 2), "Fire");
}

TEST_F(MainWindowEditingTest, TheGridStaysInPlaceWhateverTheStripShows) {
    start("option4=1\r\noption9=1");
    g().set_text_matrix(1, 1, "0146.5200");
    // processEvents lets the layout apply the strip's new editor before the grid's top is measured
    // relative to the window.
    auto grid_top = [&] {
        QApplication::processEvents();  // the layout settles
        return g().mapTo(w.get(), QPoint(0, 0)).y();
    };
    const int top = grid_top();
    // The clicked cells bring up the frequency box, tag box, delay list, on/off buttons, tone
    // list, mode buttons and step list in turn. The grid's top must not move for any of them.
    const std::pair<int, int> cells[] = {{1, 1}, {1, 2}, {1, 4}, {1, 5}, {1, 7}, {1, 10}, {1, 11}};
    for (const auto& [row, col] : cells) {
        click(row, col);
        EXPECT_EQ(grid_top(), top) << "column " << col;
    }
    click(2, 3, Qt::ShiftModifier);  // several columns: no editor at all
    EXPECT_FALSE(shown("frame3d2"));
    EXPECT_FALSE(shown("frame3d3"));
    EXPECT_EQ(grid_top(), top);
}

TEST_F(MainWindowEditingTest, TheTextBoxShowsTheCurrentCellAfterEveryCommand) {
    start("option4=1\r\nexpert=1");
    const char* freqs[] = {"0446.0000", "0146.5200", "0162.5500"};
    for (int r = 1; r <= 3; ++r) g().set_text_matrix(r, 1, freqs[r - 1]);
    auto* text1 = child<QLineEdit>("Text1");
    click(1, 1);
    EXPECT_EQ(text1->text(), "0446.0000");
    // Sorting moves 0146.5200 to row 1, and the box shows it without a new click.
    child<QAction>("sort_allb")->trigger();
    EXPECT_EQ(text1->text(), "0146.5200");
    // The insert puts a blank line at row 1, which empties the box. Down to row 2 then shows the
    // moved 0146.5200.
    child<QAction>("memtab_inslin")->trigger();
    EXPECT_EQ(text1->text(), "");
    key(Qt::Key_Down);
    EXPECT_EQ(text1->text(), "0146.5200");
    child<QAction>("tab_delete")->trigger();
    EXPECT_EQ(text1->text(), "");
    click(3, 1);
    // The scripted text answer gives the file name to both the save and the open dialogs. After
    // New empties the grid, reopening three.mem shows row 3's saved frequency in the box.
    dialog_script::answer_text(file("three.mem"));
    ASSERT_TRUE(w->save_as_command());
    child<QAction>("menunew")->trigger();
    EXPECT_EQ(text1->text(), "");
    click(3, 1);
    dialog_script::answer_text(file("three.mem"));
    child<QAction>("tabopen")->trigger();
    EXPECT_EQ(text1->text(), "0162.5500");
    // The tag box too, and it has room for a whole tag.
    click(3, 2);
    // Sixteen W's fill the tag's full length in a wide letter. The box must be at least as wide as
    // that text's drawn advance.
    g().set_text_matrix(3, 2, "WWWWWWWWWWWWWWWW");
    EXPECT_EQ(text1->text(), "WWWWWWWWWWWWWWWW");
    EXPECT_GE(text1->width(), text1->fontMetrics().horizontalAdvance(text1->text()));
}

TEST_F(MainWindowEditingTest, TabAndShiftTabWrapAround) {
    start();
    // Tab from the last column, 11, wraps to column 1 on the same row. Shift+Tab from column 1
    // wraps back to 11, and another Shift+Tab goes to 10, which shows the button frame.
    click(5, 11);
    key(Qt::Key_Tab);
    EXPECT_EQ(g().col(), 1);
    EXPECT_EQ(g().row(), 5);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g().col(), 11);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g().col(), 10);
    EXPECT_TRUE(shown("frame3d3"));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(g().col(), 1);
    EXPECT_TRUE(shown("Text1"));
    // Tab leaves a range from its end column.
    click(5, 4);
    click(8, 6, Qt::ShiftModifier);
    EXPECT_FALSE(shown("frame3d2"));
    EXPECT_FALSE(shown("frame3d3"));
    // Tab from the 5..8 by 4..6 range goes to column 7, one past the range's end column. It leaves
    // a single row, row 5, selected and shows the tone list.
    key(Qt::Key_Tab);
    EXPECT_EQ(g().col(), 7);
    EXPECT_EQ(g().row_sel(), 5);
    EXPECT_TRUE(shown("ctc"));
}

TEST_F(MainWindowEditingTest, TheEditorFollowsTheColumn) {
    start();
    g().set_text_matrix(3, 1, "0146.5200");
    g().set_text_matrix(3, 10, "WFM");
    g().set_text_matrix(3, 11, "12.5");
    g().set_text_matrix(3, 4, "Inf.");
    g().set_text_matrix(3, 2, "Marine 16");
    auto* text1 = child<QLineEdit>("Text1");

    click(3, 1);
    // The frequency column shows frame3d2 with a text box limited to 10 characters and no Label1.
    EXPECT_TRUE(shown("frame3d2"));
    EXPECT_FALSE(shown("frame3d3"));
    EXPECT_EQ(text1->text(), "0146.5200");
    EXPECT_EQ(text1->maxLength(), 10);
    EXPECT_FALSE(shown("Label1"));

    click(3, 2);
    EXPECT_EQ(text1->text(), "Marine 16");
    // Label1 shows 9, the length of "Marine 16". The tag history list stays hidden.
    EXPECT_EQ(child<QLabel>("Label1")->text(), "9");
    EXPECT_FALSE(shown("textcombo"));  // option9 is 0

    table_modified = 0;
    // The mode column shows four buttons labelled AM, FM, WFM and NFM, hides the fifth, and checks
    // button 2 for the cell's WFM. Setting that button writes the cell back, which marks the
    // table.
    click(3, 10);
    EXPECT_FALSE(shown("frame3d2"));
    EXPECT_TRUE(shown("frame3d3"));
    const char* modes[] = {"AM", "FM", "WFM", "NFM"};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(option(j)->text().toStdString(), modes[j]);
        EXPECT_FALSE(option(j)->isHidden());
    }
    EXPECT_TRUE(option(4)->isHidden());
    EXPECT_TRUE(option(2)->isChecked());
    EXPECT_EQ(table_modified, 1);  // setting the cell's button writes it back

    // Column 9 shows Off on button 0 and hides button 2. Neither of the first two buttons is
    // checked for this row's empty cell.
    click(3, 9);
    EXPECT_EQ(option(0)->text(), "Off");
    EXPECT_TRUE(option(2)->isHidden());
    EXPECT_FALSE(option(0)->isChecked());
    EXPECT_FALSE(option(1)->isChecked());

    // The step column swaps the text box for the step list, set to the cell's 12.5.
    click(3, 11);
    auto* step = child<QComboBox>("combostep");
    EXPECT_TRUE(shown("combostep"));
    EXPECT_FALSE(shown("Text1"));
    EXPECT_EQ(step->currentText(), "12.5");

    click(3, 4);
    EXPECT_EQ(child<QComboBox>("offsetcombo")->currentText(), "Inf.");

    // A value outside the list: the step list stays, the delay list shows its
    // empty item without writing it.
    g().set_text_matrix(4, 11, "7");
    g().set_text_matrix(4, 4, "XYZ");
    click(4, 11);
    EXPECT_EQ(step->currentText(), "12.5");
    EXPECT_EQ(cell(4, 11), "7");
    click(4, 4);
    EXPECT_EQ(child<QComboBox>("offsetcombo")->currentText(), "");
    EXPECT_EQ(cell(4, 4), "XYZ");
}

TEST_F(MainWindowEditingTest, ListsAndButtonsWriteTheSelection) {
    start();
    click(10, 11);
    click(12, 11, Qt::ShiftModifier);
    table_modified = 0;
    auto* step = child<QComboBox>("combostep");
    // Setting the index and emitting activated acts as a user choice. 25.0 reaches all three
    // selected rows and marks the table.
    step->setCurrentIndex(step->findText("25.0"));
    emit step->activated(step->currentIndex());
    for (int r = 10; r <= 12; ++r) EXPECT_EQ(cell(r, 11), "25.0") << r;
    EXPECT_EQ(table_modified, 1);

    click(20, 6);
    click(22, 6, Qt::ShiftModifier);
    // A second Shift-click on the same cell keeps the 20..22 selection, so the button click writes
    // On to all three rows.
    click(22, 6, Qt::ShiftModifier);
    QTest::mouseClick(option(1), Qt::LeftButton);
    for (int r = 20; r <= 22; ++r) EXPECT_EQ(cell(r, 6), "On") << r;
    // Space over several rows steps from the button that is set.
    key(Qt::Key_Space);
    for (int r = 20; r <= 22; ++r) EXPECT_EQ(cell(r, 6), "Off") << r;

    // A whole column follows its second channel.
    g().set_text_matrix(2, 5, "On");
    // Select-all followed by a full-column selection of column 5 and choose_editor set up the
    // button editor. Row 2's On then makes Space write Off from row 1 to row 100.
    w->findChild<QAction*>("tabselect")->trigger();
    g().select(1, 5, 100, 5);
    w->choose_editor();
    key(Qt::Key_Space);
    EXPECT_EQ(cell(1, 5), "Off");
    EXPECT_EQ(cell(100, 5), "Off");

    // The tag lists fill the text box, which Enter writes.
    click(30, 2);
    click(31, 2, Qt::ShiftModifier);
    auto* history = child<QComboBox>("textcombo");
    history->addItem("Harbour");
    history->setCurrentIndex(history->count() - 1);
    // Choosing Harbour from the history list fills only the text box, and the cells stay empty.
    // Return then writes it to both selected rows.
    emit history->activated(history->currentIndex());
    auto* text1 = child<QLineEdit>("Text1");
    EXPECT_EQ(text1->text(), "Harbour");
    EXPECT_EQ(cell(30, 2), "");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(cell(30, 2), "Harbour");
    EXPECT_EQ(cell(31, 2), "Harbour");
}

TEST_F(MainWindowEditingTest, DoubleClickStepsAndCycles) {
    start();
    auto dclick = [&](int row, int col) {
        click(row, col);
        QTest::mouseDClick(g().viewport(), Qt::LeftButton, {}, g().visualItemRect(g().item(row - 1, col - 1)).center());
    };
    // The step column's double-click steps "Auto" to empty and marks the table. A second
    // double-click wraps to 5.0.
    g().set_text_matrix(6, 11, "Auto");
    table_modified = 0;
    dclick(6, 11);
    EXPECT_EQ(cell(6, 11), "");
    EXPECT_EQ(table_modified, 1);
    dclick(6, 11);
    EXPECT_EQ(cell(6, 11), "5.0");  // past the last item to the first
    g().set_text_matrix(6, 8, "On");
    // Double-clicks in other columns cycle too: On becomes Off, and None becomes 67.0.
    dclick(6, 8);
    EXPECT_EQ(cell(6, 8), "Off");
    g().set_text_matrix(6, 7, "None");
    dclick(6, 7);
    EXPECT_EQ(cell(6, 7), "67.0");
}

TEST_F(MainWindowEditingTest, RightClickKeepsTheSelection) {
    start();
    click(3, 1);
    click(9, 4, Qt::ShiftModifier);
    const QPoint at = g().visualItemRect(g().item(20, 6)).center();
    // The right press and release land on row 21, column 7. The current cell and the 3..9 by 1..4
    // selection stay as they were.
    QTest::mousePress(g().viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(g().viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(g().row(), 3);
    EXPECT_EQ(g().row_sel(), 9);
    EXPECT_EQ(g().col_sel(), 4);
}

TEST_F(MainWindowEditingTest, TextBoxKeysAndEnter) {
    start();
    auto* text1 = child<QLineEdit>("Text1");
    click(10, 1);
    click(12, 1, Qt::ShiftModifier);
    table_modified = 0;
    text1->clear();
    // The frequency box drops letters, the slash and the double quote, so "1a46/.5\"2" becomes
    // "146.52". Home then Delete removes its leading 1.
    QTest::keyClicks(text1, "1a46/.5\"2");
    EXPECT_EQ(text1->text(), "146.52");
    QTest::keyClick(text1, Qt::Key_Home);
    QTest::keyClick(text1, Qt::Key_Delete);
    EXPECT_EQ(text1->text(), "46.52");
    // Typing in the box already marks the table. Return writes the padded 0146.5200 to rows 10..12
    // and leaves the cursor on row 10, unlike Return in the grid.
    QTest::keyClicks(text1, "1");
    EXPECT_EQ(table_modified, 1);
    QTest::keyClick(text1, Qt::Key_Return);
    for (int r = 10; r <= 12; ++r) EXPECT_EQ(cell(r, 1), "0146.5200") << r;
    EXPECT_EQ(g().row(), 10);  // the row stays

    // Tags: no double quote, a comma is fine, Enter cuts to 16.
    click(14, 2);
    text1->clear();
    QTest::keyClicks(text1, "A \"quoted\", long tag");
    EXPECT_EQ(text1->text(), "A quoted, long t");  // the box takes no 17th character
    text1->setText("Sixteen chars!!!");
    QTest::keyClick(text1, Qt::Key_Backspace);
    EXPECT_EQ(text1->text(), "Sixteen chars!!");
    // setText puts 17 characters in past the box's limit. Return cuts them to 16 in both the cell
    // and the box.
    text1->setText("12345678901234567");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(cell(14, 2), "1234567890123456");
    EXPECT_EQ(text1->text(), "1234567890123456");
    text1->setText("Say \"hi\"");  // pasted by mouse
    // Return strips the double quotes from pasted text, so "Say \"hi\"" is stored as "Say hi".
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(cell(14, 2), "Say hi");

    // The Dummy bank marks nothing.
    child<QAction>("bk0_10")->trigger();
    table_modified = 0;
    click(1, 1);
    // In the Dummy bank, typing into the box leaves the mark at 0.
    QTest::keyClicks(text1, "1");
    EXPECT_EQ(table_modified, 0);
}

TEST_F(MainWindowEditingTest, CtrlUAndCtrlDRunTheShiftCommands) {
    start();
    int up = 0, down = 0;
    auto* shift_up = child<QAction>("edit_shiftup");
    auto* shift_down = child<QAction>("edit_shiftdown");
    // Both shift actions and Fill Down are enabled here, and counters are connected. The test can
    // then see which action each Ctrl key fires without depending on the grid's contents.
    shift_up->setEnabled(true);
    shift_down->setEnabled(true);
    QObject::connect(shift_up, &QAction::triggered, [&] { ++up; });
    QObject::connect(shift_down, &QAction::triggered, [&] { ++down; });
    // Ctrl+D is also Fill Down's shortcut; in the grid the shift wins.
    int fills = 0;
    auto* fill_down = child<QAction>("menu_fd");
    fill_down->setEnabled(true);
    QObject::connect(fill_down, &QAction::triggered, [&] { ++fills; });
    click(5, 2);
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(up, 1);
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(fills, 0);
    // The shifts moved an empty row, so row 5's tag stays empty.
    EXPECT_EQ(cell(5, 2), "");
}

TEST_F(MainWindowEditingTest, PasteFrequenciesFromTheCurrentRow) {
    start();
    // Pasting from row 99 puts 146.520 in row 99 and 162.550 in row 100, with " MHz" dropped. 88.5
    // does not land in row 100, and nothing is written past it.
    QGuiApplication::clipboard()->setText("146.520\n88.5\n162.550 MHz\n");
    click(99, 1);
    table_modified = 0;
    child<QAction>("paste_freq")->trigger();
    EXPECT_EQ(cell(99, 1), "146.520");
    EXPECT_EQ(cell(100, 1), "162.550");
    EXPECT_EQ(table_modified, 1);

    QGuiApplication::clipboard()->setText("Dispatch 154.4300 - Fire 154.3400;Police 155.1000");
    click(99, 1);
    // The second paste command picks frequencies out of free text. The first two, 154.4300 and
    // 154.3400, fill rows 99 and 100.
    child<QAction>("psste_freq4")->trigger();
    EXPECT_EQ(cell(99, 1), "154.4300");
    EXPECT_EQ(cell(100, 1), "154.3400");

    // With an empty clipboard, paste writes nothing and leaves the mark at 0.
    QGuiApplication::clipboard()->clear();
    click(1, 1);
    table_modified = 0;
    child<QAction>("paste_freq")->trigger();
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(table_modified, 0);
}

TEST_F(MainWindowEditingTest, BandplanCheckCommands) {
    start("option4=1\r\nbandplan=1");
    for (int r = 1; r <= 40; ++r) g().set_text_matrix(r, 1, "88.0");
    // The stored entry for row 1 of bank 4 gets frequency 146 and mode "2" directly in mem_table.
    // runband1 leaves it alone and runband2 changes it.
    mem_table[kColFreq][1][4] = "0146.0000";
    mem_table[kColMode][1][4] = "2";
    table_modified = 0;

    click(20, 4);
    click(30, 4, Qt::ShiftModifier);
    // With rows 20..30 selected, runband1 writes WFM and step 100.0 only into them, while rows 19
    // and 31 stay empty.
    child<QAction>("runband1")->trigger();
    EXPECT_EQ(cell(19, 10), "");
    for (int r = 20; r <= 30; ++r) EXPECT_EQ(cell(r, 10), "WFM") << r;
    EXPECT_EQ(cell(20, 11), "100.0");
    EXPECT_EQ(cell(31, 10), "");
    EXPECT_EQ(table_modified, 1);

    click(35, 4);  // one row: the whole bank
    child<QAction>("runband1")->trigger();
    EXPECT_EQ(cell(40, 10), "WFM");
    EXPECT_EQ(mem_table[kColMode][1][4], "2");

    // runband2 changes the stored bank 4 entry's mode from "2" to "0".
    child<QAction>("runband2")->trigger();
    EXPECT_EQ(mem_table[kColMode][1][4], "0");

    // Check Data In Table runs the rows form when option1 is 1.
    g().set_text_matrix(50, 1, "88.0");
    // The table check pads 88.0 to 0088.0000 and sets FM. With option1 set to 1, the toolbar check
    // gives WFM instead.
    child<QAction>("checktab")->trigger();
    EXPECT_EQ(cell(50, 10), "FM");  // the check's own default
    EXPECT_EQ(cell(50, 1), "0088.0000");
    setup_settings.option1 = 1;
    child<QAction>("Toolbar1_23")->trigger();
    EXPECT_EQ(cell(50, 10), "WFM");
}
