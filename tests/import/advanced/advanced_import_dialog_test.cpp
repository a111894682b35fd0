// The Advanced Data Import window: both imports, the two lists and their
// moves, the exports to the clipboard and into the channel table, and the
// catcher's help window that opens it.
#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/tables.h"
#include "import/advanced/advanced_import_dialog.h"
#include "import/advanced/catcher_help_window.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Fixture that logs the dialog's calls to the two main-window hooks as events. For every bank up
// to kDummyBank it fills rows 1 to 100 with frequency "0" and tag "tag", so a test can tell
// written cells from untouched ones.
class AdvancedImportDialogTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        main_hooks hooks;
        hooks.store_bank = [this] { events.push_back("store"); };
        hooks.start_redraw_timer = [this] { events.push_back("redraw"); };
        set_main_hooks(std::move(hooks));
        for (int b = 0; b <= kDummyBank; ++b)
            for (int row = 1; row <= 100; ++row) {
                mem_table[kColFreq][row][b] = "0";
                mem_table[kColTag][row][b] = "tag";
            }
    }
    void TearDown() override {
        // Drops the hooks, whose lambdas hold this fixture, before the fixture goes away.
        set_main_hooks({});
        ProgramFolderTest::TearDown();
    }

    // Each call builds a new window in place of the last one, so a test can reopen it after
    // changing current_bank.
    void open() { w = std::make_unique<advanced_import_dialog>(); }
    template <typename T = QPushButton>
    T* control(advanced_import_dialog* window, const QString& name) {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    template <typename T = QPushButton>
    T* control(const QString& name) {
        return control<T>(w.get(), name);
    }
    static std::vector<std::string> items(QListWidget* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    std::vector<std::string> found() { return items(control<QListWidget>("List1")); }
    std::vector<std::string> selected() { return items(control<QListWidget>("List2")); }
    std::string count_found() { return control<QLabel>("Label2")->text().toStdString(); }
    std::string count_selected() { return control<QLabel>("Label3")->text().toStdString(); }

    // Found values "100.5", "101.5", ... from the clipboard.
    void import_values(int n) {
        QString text;
        for (int i = 0; i < n; ++i) text += QString::number(100 + i) + ".5\n";
        QApplication::clipboard()->setText(text);
        // Command8 is the clipboard import, which replaces the found list; for n = 3 the text is
        // "100.5\n101.5\n102.5\n".
        control("Command8")->click();
    }

    std::unique_ptr<advanced_import_dialog> w;
    std::vector<std::string> events;
};

// Combo1 lists banks 1 to 10 and then D. current_bank counts from 0, so 3 shows as "4", and the
// dummy bank preselects "1" instead; the start channel Text2 begins at 1.
TEST_F(AdvancedImportDialogTest, BankListPreselectsTheBankOnShow) {
    current_bank = 3;
    open();
    auto* banks = control<QComboBox>("Combo1");
    ASSERT_EQ(banks->count(), 11);
    EXPECT_EQ(banks->itemText(9), "10");
    EXPECT_EQ(banks->itemText(10), "D");
    EXPECT_EQ(banks->currentText(), "4");
    EXPECT_EQ(control<QLineEdit>("Text2")->text(), "1");
    current_bank = kDummyBank;
    open();
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "1");
}

TEST_F(AdvancedImportDialogTest, ImportFromFileListsTheValuesOfAPage) {
    open();
    import_values(2);
    // Two values moved to the selected list show that the file import empties it as well as
    // refilling the found list.
    control("command5")->click();
    dialog_script::answer_text(fixture_path("advanced_import.htm"));
    control("Command1")->click();

    EXPECT_EQ(dialog_script::shown().at(0).text, "Open");
    EXPECT_EQ(found(), (std::vector<std::string>{"2.0", "0.5", "1.02", "9.99", "154.4300", "123.0", "154.3400",
                                                 "155.1000", "146.520", "460.0250", "460.5000", "146.52."}));
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(count_found(), "12");
    EXPECT_EQ(count_selected(), "0");

    control("Command1")->click();  // cancelled: the lists stay
    EXPECT_EQ(count_found(), "12");
}

