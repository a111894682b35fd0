// The main window opens the CSV Weaver modeless; the weaver outlives it.
#include "core/dialogs.h"
#include "import/csvweaver/weaver_window.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QPointer>

namespace {

class MainWindowCsvWeaverTest : public MainWindowFixture {};

TEST_F(MainWindowCsvWeaverTest, CsvFileShowsOneWeaverThatStaysAfterTheMainWindowCloses) {
    start();
    w->show();
    QAction* item = action("imp_csvnew");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QPointer<weaver_window> weaver;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<weaver_window*>(top)) weaver = c;
    ASSERT_TRUE(weaver);
    EXPECT_TRUE(weaver->isVisible());
    EXPECT_EQ(weaver->parent(), nullptr);
    EXPECT_FALSE(weaver->isModal());

    weaver->grid().set_cell(1, 1, "kept");
    item->trigger();  // the same window, as the user left it
    int weavers = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) weavers += qobject_cast<weaver_window*>(top) ? 1 : 0;
    EXPECT_EQ(weavers, 1);
    EXPECT_EQ(weaver->grid().cell(1, 1), "kept");

    ASSERT_TRUE(w->close());
    EXPECT_TRUE(weaver->isVisible());
    weaver->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(weaver);  // closed for good
}

// The main window's exit leaves an open weaver alone, edits and all; the
// weaver asks about its edits when the user closes it.
TEST_F(MainWindowCsvWeaverTest, AnEditedWeaverAsksOnlyWhenItIsClosedItself) {
    start();
    w->show();
    action("imp_csvnew")->trigger();
    QPointer<weaver_window> weaver;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<weaver_window*>(top)) weaver = c;
    ASSERT_TRUE(weaver);
    weaver->grid().set_cell(1, 1, "x");
    weaver->grid().select(1, 1, 1, 1);
    weaver->findChild<QAction*>("mnu_delete")->trigger();

    ASSERT_TRUE(w->close());
    EXPECT_TRUE(weaver->isVisible());
    EXPECT_TRUE(dialog_script::messages().empty());

    EXPECT_FALSE(weaver->close());  // Cancel
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Save changes?"});
    EXPECT_TRUE(weaver->isVisible());
    dialog_script::answer_msg(msg_result::No);
    EXPECT_TRUE(weaver->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(weaver);
}

}  // namespace
