/*
 * Editing commands for the CSV Weaver grid: clearing, filling, removing rows, adding a column,
 * text filters and sorting. They work only through weaver_grid's cells, rows and selection fields.
 * Row 0 holds the headings and column 0 the row numbers, so commands that move rows start at row 1
 * and either put the old numbers back or call number_rows afterwards.
 */
#include "import/csvweaver/weaver_edit.h"

#include "core/numeric.h"
#include "core/text_codec.h"

#include <algorithm>
#include <array>
#include <numeric>

void delete_selection(weaver_grid& grid) {
    for (int r = grid.top(); r <= grid.bottom(); ++r)
        for (int c = grid.left(); c <= grid.right(); ++c) grid.set_cell(r, c, "");
}

// Row 0, the headings, is left out, but column 0 is included.
void select_all(weaver_grid& grid) { grid.select(1, 0, grid.rows() - 1, grid.cols() - 1); }

void fill_down(weaver_grid& grid) {
    // A selection that runs up or left from the current cell does nothing.
    if (!grid.selected_forwards()) return;
    for (int c = grid.col; c <= grid.col_sel; ++c) {
        // Each column takes the current row's text, empty text included, and it overwrites every
        // row down to row_sel.
        const std::string text = grid.cell(grid.row, c);
        for (int r = grid.row + 1; r <= grid.row_sel; ++r) grid.set_cell(r, c, text);
    }
}

void remove_selected_lines(weaver_grid& grid) {
    // count is the number of selected rows, taken from top to bottom whatever the direction of the
    // selection.
    const int first = grid.top(), count = grid.bottom() - first + 1;
    const int rows = grid.rows();
    if (first < 1 || first >= rows) return;
    // Whole rows move; the row numbers stay where they were.
    std::vector<std::string> numbers;
    // Column 0 is saved before rows move. For example, with rows 1 to 10 and rows 3 and 4
    // selected, rows 3 to 8 take the cells of rows 5 to 10, rows 9 and 10 are emptied, and column
    // 0 gets 3 to 10 back.
    for (int r = first; r < rows; ++r) numbers.push_back(grid.cell(r, 0));
    for (int r = first; r < rows; ++r) {
        // Each row that is moved from is reached later in the loop, where it is overwritten or
        // cleared, so no moved-from row is left as it is.
        auto& cells = grid.row_cells(r);
        if (r + count < rows)
            cells = std::move(grid.row_cells(r + count));
        else
            cells.clear();
        grid.set_cell(r, 0, std::move(numbers[static_cast<std::size_t>(r - first)]));
    }
}

void remove_empty_lines(weaver_grid& grid) {
    std::vector<std::vector<std::string>> kept;
    for (int r = 1; r < grid.rows(); ++r) {
        auto& cells = grid.row_cells(r);
        // A row is kept when any cell from column 1 on holds text. A row whose stored cells end at
        // column 0 has no such cell.
        if (cells.size() > 1 &&
            std::any_of(cells.begin() + 1, cells.end(), [](const std::string& t) { return !t.empty(); }))
            kept.push_back(std::move(cells));
    }
    // When no row is kept, the grid stays unchanged instead of losing all its data rows.
    if (kept.empty()) return;
    // Shrinking to the heading row first makes the regrown rows empty before the kept cells are
    // moved in.
    grid.set_rows(1);
    grid.set_rows(static_cast<int>(kept.size()) + 1);
    for (std::size_t i = 0; i < kept.size(); ++i) grid.row_cells(static_cast<int>(i) + 1) = std::move(kept[i]);
    // Kept rows still carry their old numbers in column 0, so the rows are numbered again.
    grid.number_rows();
}

void add_column(weaver_grid& grid) { grid.set_cols(grid.cols() + 1); }

