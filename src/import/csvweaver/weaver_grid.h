#pragma once
// The CSV Weaver's grid without a widget: a text matrix with a heading row 0
// and a row-number column 0, a current cell (row, col) and a second corner
// of the selection (row_sel, col_sel). The corner may lie above or left of
// the current cell; commands that walk the selection upwards only leave it
// as it stands, so it is never normalised.
// A row holds its cells only up to the last one that was given text, so one
// wide line of a file does not widen every row in memory.
#include <string>
#include <vector>

class weaver_grid {
public:
    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }

    // "" outside the grid.
    const std::string& cell(int r, int c) const;
    // Ignored outside the grid.
    void set_cell(int r, int c, std::string text);

    // Every cell empty, the new size, the selection on the first data cell.
    void clear(int rows, int cols);
    // Keeps the cells that stay inside; new cells are empty.
    void set_rows(int rows);
    void set_cols(int cols);
    // Column 0 of rows 1 to the last gets 1, 2, 3 ...
    void number_rows();

    // The cells a row holds, column 0 first, for commands that move rows;
    // cells past its end are empty. Never longer than cols().
    std::vector<std::string>& row_cells(int r) { return cells_[static_cast<std::size_t>(r)]; }
    const std::vector<std::string>& row_cells(int r) const { return cells_[static_cast<std::size_t>(r)]; }
    // The cells held in memory, every row together.
    std::size_t stored_cells() const;

    // Selection, kept inside the grid by select().
    int row = 1, col = 1, row_sel = 1, col_sel = 1;
    void select(int r, int c, int r_sel, int c_sel);
    int top() const { return row < row_sel ? row : row_sel; }
    int bottom() const { return row < row_sel ? row_sel : row; }
    int left() const { return col < col_sel ? col : col_sel; }
    int right() const { return col < col_sel ? col_sel : col; }
    // The corner lies below and right of the current cell, or on it.
    bool selected_forwards() const { return row_sel >= row && col_sel >= col; }

private:
    std::vector<std::vector<std::string>> cells_;
    int cols_ = 0;
};
