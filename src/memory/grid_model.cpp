/*
 * Stores the cells row by row in one vector. Reads out of range give "", and writes out of range
 * are ignored.
 */
#include "memory/grid_model.h"

std::string grid_model::text_matrix(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return "";
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

void grid_model::set_text_matrix(int row, int col, const std::string& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    cells_[static_cast<std::size_t>(row * cols_ + col)] = text;
}
