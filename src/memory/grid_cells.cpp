/*
 * Keeps the anchor and the selection end, checks each move against the subclass's row and column
 * count, and writes text through set_text_matrix. The text goes to the current cell, the whole
 * selection rectangle, or as clip text laid over it. Moves made by code call selection_moved;
 * adopt_selection does not.
 */
#include "memory/grid_cells.h"

#include "core/clip_shape.h"

bool grid_cells::set_row(int r) {
    if (!valid_row(r)) return false;
    row_ = row_sel_ = r;
    col_sel_ = col_;
    selection_moved();
    return true;
}

bool grid_cells::set_col(int c) {
    if (!valid_col(c)) return false;
    col_ = col_sel_ = c;
    row_sel_ = row_;
    selection_moved();
    return true;
}

bool grid_cells::set_row_sel(int r) {
    if (!valid_row(r)) return false;
    row_sel_ = r;
    selection_moved();
    return true;
}

bool grid_cells::set_col_sel(int c) {
    if (!valid_col(c)) return false;
    col_sel_ = c;
    selection_moved();
    return true;
}

// set_row and set_col collapse the selection, so they must come before the end setters; the
// reverse order would lose the end. Each call can fail on its own, and each success calls
// selection_moved.
void grid_cells::select(int r, int c, int r_sel, int c_sel) {
    set_row(r);
    set_col(c);
    set_row_sel(r_sel);
    set_col_sel(c_sel);
}

// Nothing is checked here; the values are taken as given.
void grid_cells::adopt_selection(int r, int c, int r_sel, int c_sel) {
    row_ = r;
    col_ = c;
    row_sel_ = r_sel;
    col_sel_ = c_sel;
}

void grid_cells::set_text(const std::string& text) {
    if (!fill_repeat) {
        set_text_matrix(row_, col_, text);
        return;
    }
    for (int r = top(); r <= bottom(); ++r)
        for (int c = left(); c <= right(); ++c) set_text_matrix(r, c, text);
}

void grid_cells::fill_selection(const std::string& text) {
    // Saves and restores the flag, so the caller's fill style survives.
    const bool repeat = fill_repeat;
    fill_repeat = true;
    set_text(text);
    fill_repeat = repeat;
}

std::string grid_cells::clip() const {
    std::string out;
    for (int r = top(); r <= bottom(); ++r) {
        // There is no trailing CR, and a single empty cell gives "".
        if (r > top()) out += '\r';
        for (int c = left(); c <= right(); ++c) {
            if (c > left()) out += '\t';
            out += text_matrix(r, c);
        }
    }
    return out;
}

void grid_cells::set_clip(const std::string& text,
                          const std::function<std::string(int, const std::string&)>& cell_filter) {
    for_each_clip_cell(text, top(), left(), bottom(), right(), [&](int r, int c, const std::string& value) {
        set_text_matrix(r, c, cell_filter ? cell_filter(c, value) : value);
    });
}
