/*
 * Measures and walks grid clipboard text, in which TAB separates cells and CR ends rows.
 */
#include "core/clip_shape.h"

#include <algorithm>
#include <cmath>

int clip_rows(const std::string& text) {
    int rows = static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    // A trailing CR LF ends the last row rather than starting a new one. "a\tb\r\n" therefore
    // counts 0 row breaks.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) --rows;
    return std::max(rows, 0);
}

int clip_cols(const std::string& text, int rows) {
    const int tabs = static_cast<int>(std::count(text.begin(), text.end(), '\t'));
    if (rows <= 0) return tabs;
    // rows breaks mean rows + 1 lines. For example, 5 tabs over 1 break gives 5 / 2 = 2.5, and
    // nearbyint under the default rounding makes that 2.
    return static_cast<int>(std::nearbyint(static_cast<double>(tabs) / (rows + 1)));
}

void for_each_clip_cell(const std::string& text, int top, int left, int bottom, int right,
                        const std::function<void(int row, int col, const std::string& value)>& put) {
    int r = top, c = left;
    std::string value;
    auto flush = [&] {
        // Cells outside the target block are still read, but they are not passed to put.
        if (r <= bottom && c <= right) put(r, c, value);
        value.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\t') {
            flush();
            ++c;
        } else if (ch == '\r') {
            flush();
            ++r;
            c = left;
            // Only a CR that is the very last character stops the walk here. Otherwise the closing
            // flush puts the last cell.
            if (i + 1 == text.size()) return;
        } else {
            value += ch;
        }
    }
    flush();
}
