#include "import/csvweaver/weaver_edit.h"

#include "core/numeric.h"
#include "core/text_codec.h"

#include <algorithm>
#include <numeric>

void delete_selection(weaver_grid& grid) {
    for (int r = grid.top(); r <= grid.bottom(); ++r)
        for (int c = grid.left(); c <= grid.right(); ++c) grid.set_cell(r, c, "");
}

void select_all(weaver_grid& grid) { grid.select(1, 0, grid.rows() - 1, grid.cols() - 1); }

void fill_down(weaver_grid& grid) {
    if (!grid.selected_forwards()) return;
    for (int c = grid.col; c <= grid.col_sel; ++c) {
        const std::string text = grid.cell(grid.row, c);
        for (int r = grid.row + 1; r <= grid.row_sel; ++r) grid.set_cell(r, c, text);
    }
}

void remove_selected_lines(weaver_grid& grid) {
    const int first = grid.top(), count = grid.bottom() - first + 1;
    const int rows = grid.rows();
    if (first < 1 || first >= rows) return;
    // Whole rows move; the row numbers stay where they were.
    std::vector<std::string> numbers;
    for (int r = first; r < rows; ++r) numbers.push_back(grid.cell(r, 0));
    std::vector<std::vector<std::string>> moved;
    for (int r = first; r < rows; ++r) moved.push_back(std::move(grid.row_cells(r)));
    std::rotate(moved.begin(), moved.begin() + std::min(count, rows - first), moved.end());
    for (int r = first; r < rows; ++r) {
        auto& cells = grid.row_cells(r);
        cells = std::move(moved[static_cast<std::size_t>(r - first)]);
        if (r >= rows - count) std::fill(cells.begin(), cells.end(), std::string());
        cells[0] = numbers[static_cast<std::size_t>(r - first)];
    }
}

void remove_empty_lines(weaver_grid& grid) {
    std::vector<std::vector<std::string>> kept;
    for (int r = 1; r < grid.rows(); ++r) {
        const auto& cells = grid.row_cells(r);
        if (std::any_of(cells.begin() + 1, cells.end(), [](const std::string& t) { return !t.empty(); }))
            kept.push_back(cells);
    }
    if (kept.empty()) return;
    grid.set_rows(1);
    grid.set_rows(static_cast<int>(kept.size()) + 1);
    for (std::size_t i = 0; i < kept.size(); ++i) grid.row_cells(static_cast<int>(i) + 1) = std::move(kept[i]);
    grid.number_rows();
}

void add_column(weaver_grid& grid) { grid.set_cols(grid.cols() + 1); }

void apply_filter(weaver_grid& grid, cell_filter filter, const std::string& find, const std::string& by) {
    if (filter == cell_filter::none || !grid.selected_forwards()) return;
    if (filter == cell_filter::replace && find.empty()) return;
    for (int r = grid.row; r <= grid.row_sel; ++r) {
        for (int c = grid.col; c <= grid.col_sel; ++c) {
            std::string text = grid.cell(r, c);
            if (filter == cell_filter::replace) {
                for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + by.size()))
                    text.replace(at, find.size(), by);
            } else {
                const QString t = from_cp1252(text);
                text = to_cp1252(filter == cell_filter::lower ? t.toLower() : t.toUpper());
            }
            grid.set_cell(r, c, std::move(text));
        }
    }
}

namespace {
// A cell as the sort sees it: empty, a number or a text.
struct sort_key {
    enum kind_t { number, text, empty } kind;
    double value = 0;
    std::string lowered;
};

bool is_number(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

sort_key key_of(const std::string& cell) {
    const std::size_t a = cell.find_first_not_of(' ');
    if (a == std::string::npos) return {sort_key::empty, 0, {}};
    const std::string_view t = std::string_view(cell).substr(a, cell.find_last_not_of(' ') - a + 1);
    if (is_number(t)) return {sort_key::number, val(t), {}};
    std::string lowered(t);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
    return {sort_key::text, 0, std::move(lowered)};
}

// a before b in ascending order; empty cells are placed by the caller.
bool less_key(const sort_key& a, const sort_key& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.kind == sort_key::number ? a.value < b.value : a.lowered < b.lowered;
}
}  // namespace

void sort_by_column(weaver_grid& grid, int col, bool ascending) {
    const int rows = grid.rows();
    if (rows <= 2 || col < 0 || col >= grid.cols()) return;
    std::vector<sort_key> keys;
    keys.reserve(static_cast<std::size_t>(rows - 1));
    for (int r = 1; r < rows; ++r) keys.push_back(key_of(grid.cell(r, col)));
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const sort_key &a = keys[i], &b = keys[j];
        if ((a.kind == sort_key::empty) != (b.kind == sort_key::empty)) return b.kind == sort_key::empty;
        return ascending ? less_key(a, b) : less_key(b, a);
    });
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(std::move(grid.row_cells(static_cast<int>(i) + 1)));
    for (std::size_t i = 0; i < sorted.size(); ++i) grid.row_cells(static_cast<int>(i) + 1) = std::move(sorted[i]);
    grid.number_rows();
}
