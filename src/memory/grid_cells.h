#pragma once
// The channel grid as the rest of the main window sees it: a text matrix with
// a fixed heading row 0 and a fixed channel-number column 0, a current cell
// (the anchor, Row/Col) and a selection end (RowSel/ColSel). Commands depend
// on the direction of a selection, so the anchor is kept as it was set, never
// normalised to the top-left corner.
//
// Two implementations: grid_model (no widgets, for tests and logic) and
// channel_grid (the QTableWidget on the main window).
#include <functional>
#include <string>

class grid_cells {
public:
    virtual ~grid_cells() = default;

    virtual int rows() const = 0;  // heading row included
    virtual int cols() const = 0;  // channel-number column included
    virtual std::string text_matrix(int row, int col) const = 0;
    virtual void set_text_matrix(int row, int col, const std::string& text) = 0;

    int row() const { return row_; }
    int col() const { return col_; }
    int row_sel() const { return row_sel_; }
    int col_sel() const { return col_sel_; }
    // Making a cell current collapses the selection to that cell. A row or
    // column outside the data cells is refused (false, nothing changes).
    bool set_row(int r);
    bool set_col(int c);
    // Moves the selection end only.
    bool set_row_sel(int r);
    bool set_col_sel(int c);
    // Anchor first, then the end.
    void select(int r, int c, int r_sel, int c_sel);

    int top() const { return row_ < row_sel_ ? row_ : row_sel_; }
    int bottom() const { return row_ < row_sel_ ? row_sel_ : row_; }
    int left() const { return col_ < col_sel_ ? col_ : col_sel_; }
    int right() const { return col_ < col_sel_ ? col_sel_ : col_; }

    // Fill style: false writes the current cell only, true every selected cell.
    bool fill_repeat = false;
    std::string text() const { return text_matrix(row_, col_); }
    void set_text(const std::string& text);
    // Writes every selected cell, whatever the fill style.
    void fill_selection(const std::string& text);

    // The selection as text: TAB between the cells of a row, CR between rows.
    std::string clip() const;
    // Writes text from the selection's top-left cell: TAB moves to the next
    // column, CR to the next row; what falls outside the selection is dropped.
    // cell_filter, when given, shapes each value for its column first.
    void set_clip(const std::string& text,
                  const std::function<std::string(int col, const std::string& value)>& cell_filter = {});

protected:
    // Called after the code moved the current cell or the selection end.
    virtual void selection_moved() {}
    // Takes over a selection the user made in the widget, without a callback.
    void adopt_selection(int r, int c, int r_sel, int c_sel);

private:
    bool valid_row(int r) const { return r >= 1 && r < rows(); }
    bool valid_col(int c) const { return c >= 1 && c < cols(); }
    int row_ = 1, col_ = 1, row_sel_ = 1, col_sel_ = 1;
};
