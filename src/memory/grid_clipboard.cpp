/*
 * Converts between the clipboard's CR LF text and the grid's CR-separated clip text. Pasted values
 * are filtered per column before set_clip writes them, and the selection end is first stretched to
 * the pasted size, held at the grid's edge.
 */
#include "memory/grid_clipboard.h"

#include "memory/grid_cells.h"

#include <algorithm>
#include <cmath>

std::string clipboard_bytes(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // Everything above 126 is dropped, including letters with accents; TAB, CR and LF are
        // kept.
        if (ch > 126) continue;
        // "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
        if (ch == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += static_cast<char>(ch);
    }
    return out;
}

std::optional<std::string> copy_text(const grid_cells& grid) {
    const std::string clip = grid.clip();
    if (clip.empty()) return std::nullopt;
    std::string out;
    for (const char ch : clip) {
        out += ch;
        // Each CR of the clip text becomes CR LF for the clipboard.
        if (ch == '\r') out += '\n';
    }
    return out;
}

void blank_selection(grid_cells& grid) {
    // fill_repeat is left false afterwards, whatever it was before.
    grid.fill_repeat = true;
    grid.set_text("");
    grid.fill_repeat = false;
}

namespace {
std::string pasted_cell(int col, const std::string& value) {
    std::string out;
    for (const char ch : value) {
        if (ch == '"') continue;
        // col is the grid column; grid column 1 shows mem_table column 1, the frequency.
        if (col == 1 && !((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+')) continue;
        out += ch;
    }
    return out;
}
}  // namespace

void paste_text(grid_cells& grid, const std::string& text) {
    const int r = clip_rows(text);
    const int c = clip_cols(text, r);
    // Past the last row or column the selection stops at the grid's edge.
    if (!grid.set_row_sel(grid.row() + r)) grid.set_row_sel(grid.rows() - 1);
    if (!grid.set_col_sel(grid.col() + c)) grid.set_col_sel(grid.cols() - 1);
    std::string cells;
    for (const char ch : text)
        if (ch != '\n') cells += ch;
    if (!cells.empty()) grid.set_clip(cells, pasted_cell);
}
