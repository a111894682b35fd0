/*
 * Serves the weaver_grid to a Qt table view without copying it: counts, cell texts and headings
 * are read from the grid on each request, one row and one column in. The model keeps no state of
 * its own, so code that changes the grid must report it through texts_changed, reshape or
 * append_column.
 */
#include "import/csvweaver/weaver_model.h"

#include "core/text_codec.h"

#include <algorithm>

weaver_model::weaver_model(weaver_grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int weaver_model::rowCount(const QModelIndex& parent) const {
    // Row 0 holds the headings, so a grid of 100 rows shows 99; an empty grid gives 0 rather than
    // -1.
    return parent.isValid() ? 0 : std::max(grid_.rows() - 1, 0);
}

int weaver_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.cols() - 1, 0);
}

QVariant weaver_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return from_cp1252(grid_.cell(index.row() + 1, index.column() + 1));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant weaver_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? from_cp1252(grid_.cell(0, section + 1))
                                         : from_cp1252(grid_.cell(section + 1, 0));
}

void weaver_model::texts_changed() {
    // With no data cell, index(0, 0) would be invalid, so nothing is signalled.
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}
