/*
 * Sets up the program's table views and turns Qt's view state into the program's terms: a current
 * cell plus the opposite corner of the selection, and move keys into Qt cursor actions.
 * ContiguousSelection, set by set_grid_behaviour, leaves the user one block to pick, which
 * view_selection_corners then reads back from the view's current index and selection model.
 */
#include "core/view_selection.h"

#include <QHeaderView>
#include <QTableView>

void set_grid_behaviour(QTableView& view) {
    view.setSelectionMode(QAbstractItemView::ContiguousSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setWordWrap(false);
    view.horizontalHeader()->setHighlightSections(false);
    view.verticalHeader()->setHighlightSections(false);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus 6 pixels, fixed so rows do not resize.
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
}

std::optional<selection_corners> view_selection_corners(const QAbstractItemView& view) {
    const QModelIndex cur = view.currentIndex();
    if (!cur.isValid()) return std::nullopt;
    // Both corners start at the current index and stay there when no selected range holds it.
    selection_corners s{cur.row(), cur.column(), cur.row(), cur.column()};
    const int rows = view.model()->rowCount(), cols = view.model()->columnCount();
    for (const QItemSelectionRange& range : view.selectionModel()->selection()) {
        if (!range.contains(cur)) continue;
        // A range spanning every row or every column comes from a heading click.
        const bool whole = range.height() == rows || range.width() == cols;
        const bool corner = (cur.row() == range.top() || cur.row() == range.bottom()) &&
                            (cur.column() == range.left() || cur.column() == range.right());
        // Example: block rows 2..5, columns 1..3, current index (5,3) is a corner, so the current
        // cell becomes (2,1) and the selection corner stays (5,3); a current index such as (3,2)
        // inside the block gives current (2,1) and corner (5,3) instead.
        if (whole || !corner) {
            s = {range.top(), range.left(), range.bottom(), range.right()};
        } else {
            s.row = cur.row() == range.top() ? range.bottom() : range.top();
            s.col = cur.column() == range.left() ? range.right() : range.left();
        }
        // Only the first range that holds the current index is used.
        break;
    }
    return s;
}

std::optional<view_cursor_moves::CursorAction> cursor_move_of_key(int key) {
    switch (key) {
    case Qt::Key_Up: return view_cursor_moves::MoveUp;
    case Qt::Key_Down: return view_cursor_moves::MoveDown;
    case Qt::Key_Left: return view_cursor_moves::MoveLeft;
    case Qt::Key_Right: return view_cursor_moves::MoveRight;
    case Qt::Key_PageUp: return view_cursor_moves::MovePageUp;
    case Qt::Key_PageDown: return view_cursor_moves::MovePageDown;
    case Qt::Key_Home: return view_cursor_moves::MoveHome;
    case Qt::Key_End: return view_cursor_moves::MoveEnd;
    default: return std::nullopt;
    }
}
