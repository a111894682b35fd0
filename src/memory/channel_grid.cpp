/*
 * Presents the channel table as a grid whose row 0 and column 0 are the table's horizontal and
 * vertical headers, so every grid coordinate is shifted by one before it reaches a Qt item or
 * model index. Cell text is converted between QString and the cp1252 strings of the rest of the
 * program on each read and write. The selection lives in grid_cells as an anchor and an end.
 * show_selection pushes it into Qt with syncing_ raised, and take_user_selection and keyPressEvent
 * pull user moves back through adopt_selection before emitting selection_changed. Column widths
 * are stored as twips beside the pixel width they produced.
 */
#include "memory/channel_grid.h"

#include "core/text_codec.h"
#include "core/view_selection.h"
#include "core/twips.h"

#include <QHeaderView>
#include <QKeyEvent>

// The widget holds one row and one column fewer than the grid, because the grid's row 0 and column
// 0 are the headers.
channel_grid::channel_grid(QWidget* parent) : QTableWidget(kGridRows - 1, kGridCols - 1, parent) {
    set_grid_behaviour(*this);
    // Column 0 only creates vertical header items. Every other column creates its horizontal
    // header item and the items of rows 1 and up, without the editable flag, so cells change only
    // through set_text_matrix.
    for (int c = 0; c < kGridCols; ++c) {
        if (c > 0) setHorizontalHeaderItem(c - 1, new QTableWidgetItem);
        for (int r = 1; r < kGridRows; ++r) {
            if (c == 0) {
                setVerticalHeaderItem(r - 1, new QTableWidgetItem);
                continue;
            }
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            setItem(r - 1, c - 1, item);
        }
    }
    // One user move raises both signals; take_user_selection drops the repeat.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { take_user_selection(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { take_user_selection(); });
}

// Grid (0, 0) has no header item and gets null; its text is kept in corner_ instead.
QTableWidgetItem* channel_grid::header_item(int row, int col) const {
    if (row == 0 && col >= 1 && col < kGridCols) return horizontalHeaderItem(col - 1);
    if (col == 0 && row >= 1 && row < kGridRows) return verticalHeaderItem(row - 1);
    return nullptr;
}

std::string channel_grid::text_matrix(int row, int col) const {
    // The corner is answered before the range check, since no item stands behind it.
    if (row == 0 && col == 0) return corner_;
    if (row < 0 || row >= kGridRows || col < 0 || col >= kGridCols) return "";
    const QTableWidgetItem* it = (row == 0 || col == 0) ? header_item(row, col) : item(row - 1, col - 1);
    return it ? to_cp1252(it->text()) : "";
}

void channel_grid::set_text_matrix(int row, int col, const std::string& text) {
    if (row == 0 && col == 0) {
        corner_ = text;
        return;
    }
    if (row < 0 || row >= kGridRows || col < 0 || col >= kGridCols) return;
    QTableWidgetItem* it = (row == 0 || col == 0) ? header_item(row, col) : item(row - 1, col - 1);
    if (it) it->setText(from_cp1252(text));
}

int channel_grid::twips_to_px(int twips) const { return ::twips_to_px(twips, logicalDpiX()); }
int channel_grid::px_to_twips(int px) const { return ::px_to_twips(px, logicalDpiX()); }

int channel_grid::col_width_px(int col) const {
    if (col == 0) return verticalHeader()->width();
    return isColumnHidden(col - 1) ? 0 : columnWidth(col - 1);
}

// Out-of-range columns are ignored. For a data column, a width that converts to 0 px or less hides
// it instead of sizing it. Column 0 is the vertical header, whose fixed width is set directly.
void channel_grid::set_col_width_twips(int col, int twips) {
    if (col < 0 || col >= kGridCols) return;
    const int px = twips_to_px(twips);
    if (col == 0) {
        verticalHeader()->setFixedWidth(px);
    } else if (px <= 0) {
        setColumnHidden(col - 1, true);
    } else {
        setColumnHidden(col - 1, false);
        setColumnWidth(col - 1, px);
    }
    // Both the twips asked for and the pixels that resulted are kept, so col_width_twips can tell
    // an untouched column from one the user dragged.
    width_twips_[static_cast<std::size_t>(col)] = twips;
    width_px_[static_cast<std::size_t>(col)] = col_width_px(col);
}

int channel_grid::col_width_twips(int col) const {
    if (col < 0 || col >= kGridCols) return 0;
    const int px = col_width_px(col);
    // A width the user has not changed is given back as it was set.
    if (px == width_px_[static_cast<std::size_t>(col)]) return width_twips_[static_cast<std::size_t>(col)];
    // At 96 dpi one pixel is 15 twips, so a stored 1000 twips cannot come back exactly from whole
    // pixels. Only a column whose pixel width changed since it was set is converted.
    return px_to_twips(px);
}

