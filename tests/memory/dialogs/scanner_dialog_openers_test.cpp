// The main window's entries for the dialogs that talk to the scanner: which
// window each opens, the refusal while the Virtual Control window runs, and
// the bank tags taken over after the bank-tag dialog.
#include "core/dialogs.h"
#include "core/tables.h"
#include "link/general_parameters_dialog.h"
#include "link/range_editor.h"
#include "memory/dialogs/bank_tags_dialog.h"
#include "memory/dialogs/easy_program_dialog.h"
#include "memory/dialogs/priority_dialog.h"
#include "memory/main_window.h"
#include "sim_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace {

class DialogOpeners : public SimTest {
protected:
    void start() {
        write("setup.ini", "[setup]\r\noption4=1\r\ndelay1=25\r\n");
        write("com250.ini", "[com]\r\nport=1\r\nbaud=19200\r\n");
        w = std::make_unique<main_window>();
        ASSERT_TRUE(w->start_up());
        w->show();
    }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }

    // Runs the entry; the modal window it opens is handed to act and closed.
    // The class name of that window ("" when none opened).
    std::string open_with(const char* entry, const std::function<void(QWidget*)>& act = {}) {
        std::string opened;
        QTimer poll;  // the window loads (and talks to the scanner) before it shows
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            poll.stop();
            opened = modal->objectName().toStdString();
            if (act) act(modal);
            if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
        });
        poll.start(20);
        action(entry)->trigger();
        return opened;
    }

    std::unique_ptr<main_window> w;
};

TEST_F(DialogOpeners, EachEntryOpensItsWindow) {
    start();
    EXPECT_EQ(open_with("mnu_prioch"), "prio");
    EXPECT_EQ(open_with("setdelay"), "easyprog");
    EXPECT_EQ(open_with("other82"), "bc780set");
    EXPECT_EQ(open_with("redit"), "sevent");
    EXPECT_EQ(open_with("Toolbar1_25"), "sevent");
    EXPECT_EQ(open_with("tbtags"), "banknamen");
    EXPECT_EQ(open_with("Toolbar2_26"), "banknamen");
    EXPECT_TRUE(dialog_script::messages().empty());
}

// The dialog loads (and pauses) before it shows: the entry clicked again
// meanwhile opens no second dialog in front of the first.
TEST_F(DialogOpeners, AnEntryClickedAgainWhileItsDialogLoadsOpensNoSecond) {
    start();
    std::vector<std::string> opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened.push_back(modal->objectName().toStdString());
            static_cast<QDialog*>(modal)->reject();
        }
    });
    poll.start(20);
    QTimer::singleShot(40, [&] { action("Toolbar2_26")->trigger(); });
    action("Toolbar2_26")->trigger();
    poll.stop();
    EXPECT_EQ(opened, std::vector<std::string>{"banknamen"});
    EXPECT_EQ(open_with("tbtags"), "banknamen");  // and the next entry opens as before
}

TEST_F(DialogOpeners, OtherOptionsAndRangeEditorRefuseWhileThePanelRuns) {
    start();
    vc_running = 1;
    EXPECT_EQ(open_with("other82"), "");
    EXPECT_EQ(open_with("redit"), "");
    EXPECT_EQ(dialog_script::messages(), (std::vector<std::string>{"Not possible while Virtual Control is running",
                                                                   "Not possible while Virtual Control is running"}));
    EXPECT_EQ(open_with("mnu_prioch"), "prio");  // it holds the port itself, without asking
}

TEST_F(DialogOpeners, BankTagsComeBackIntoTheTabsAndTheViewMenu) {
    start();
    open_with("tbtags", [](QWidget* dialog) { dialog->findChild<QPushButton*>("Command1_0")->click(); });
    EXPECT_EQ(table_modified, 0);  // Ok without a change
    open_with("tbtags", [](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("Text1_0")->setText("   Fire");
        dialog->findChild<QLineEdit*>("Text1_10")->setText("Spare");
        dialog->findChild<QPushButton*>("Command1_0")->click();
    });
    auto* tabs = w->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "1:    Fire");
    EXPECT_EQ(tabs->tabText(10), "D: Spare");
    EXPECT_EQ(action("bk0_0")->text(), "Fire");
    EXPECT_EQ(bank_tags[0], "   Fire");
    EXPECT_EQ(table_modified, 1);
}

// Priority channels and search ranges live in the memory file too.
TEST_F(DialogOpeners, AChangedPriorityChannelOrRangeMarksTheTable) {
    start();
    open_with("mnu_prioch", [](QWidget* dialog) { dialog->findChild<QPushButton*>("Command1")->click(); });
    open_with("redit", [](QWidget* dialog) { dialog->findChild<QPushButton*>("Command2")->click(); });
    EXPECT_EQ(table_modified, 0);
    open_with("mnu_prioch", [](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("Text1_1")->setText("150");
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(priority_channels[1], 150);
    EXPECT_EQ(table_modified, 1);
    table_modified = 0;
    open_with("redit", [](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("Text1_0")->setText("145");
        dialog->findChild<QLineEdit*>("Text2_0")->setText("146");
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(search_ranges[0][0], "0145.00000");
    EXPECT_EQ(table_modified, 1);
}

}  // namespace
