#include "import/csvweaver/weaver_grid.h"

#include <algorithm>

namespace {
const std::string kEmpty;
}

const std::string& weaver_grid::cell(int r, int c) const {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) return kEmpty;
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void weaver_grid::set_cell(int r, int c, std::string text) {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) return;
    cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = std::move(text);
}

void weaver_grid::clear(int rows, int cols) {
    cells_.clear();
    cols_ = 0;
    set_cols(cols);
    set_rows(rows);
    select(1, 1, 1, 1);
}

void weaver_grid::set_rows(int rows) {
    cells_.resize(static_cast<std::size_t>(std::max(rows, 0)), std::vector<std::string>(static_cast<std::size_t>(cols_)));
    select(row, col, row_sel, col_sel);
}

void weaver_grid::set_cols(int cols) {
    cols_ = std::max(cols, 0);
    for (auto& r : cells_) r.resize(static_cast<std::size_t>(cols_));
    select(row, col, row_sel, col_sel);
}

void weaver_grid::number_rows() {
    for (int r = 1; r < rows(); ++r) set_cell(r, 0, std::to_string(r));
}

void weaver_grid::select(int r, int c, int r_sel, int c_sel) {
    const int last_row = std::max(rows() - 1, 1), last_col = std::max(cols_ - 1, 0);
    row = std::clamp(r, 1, last_row);
    col = std::clamp(c, 0, last_col);
    row_sel = std::clamp(r_sel, 1, last_row);
    col_sel = std::clamp(c_sel, 0, last_col);
}