void channel_grid::set_row0_height_twips(int twips) { horizontalHeader()->setFixedHeight(twips_to_px(twips)); }

void channel_grid::set_col_alignment(int col, Qt::Alignment alignment) {
    // Column 0 starts at row 1 because grid (0, 0) is the corner and has no item; other columns
    // include their heading in row 0.
    for (int r = (col == 0 ? 1 : 0); r < kGridRows; ++r) {
        QTableWidgetItem* it = (r == 0 || col == 0) ? header_item(r, col) : item(r - 1, col - 1);
        if (it) it->setTextAlignment(alignment);
    }
}

void channel_grid::set_fixed_back_color(const QColor& color) {
    // The colour name fills both %1 places, so the header sections and the corner button share one
    // background.
    const QString c = color.name();
    setStyleSheet(QString("QHeaderView::section { background-color: %1; border: none; border-right: 1px solid "
                          "#9bbcbc; border-bottom: 1px solid #9bbcbc; padding: 0 4px; }"
                          "QTableCornerButton::section { background-color: %1; border: none; border-right: 1px "
                          "solid #9bbcbc; border-bottom: 1px solid #9bbcbc; }")
                      .arg(c));
}

void channel_grid::set_cell_back_color(int row, int col, const QColor& color) {
    // Only data cells are coloured; headers and out-of-range coordinates are ignored.
    if (row < 1 || row >= kGridRows || col < 1 || col >= kGridCols) return;
    item(row - 1, col - 1)->setBackground(color);
}

void channel_grid::show_selection() {
    // syncing_ makes take_user_selection ignore the signals raised by the calls below, so writing
    // Qt's state from the anchor and end does not feed back into the selection.
    syncing_ = true;
    const QModelIndex anchor = model()->index(row() - 1, col() - 1);
    // Qt's current index goes to the anchor. Then the block from top-left to bottom-right is
    // selected, replacing any earlier selection. Example: grid top 2, left 1, bottom 5, right 3
    // selects model rows 1..4, columns 0..2.
    setCurrentIndex(anchor);
    selectionModel()->select(
        QItemSelection(model()->index(top() - 1, left() - 1), model()->index(bottom() - 1, right() - 1)),
        QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

void channel_grid::selection_moved() {
    // Used for moves made by code, so the signal carries by_user false.
    show_selection();
    emit selection_changed(false);
}

// Qt would extend a selection from where the user last clicked or moved
// without Shift, not from a cell the code has made current since.
void channel_grid::keyPressEvent(QKeyEvent* event) {
    const auto action = cursor_move_of_key(event->key());
    // Anything but a move key with Shift alone, Ctrl+Shift included, goes to Qt's own handling.
    if (!action || event->modifiers() != Qt::ShiftModifier) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // moveCursor starts from Qt's current index: the selection end here.
    syncing_ = true;
    // NoUpdate moves only the current index and leaves the selection as it is; syncing_ keeps
    // take_user_selection from reacting to this step.
    selectionModel()->setCurrentIndex(model()->index(row_sel() - 1, col_sel() - 1), QItemSelectionModel::NoUpdate);
    // Example: with anchor (2, 1) and end (5, 3), Shift+Down starts moveCursor at model (4, 2). It
    // returns (5, 2), so the new end is grid (6, 3).
    const QModelIndex end = moveCursor(*action, Qt::NoModifier);
    syncing_ = false;
    // An invalid index, or one that lands on the old end as at the table's edge, leaves the
    // selection alone and emits nothing.
    const bool changed = end.isValid() && (end.row() + 1 != row_sel() || end.column() + 1 != col_sel());
    if (changed) adopt_selection(row(), col(), end.row() + 1, end.column() + 1);
    // Qt's current index was left on the old end, so it is put back on the anchor and the block is
    // redrawn even when nothing changed.
    show_selection();
    // The view scrolls to the end, the cell the key moved.
    scrollTo(model()->index(row_sel() - 1, col_sel() - 1));
    event->accept();
    if (changed) emit selection_changed(true);
}

// Qt moves its current index with the mouse or the arrow keys, so it marks the
// selection's end; the anchor is the opposite corner of the selected block.
void channel_grid::take_user_selection() {
    if (syncing_) return;
    // When no corners can be read from Qt, the grid keeps its own selection.
    const auto s = view_selection_corners(*this);
    if (!s) return;
    // Model indexes are zero-based; adding 1 gives grid rows and columns.
    const int r = s->row + 1, c = s->col + 1, r_sel = s->row_sel + 1, c_sel = s->col_sel + 1;
    // Qt reports one move as a current change and a selection change.
    if (r == row() && c == col() && r_sel == row_sel() && c_sel == col_sel()) return;
    adopt_selection(r, c, r_sel, c_sel);
    emit selection_changed(true);
}
