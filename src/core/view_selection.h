#pragma once
// The program's grids keep a current cell and a second corner of the
// selection, and commands depend on which corner is which. Qt's item views
// keep a current index that follows the mouse and the move keys instead.
#include <QAbstractItemView>
#include <optional>

class QTableView;

// A table view set up as the program's grids behave: one block of cells
// selected at a time, no editing by Qt itself, rows of one height.
void set_grid_behaviour(QTableView& view);

// Model rows and columns of the current cell and of the selection's corner.
struct selection_corners {
    int row, col, row_sel, col_sel;
};

// From what the user did in the view: Qt's current index is the corner and
// the current cell the opposite corner of the selected block that holds it; a
// whole row or column (a heading click) or a current index inside the block
// gives the block from its top-left cell. nullopt without a current index.
std::optional<selection_corners> view_selection_corners(const QAbstractItemView& view);

// Qt keeps the views' cursor moves to the views themselves; this names them
// for the key table below. Never made.
struct view_cursor_moves : QAbstractItemView {
    using QAbstractItemView::CursorAction;
    using QAbstractItemView::MoveDown;
    using QAbstractItemView::MoveEnd;
    using QAbstractItemView::MoveHome;
    using QAbstractItemView::MoveLeft;
    using QAbstractItemView::MovePageDown;
    using QAbstractItemView::MovePageUp;
    using QAbstractItemView::MoveRight;
    using QAbstractItemView::MoveUp;
};

// The cursor move a move key asks for (arrows, page up and down, home, end);
// nullopt for any other key.
std::optional<view_cursor_moves::CursorAction> cursor_move_of_key(int key);
