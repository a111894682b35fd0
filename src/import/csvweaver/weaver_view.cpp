/*
 * Keeps Qt's current index and selection in step with the weaver_grid's current cell and corner,
 * in both directions. User clicks and keys reach the grid through take_user_selection and adopt.
 * Code that changed the grid pushes it back with show_selection, whose syncing_ flag keeps the
 * signals raised by its own changes from being taken as the user's. Model indices are one less
 * than grid coordinates throughout.
 */
#include "import/csvweaver/weaver_view.h"

#include "core/view_selection.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

weaver_view::weaver_view(QWidget* parent) : QTableView(parent) {
    // Rows of one height keep large files fast.
    set_grid_behaviour(*this);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void weaver_view::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    // Connected after the base call, because setModel makes a new selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { take_user_selection(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { take_user_selection(); });
}

QRect weaver_view::cell_rect(int row, int col) const {
    return visualRect(model()->index(row - 1, col - 1));
}

void weaver_view::show_selection() {
    if (!grid_ || !model()) return;
    syncing_ = true;
    // Column 0 is the row headings: a selection that starts there shows from
    // the first data column.
    auto at = [this](int r, int c) { return model()->index(r - 1, std::max(c, 1) - 1); };
    setCurrentIndex(at(grid_->row, grid_->col));
    // The select after setCurrentIndex replaces whatever selection setCurrentIndex applied on its
    // own.
    selectionModel()->select(QItemSelection(at(grid_->top(), grid_->left()), at(grid_->bottom(), grid_->right())),
                             QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
    emit selection_moved();
}

void weaver_view::adopt(int r, int c, int r_sel, int c_sel) {
    // A repeated selection emits nothing, so it does not end an open cell edit. leaving_selection
    // fires before select, so the edit is still written to the old current cell.
    if (r == grid_->row && c == grid_->col && r_sel == grid_->row_sel && c_sel == grid_->col_sel) return;
    emit leaving_selection();
    grid_->select(r, c, r_sel, c_sel);
    emit selection_moved();
}

void weaver_view::take_user_selection() {
    if (syncing_ || !grid_) return;
    if (const auto s = view_selection_corners(*this)) adopt(s->row + 1, s->col + 1, s->row_sel + 1, s->col_sel + 1);
}

void weaver_view::keyPressEvent(QKeyEvent* event) {
    const auto action = cursor_move_of_key(event->key());
    if (!action || event->modifiers() != Qt::ShiftModifier || !grid_) {
        QTableView::keyPressEvent(event);
        return;
    }
    // moveCursor starts from Qt's current index: the corner here.
    syncing_ = true;
    selectionModel()->setCurrentIndex(model()->index(grid_->row_sel - 1, std::max(grid_->col_sel, 1) - 1),
                                      QItemSelectionModel::NoUpdate);
    // Shift+Down with current cell and corner both at (3, 2) moves from model index (2, 1) to (3,
    // 1), so the corner becomes (4, 2) and two rows are selected.
    const QModelIndex end = moveCursor(*action, Qt::NoModifier);
    syncing_ = false;
    if (end.isValid()) adopt(grid_->row, grid_->col, end.row() + 1, end.column() + 1);
    show_selection();
    scrollTo(model()->index(grid_->row_sel - 1, std::max(grid_->col_sel, 1) - 1));
    event->accept();
}

void weaver_view::mousePressEvent(QMouseEvent* event) {
    // Swallowing the press keeps the default handling from moving the current cell, while the
    // context menu still arrives through its own event.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}
