// A message box shown in the middle of work that holds the hourglass.
#include "core/dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

TEST(MsgBox, ShowsTheArrowWhileWorkHoldsTheHourglass) {
    // Turned off so that msg_box opens a real modal box, which the timer below has to close.
    dialog_script::deactivate();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape shown = Qt::WaitCursor;
    // A zero-delay timer fires inside the box's event loop; it records the cursor shown there and
    // closes the box so msg_box returns.
    QTimer::singleShot(0, [&] {
        shown = QGuiApplication::overrideCursor()->shape();
        QApplication::activeModalWidget()->close();
    });
    msg_box("No scanner detected at comport.");
    EXPECT_EQ(shown, Qt::ArrowCursor);
    // After the box the wait cursor is back, one level deep, so a single restore empties the
    // stack.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
