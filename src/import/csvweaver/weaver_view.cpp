#include "import/csvweaver/weaver_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

weaver_view::weaver_view(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Rows of one height keep large files fast.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void weaver_view::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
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
    selectionModel()->select(QItemSelection(at(grid_->top(), grid_->left()), at(grid_->bottom(), grid_->right())),
                             QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
    emit selection_moved();
}

void weaver_view::adopt(int r, int c, int r_sel, int c_sel) {
    if (r == grid_->row && c == grid_->col && r_sel == grid_->row_sel && c_sel == grid_->col_sel) return;
    emit leaving_selection();
    grid_->select(r, c, r_sel, c_sel);
    emit selection_moved();
}

// Qt moves its current index with the mouse and the move keys, so it marks
// the selection's corner; the current cell is the opposite corner of the
// selected block. A heading click selects from the block's top-left cell.
void weaver_view::take_user_selection() {
    if (syncing_ || !grid_) return;
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return;
    int r = cur.row() + 1, c = cur.column() + 1, r_sel = r, c_sel = c;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (!range.contains(cur)) continue;
        const bool whole = range.height() == model()->rowCount() || range.width() == model()->columnCount();
        const bool corner = (cur.row() == range.top() || cur.row() == range.bottom()) &&
                            (cur.column() == range.left() || cur.column() == range.right());
        if (whole || !corner) {
            r = range.top() + 1;
            c = range.left() + 1;
            r_sel = range.bottom() + 1;
            c_sel = range.right() + 1;
        } else {
            r = (cur.row() == range.top() ? range.bottom() : range.top()) + 1;
            c = (cur.column() == range.left() ? range.right() : range.left()) + 1;
        }
        break;
    }
    adopt(r, c, r_sel, c_sel);
}

void weaver_view::keyPressEvent(QKeyEvent* event) {
    CursorAction action;
    switch (event->key()) {
    case Qt::Key_Up: action = MoveUp; break;
    case Qt::Key_Down: action = MoveDown; break;
    case Qt::Key_Left: action = MoveLeft; break;
    case Qt::Key_Right: action = MoveRight; break;
    case Qt::Key_PageUp: action = MovePageUp; break;
    case Qt::Key_PageDown: action = MovePageDown; break;
    case Qt::Key_Home: action = MoveHome; break;
    case Qt::Key_End: action = MoveEnd; break;
    default: QTableView::keyPressEvent(event); return;
    }
    if (event->modifiers() != Qt::ShiftModifier || !grid_) {
        QTableView::keyPressEvent(event);
        return;
    }
    // moveCursor starts from Qt's current index: the corner here.
    syncing_ = true;
    selectionModel()->setCurrentIndex(model()->index(grid_->row_sel - 1, std::max(grid_->col_sel, 1) - 1),
                                      QItemSelectionModel::NoUpdate);
    const QModelIndex end = moveCursor(action, Qt::NoModifier);
    syncing_ = false;
    if (end.isValid()) adopt(grid_->row, grid_->col, end.row() + 1, end.column() + 1);
    show_selection();
    scrollTo(model()->index(grid_->row_sel - 1, std::max(grid_->col_sel, 1) - 1));
    event->accept();
}

void weaver_view::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}