std::string replace_every(std::string_view text, std::string_view find, std::string_view by) {
    // An empty find would match at every position, so the text is returned unchanged.
    if (find.empty()) return std::string(text);
    std::string out;
    std::size_t from = 0;
    // The search goes on in the original text after the match, so inserted text is never searched
    // again. For example, "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
        out.append(text, from, at - from).append(by);
        from = at + find.size();
    }
    return out.append(text, from);
}

namespace {
// Byte to byte in the other case, built once from Qt's one-character case
// mapping; a case with no single character in the code page keeps the byte.
using case_table = std::array<char, 256>;

// Each byte is decoded to one character, given its other case and encoded again. The byte stays as
// it is when the case does not change or when the encoding gives "?"; for example, "ÿ" maps to
// "Ÿ", which the code page holds.
case_table make_case_table(bool upper) {
    case_table table{};
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const QChar ch = from_cp1252(byte).at(0);
        const QChar other = upper ? ch.toUpper() : ch.toLower();
        const std::string back = to_cp1252(QString(other));
        table[static_cast<std::size_t>(b)] = other == ch || back == "?" ? byte[0] : back[0];
    }
    return table;
}

std::string in_case(const std::string& text, bool upper) {
    // Both tables are built once, on the first call, and are shared by every later call.
    static const case_table to_upper = make_case_table(true), to_lower = make_case_table(false);
    const case_table& table = upper ? to_upper : to_lower;
    std::string out = text;
    for (char& c : out) c = table[static_cast<unsigned char>(c)];
    return out;
}
}  // namespace

void apply_filter(weaver_grid& grid, cell_filter filter, const std::string& find, const std::string& by) {
    if (filter == cell_filter::none || !grid.selected_forwards()) return;
    // An empty find with the replace filter does nothing, so no cell is rewritten.
    if (filter == cell_filter::replace && find.empty()) return;
    for (int r = grid.row; r <= grid.row_sel; ++r) {
        for (int c = grid.col; c <= grid.col_sel; ++c) {
            const std::string& text = grid.cell(r, c);
            // Empty cells are skipped because no filter changes them.
            if (text.empty()) continue;
            grid.set_cell(r, c,
                          filter == cell_filter::replace ? replace_every(text, find, by)
                                                         : in_case(text, filter == cell_filter::upper));
        }
    }
}

namespace {
// A cell as the sort sees it: empty, a number or a text.
struct sort_key {
    // The order number, text, empty is the order of the kinds that less_key compares, so numbers
    // come before texts.
    enum kind_t { number, text, empty } kind;
    double value = 0;
    std::string lowered;
};

// A number is an optional sign and then digits with at most one point, holding at least one digit.
// "1.", ".5" and "-3" are numbers; "1e5", "1,5" and "+" are not.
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
    // A cell of blanks only counts as empty.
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
    // Fewer than two data rows leave nothing to sort, and a column outside the grid does nothing.
    if (rows <= 2 || col < 0 || col >= grid.cols()) return;
    std::vector<sort_key> keys;
    keys.reserve(static_cast<std::size_t>(rows - 1));
    for (int r = 1; r < rows; ++r) keys.push_back(key_of(grid.cell(r, col)));
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps rows with equal keys in their original order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const sort_key &a = keys[i], &b = keys[j];
        // An empty cell goes after a filled one in both directions. Two empty cells compare equal
        // and keep their order.
        if ((a.kind == sort_key::empty) != (b.kind == sort_key::empty)) return b.kind == sort_key::empty;
        // Descending swaps the arguments, which reverses the order of the kinds too: texts come
        // first, then numbers from the largest down, then empty cells.
        return ascending ? less_key(a, b) : less_key(b, a);
    });
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(order.size());
    // order holds 0-based data row indices, so the row read is index + 1. Every row is moved out
    // before any is written back, so no row is overwritten before it is read.
    for (const std::size_t i : order) sorted.push_back(std::move(grid.row_cells(static_cast<int>(i) + 1)));
    for (std::size_t i = 0; i < sorted.size(); ++i) grid.row_cells(static_cast<int>(i) + 1) = std::move(sorted[i]);
    grid.number_rows();
}
