/*
 * Keeps the hit grid as a fixed array of 100 rows by 10 columns. A new hit is added by calling
 * shift and then put_newest, which overwrites row 1. cell, export_lines and clip read the rows
 * numbered from 1.
 */
#include "panel/hits/hit_history.h"

#include <algorithm>

// copy_backward works from the end, so each row is copied down before it is overwritten; the
// values of row 100 are lost.
void hit_history::shift() { std::copy_backward(rows_.begin(), rows_.end() - 1, rows_.end()); }

void hit_history::put_newest(const std::string& line) {
    auto& row = rows_.front();
    row.fill("");
    size_t col = 0, start = 0;
    while (col < row.size()) {
        const size_t comma = line.find(',', start);
        row[col++] = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void hit_history::clear() {
    for (auto& row : rows_) row.fill("");
}

const std::string& hit_history::cell(int row, int col) const {
    static const std::string empty;
    if (row < 1 || row > kHistoryRows || col < 0 || col >= kHistoryCols) return empty;
    return rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(col)];
}

std::vector<std::string> hit_history::export_lines() const {
    std::vector<std::string> lines{kHistoryFirstLine};
    for (const auto& row : rows_) {
        std::string line;
        for (const std::string& value : row) line += value + ",";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string hit_history::clip(int top, int left, int bottom, int right) const {
    std::string text;
    for (int r = top; r <= bottom; ++r) {
        if (r > top) text += '\r';
        for (int c = left; c <= right; ++c) {
            if (c > left) text += '\t';
            // Columns from kShownHistoryCols on stay empty in the clip, as they do in the grid,
            // but their TAB separators are still written.
            if (c < kShownHistoryCols) text += cell(r, c);
        }
    }
    return text;
}
