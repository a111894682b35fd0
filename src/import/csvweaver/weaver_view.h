#pragma once
// The grid `trunkgrid` of the CSV Weaver: a table view over weaver_model that
// keeps the grid's current cell and selection corner in step with what the
// user clicks, drags and keys. Row 0 is the horizontal header and column 0
// the vertical header.
#include "import/csvweaver/weaver_grid.h"

#include <QTableView>

class weaver_view : public QTableView {
    Q_OBJECT
public:
    explicit weaver_view(QWidget* parent = nullptr);

    void set_grid(weaver_grid* grid) { grid_ = grid; }
    void setModel(QAbstractItemModel* model) override;
    // Shows the grid's selection after the code changed it.
    void show_selection();
    // The widget rectangle of a grid cell, in viewport coordinates.
    QRect cell_rect(int row, int col) const;

signals:
    // The user is about to move the current cell or the selection; the grid
    // still holds the old one.
    void leaving_selection();
    // After every change of the current cell or the selection.
    void selection_moved();

protected:
    // Shift with a move key moves the selection corner; the current cell stays.
    void keyPressEvent(QKeyEvent* event) override;
    // The right button opens the context menu over the selection as it is.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void take_user_selection();
    void adopt(int r, int c, int r_sel, int c_sel);

    weaver_grid* grid_ = nullptr;
    bool syncing_ = false;
};
