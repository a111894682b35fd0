/*
 * Stores the CSV Weaver grid as one vector of cells per row, each vector only as long as its last
 * written cell. cols_ bounds the column index; row and col hold the current cell, and row_sel and
 * col_sel the selection corner. cell returns a shared empty string for any place outside the grid
 * or past a row's stored cells, set_cell ignores writes outside the grid, and every resize clamps
 * the selection again.
 */
#include "import/csvweaver/weaver_grid.h"

#include <algorithm>

namespace {
// cell returns this by reference for every place that holds nothing, so it lives as long as the
// program.
const std::string kEmpty;
}

const std::string& weaver_grid::cell(int r, int c) const {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) return kEmpty;
    const auto& cells = cells_[static_cast<std::size_t>(r)];
    return static_cast<std::size_t>(c) < cells.size() ? cells[static_cast<std::size_t>(c)] : kEmpty;
}

void weaver_grid::set_cell(int r, int c, std::string text) {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) return;
    auto& cells = cells_[static_cast<std::size_t>(r)];
    const auto at = static_cast<std::size_t>(c);
    if (at >= cells.size()) {
        // Writing empty text past a row's stored cells stores nothing, so rows stay short.
        if (text.empty()) return;
        cells.resize(at + 1);
    }
    cells[at] = std::move(text);
}

void weaver_grid::clear(int rows, int cols) {
    cells_.clear();
    cols_ = 0;
    // Columns are set before rows, then the selection is reset to the first data cell of column 1.
    set_cols(cols);
    set_rows(rows);
    select(1, 1, 1, 1);
}

void weaver_grid::set_rows(int rows) {
    // A negative count becomes 0, and added rows start with no stored cells.
    cells_.resize(static_cast<std::size_t>(std::max(rows, 0)));
    select(row, col, row_sel, col_sel);
}

void weaver_grid::set_cols(int cols) {
    cols_ = std::max(cols, 0);
    for (auto& r : cells_)
        if (r.size() > static_cast<std::size_t>(cols_)) r.resize(static_cast<std::size_t>(cols_));
    select(row, col, row_sel, col_sel);
}

std::size_t weaver_grid::stored_cells() const {
    std::size_t n = 0;
    for (const auto& r : cells_) n += r.size();
    return n;
}

void weaver_grid::number_rows() {
    // Row 0, the heading row, is never numbered.
    for (int r = 1; r < rows(); ++r) set_cell(r, 0, std::to_string(r));
}

void weaver_grid::select(int r, int c, int r_sel, int c_sel) {
    // Both row bounds are at least 1, so the current row never falls on the heading row. For
    // example, a grid of one row still gets row 1, whose cell reads give the empty string.
    const int last_row = std::max(rows() - 1, 1), last_col = std::max(cols_ - 1, 0);
    row = std::clamp(r, 1, last_row);
    col = std::clamp(c, 0, last_col);
    row_sel = std::clamp(r_sel, 1, last_row);
    col_sel = std::clamp(c_sel, 0, last_col);
}
