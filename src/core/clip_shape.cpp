#include "core/clip_shape.h"

#include <algorithm>
#include <cmath>

int clip_rows(const std::string& text) {
    int rows = static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) --rows;
    return std::max(rows, 0);
}

int clip_cols(const std::string& text, int rows) {
    const int tabs = static_cast<int>(std::count(text.begin(), text.end(), '\t'));
    if (rows <= 0) return tabs;
    return static_cast<int>(std::nearbyint(static_cast<double>(tabs) / (rows + 1)));
}
