#pragma once
// The channel grid of the main window: a QTableWidget addressed as a grid
// whose row 0 is the heading row (the horizontal header) and column 0 the
// channel-number column (the vertical header), so grid row r is channel r of
// the shown bank. The main window's commands, the selection (grid_cells) and
// the column widths count rows and columns with the headers included, which
// is why the grid keeps that count rather than the table widget's own. Sizes
// are kept in twips, so stored widths come back unchanged.
#include "memory/grid_cells.h"
#include "memory/grid_columns.h"

#include <QTableWidget>
#include <array>

class channel_grid : public QTableWidget, public grid_cells {
    Q_OBJECT
public:
    explicit channel_grid(QWidget* parent = nullptr);

    // row() is the anchor row; row(item) stays QTableWidget's.
    using grid_cells::row;
    using QTableWidget::row;

    int rows() const override { return kGridRows; }
    int cols() const override { return kGridCols; }
    std::string text_matrix(int row, int col) const override;
    void set_text_matrix(int row, int col, const std::string& text) override;

    // A width of 0 hides the column.
    void set_col_width_twips(int col, int twips);
    int col_width_twips(int col) const;
    void set_row0_height_twips(int twips);
    void set_col_alignment(int col, Qt::Alignment alignment);
    void set_fixed_back_color(const QColor& color);
    void set_cell_back_color(int row, int col, const QColor& color);

    int twips_to_px(int twips) const;
    int px_to_twips(int px) const;

signals:
    // After every move of the current cell or the selection end; by_user is
    // false for moves made by code.
    void selection_changed(bool by_user);

protected:
    void selection_moved() override;
    // Shift with a move key moves the selection end; the anchor stays.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Qt's current index and selection from the anchor and the end.
    void show_selection();
    void take_user_selection();
    int col_width_px(int col) const;
    QTableWidgetItem* header_item(int row, int col) const;

    bool syncing_ = false;
    std::string corner_;
    std::array<int, kGridCols> width_twips_{};
    std::array<int, kGridCols> width_px_{};
};
