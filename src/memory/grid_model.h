#pragma once
// The channel grid without a widget: the same text matrix and selection rules
// as the window's grid, for logic that is tested on its own.
#include "memory/grid_cells.h"

#include <vector>

class grid_model : public grid_cells {
public:
    explicit grid_model(int rows = 101, int cols = 12)
        : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
    std::string text_matrix(int row, int col) const override;
    void set_text_matrix(int row, int col, const std::string& text) override;

private:
    int rows_, cols_;
    std::vector<std::string> cells_;
};
