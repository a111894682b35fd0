#pragma once
// The CSV Weaver's grid for a Qt item view: data row r and column c are grid
// row r + 1 and column c + 1; grid row 0 gives the column headings and grid
// column 0 the row headings.
#include "import/csvweaver/weaver_grid.h"

#include <QAbstractTableModel>

class weaver_model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit weaver_model(weaver_grid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A change that may resize the grid, run between the reset signals.
    template <typename F>
    void reshape(F&& change) {
        beginResetModel();
        change();
        endResetModel();
    }
    // One column more at the right.
    template <typename F>
    void append_column(F&& change) {
        beginInsertColumns({}, columnCount(), columnCount());
        change();
        endInsertColumns();
    }
    // Cell texts changed, the size did not.
    void texts_changed();

private:
    weaver_grid& grid_;
};