TEST_F(AdvancedImportDialogTest, ImportFromClipboardReadsAnyLineEndsAndEncoding) {
    open();
    // A bare LF line end, a non-ASCII word and a semicolon all still separate the three values.
    QApplication::clipboard()->setText(QString::fromUtf8("Dispatch 154.4300 - Fire\n\u00c9t\u00e9 154.3400;Police 155.1000\n"));
    control("Command8")->click();
    EXPECT_EQ(found(), (std::vector<std::string>{"154.4300", "154.3400", "155.1000"}));
    EXPECT_EQ(count_found(), "3");

    // An empty clipboard leaves the found list empty, so the import replaces rather than adds.
    QApplication::clipboard()->clear();
    control("Command8")->click();
    EXPECT_TRUE(found().empty());
    EXPECT_EQ(count_found(), "0");
}

TEST_F(AdvancedImportDialogTest, MovesBetweenTheListsKeepTheirOrderAndCounts) {
    open();
    import_values(150);
    auto* left = control<QListWidget>("List1");
    auto* right = control<QListWidget>("List2");

    control("Command13")->click();  // 100 >>
    EXPECT_EQ(count_found(), "50");
    EXPECT_EQ(count_selected(), "100");
    EXPECT_EQ(selected().front(), "100.5");
    EXPECT_EQ(selected().back(), "199.5");

    // The found list now starts at 200.5, and 100.5, moved back, goes to its end.
    right->setCurrentRow(0);
    control("command20")->click();  // <<<
    EXPECT_EQ(found().back(), "100.5");
    // Row 1 of the found list is 201.5, which a single move appends to the selected list.
    left->setCurrentRow(1);
    control("Command10_0")->click();  // >>>
    EXPECT_EQ(selected().back(), "201.5");
    // A double click moves its item as a single move does: 200.5 goes right, then 101.5, now first
    // on the right, goes left.
    emit left->itemDoubleClicked(left->item(0));
    EXPECT_EQ(selected().back(), "200.5");
    emit right->itemDoubleClicked(right->item(0));
    EXPECT_EQ(found().back(), "101.5");
    EXPECT_EQ(count_found(), "50");
    EXPECT_EQ(count_selected(), "100");

    control("Command6")->click();  // << All
    EXPECT_EQ(count_found(), "150");
    EXPECT_EQ(count_selected(), "0");
    control("command5")->click();  // All >>
    EXPECT_EQ(count_selected(), "150");
    control("command7")->click();  // Clear ^ under the selected list
    EXPECT_EQ(count_selected(), "0");
    // None of the moves above showed a message, since each had an item to move.
    EXPECT_TRUE(dialog_script::messages().empty());

    import_values(3);
    control("Command4")->click();  // Clear ^ under the found list
    EXPECT_EQ(count_found(), "0");
}

TEST_F(AdvancedImportDialogTest, SingleMovesAskForAnItem) {
    open();
    // With no current item, each single move shows a message and moves nothing.
    control("Command10_0")->click();
    control("command20")->click();
    EXPECT_EQ(dialog_script::messages(),
              (std::vector<std::string>{"Select an item from the left list.", "Select an item from the right list."}));
}

TEST_F(AdvancedImportDialogTest, ExportToClipboardPutsOneValuePerLine) {
    open();
    import_values(3);
    QApplication::clipboard()->setText("before");
    dialog_script::answer_msg(msg_result::No);
    // With an empty selected list the export shows a message and the clipboard keeps "before".
    control("Command9")->click();
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"You did not select any frequencies."});
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    control("command5")->click();
    control("Command9")->click();
    // Each value, the last included, ends in CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(), "100.5\r\n101.5\r\n102.5\r\n");
}

