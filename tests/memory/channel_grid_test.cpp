// The grid widget: the user's keys and clicks move the current cell and the
// selection end the way the commands read them.
#include "memory/channel_grid.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct selection_ends {
    int row, col, row_sel, col_sel;
    bool operator==(const selection_ends&) const = default;
};
std::ostream& operator<<(std::ostream& out, const selection_ends& s) {
    return out << s.row << "," << s.col << " .. " << s.row_sel << "," << s.col_sel;
}
selection_ends selection_of(const channel_grid& g) { return {g.row(), g.col(), g.row_sel(), g.col_sel()}; }
}  // namespace

TEST(ChannelGridTest, ShiftKeysMoveTheSelectionEndFromWhereTheCodeLeftIt) {
    channel_grid g;
    g.resize(800, 600);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.setColumnHidden(2, true);  // the Trunk column, as on the main window
    g.setFocus();
    auto click = [&](int r, int c) {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(r - 1, c - 1)).center());
    };
    QSignalSpy moved(&g, &channel_grid::selection_changed);

    click(20, 4);
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection_of(g), (selection_ends{20, 4, 21, 4}));

    // Enter and the commands move the cell by code; the user's next Shift key
    // goes on from there, not from the last click.
    g.select(5, 2, 5, 2);
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection_of(g), (selection_ends{5, 2, 6, 2}));
    QTest::keyClick(&g, Qt::Key_Right, Qt::ShiftModifier);  // over the hidden Trunk column
    QTest::keyClick(&g, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selection_of(g), (selection_ends{5, 2, 6, 5}));

    // An upward selection made by code keeps its anchor at the bottom.
    g.select(10, 5, 3, 2);
    moved.clear();
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection_of(g), (selection_ends{10, 5, 4, 2}));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_TRUE(moved.front().front().toBool());  // a move of the user
    EXPECT_EQ(g.selectedRanges().size(), 1);
    EXPECT_EQ(g.selectedRanges().front().topRow(), 3);
    EXPECT_EQ(g.selectedRanges().front().bottomRow(), 9);

    // A plain key collapses the selection at the current cell's neighbour.
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(selection_of(g), (selection_ends{11, 5, 11, 5}));
}