TEST_F(AdvancedImportDialogTest, ExportToTableFillsTheFrequencyColumnFromTheStartChannel) {
    open();
    import_values(120);
    control("command5")->click();
    control<QLineEdit>("Text2")->setText("60");
    // Index 4 is the bank whose channels run 401 to 500, each channel being 100 times the bank
    // plus the row.
    control<QComboBox>("Combo1")->setCurrentIndex(4);
    // 120 picked less 41 written gives the 79 in the message.
    control("Command2")->click();

    // Rows 60 to 100 take 41 of the first 100; the rest is told.
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"79 of the values picked did not fit into the bank (it ends at channel 500) "
                                       "and were not written."});
    // Row 59, the tag column and bank 0 keep their fill: only the frequency column of the chosen
    // bank, from the start row on, changes.
    EXPECT_EQ(mem_table[kColFreq][59][4], "0");
    EXPECT_EQ(mem_table[kColFreq][60][4], "100.5");
    EXPECT_EQ(mem_table[kColFreq][100][4], "140.5");
    EXPECT_EQ(mem_table[kColTag][60][4], "tag");
    EXPECT_EQ(mem_table[kColFreq][60][0], "0");
    // Writing to a real bank sets table_modified to 1, unlike the dummy bank below.
    EXPECT_EQ(table_modified, 1);
    // The grid goes into the table before the export, the redraw after.
    EXPECT_EQ(events, (std::vector<std::string>{"store", "redraw"}));
    EXPECT_EQ(count_selected(), "120");  // the window stays as it was
}

TEST_F(AdvancedImportDialogTest, ExportToTableTakesAtMostOneHundredValues) {
    open();
    import_values(120);
    control("command5")->click();
    control<QComboBox>("Combo1")->setCurrentIndex(10);  // D
    control("Command2")->click();
    // 120 values from row 1 fill rows 1 to 100 with 100.5 to 199.5; the rest does not fit.
    EXPECT_EQ(mem_table[kColFreq][1][kDummyBank], "100.5");
    EXPECT_EQ(mem_table[kColFreq][100][kDummyBank], "199.5");
    EXPECT_EQ(table_modified, 0);  // the Dummy bank is never saved
}

// The table check would have turned them into 1300, 25 or 512 MHz at the next save.
TEST_F(AdvancedImportDialogTest, ExportToTableLeavesOutAndNamesValuesTheScannerCannotHold) {
    open();
    // The scan gives six values: 146520.0, then 1.2. from "v1.2.3", 0.1465, 146.520, 600.0 and
    // 162.55.
    QApplication::clipboard()->setText("146520.0 kHz, v1.2.3, 0.1465 146.520 600.0 162.55");
    control("Command8")->click();
    control("command5")->click();
    mem_table[kColFreq][3][1] = "0155.1000";
    control<QLineEdit>("Text2")->setText("3");
    control<QComboBox>("Combo1")->setCurrentIndex(1);
    control("Command2")->click();

    const char* const rows[] = {"0155.1000", "0", "0", "146.520", "0", "162.55"};
    // From row 3 of bank 1 the six values fall on rows 3 to 8. Rows whose value is left out keep
    // "0155.1000" or "0", and the others take 146.520 and 162.55.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mem_table[kColFreq][3 + i][1], rows[i]) << 3 + i;
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    // The message names each left-out value with its channel, e.g. row 3 of bank 1 is channel 103.
    EXPECT_EQ(dialog_script::messages()[0],
              "These values are no frequency the scanner can hold and were not written; their channels keep what "
              "they held:\r\nChannel 103: 146520.0\r\nChannel 104: 1.2.\r\nChannel 105: 0.1465\r\nChannel 107: "
              "600.0\r\n\r\nA frequency is in MHz, from 25 to 1300, not between 512 and 806 nor between 960 and 1240.");
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"store", "redraw"}));
}

TEST_F(AdvancedImportDialogTest, AFileReadOnlyInPartIsTold) {
    open();
    std::string lines;
    for (int line = 0; line < 30; ++line) {
        for (int i = 0; i < 50; ++i) lines += std::to_string(100 + line * 50 + i) + ".25,";
        lines += "\n";
    }
    write("many.csv", lines);
    dialog_script::answer_text(file("many.csv"));
    control("Command1")->click();
    EXPECT_EQ(count_found(), "1050");
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Reading stopped after line 21 of the file, with more than 1000 values found. "
                                       "The values that follow were not read."});
}

// 8,000 values on the clipboard: what the limit leaves unread is told, once.
TEST_F(AdvancedImportDialogTest, ACutClipboardTextIsTold) {
    open();
    // 5000 lines take 900 times 7 plus 4100 times 8, that is 39,100 characters, under the limit,
    // so nothing is told.
    import_values(5000);
    EXPECT_TRUE(dialog_script::messages().empty());
    import_values(8000);
    // 900 lines "100.5\r\n" ... of seven characters, then 6,462 whole lines of eight
    EXPECT_EQ(count_found(), "7362");
    // The count is 900 plus 6,462. The cut falls in the next line, 7,363, and the last whole value
    // is 1000.5 plus 6,461, that is 7461.5.
    ASSERT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(dialog_script::messages()[0],
              "The clipboard text is longer than the 58000 characters read at once: it was cut in line "
              "7363, after the value 7461.5. The values that follow were not read.");
}

TEST_F(AdvancedImportDialogTest, ExportToTableWithNothingSelectedMayCloseTheWindow) {
    open();
    w->show();
    import_values(3);
    // No to the close question keeps the window and Yes hides it; neither answer writes the table
    // or calls a hook.
    dialog_script::answer_msg(msg_result::No);
    control("Command2")->click();
    EXPECT_TRUE(w->isVisible());
    dialog_script::answer_msg(msg_result::Yes);
    control("Command2")->click();
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>(2, "You did not select any frequencies. Close this window anyway?"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(mem_table[kColFreq][1][0], "0");
    EXPECT_TRUE(events.empty());
}

TEST_F(AdvancedImportDialogTest, StartChannelTakesDigitsAndStaysInsideTheBank) {
    open();
    auto* start = control<QLineEdit>("Text2");
    start->clear();
    // Only digits get in, so "a,1 2\r5" types "125"; when editing ends the value is brought into 1
    // to 100.
    QTest::keyClicks(start, "a,1 2\r5");
    EXPECT_EQ(start->text(), "125");
    emit start->editingFinished();
    EXPECT_EQ(start->text(), "100");
    start->setText("0");
    emit start->editingFinished();
    EXPECT_EQ(start->text(), "1");
}

TEST_F(AdvancedImportDialogTest, CatcherOpensOneImportWindowAndReadsTheClipboard) {
    QWidget main_window;
    // show_window hands back the same help window for the same parent, and the window keeps its
    // width when resized.
    catcher_help_window* help = catcher_help_window::show_window(&main_window);
    EXPECT_EQ(catcher_help_window::show_window(&main_window), help);
    const int width = help->width();
    help->resize(width + 200, help->height());
    EXPECT_EQ(help->width(), width);

    QApplication::clipboard()->setText("Fire 154.4300\nPolice 155.1000");
    // Command1 opens the import window as a child of the main window, already filled from the
    // clipboard.
    help->findChild<QPushButton*>("Command1")->click();
    auto* window = main_window.findChild<advanced_import_dialog*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(items(control<QListWidget>(window, "List1")), (std::vector<std::string>{"154.4300", "155.1000"}));

    // Closing the help window leaves the import window open.
    help->findChild<QPushButton*>("Command2")->click();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    QApplication::clipboard()->setText("118.1");
    // show_modeless hands back the import window already open under this parent instead of making
    // another.
    EXPECT_EQ(advanced_import_dialog::show_modeless(&main_window), window);
}
}  // namespace
