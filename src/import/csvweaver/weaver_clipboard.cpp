/*
 * Moves text between the clipboard and the CSV Weaver grid. weaver_clipboard_bytes turns clipboard
 * text into Windows-1252 bytes with CR LF line ends. weaver_copy_text joins the selected cells
 * with TAB and CR LF. weaver_paste grows the selection to the pasted block and hands the text to
 * for_each_clip_cell. weaver_from_clipboard rebuilds the grid with one row per line.
 */
#include "import/csvweaver/weaver_clipboard.h"

#include "core/clip_shape.h"
#include "core/text_codec.h"

#include <algorithm>

namespace {
constexpr std::size_t kClipboardChars = 58000;
constexpr int kClipboardCols = 10;
constexpr int kClipboardRows = 10;

bool dropped_from_clipboard(unsigned char ch) {
    // TAB, VT, FF, bytes 14 to 31 and every byte from 126 up are dropped; CR and LF stay, so lines
    // can still be split.
    return ch == 9 || ch == 11 || ch == 12 || (ch >= 14 && ch <= 31) || ch >= 126;
}

// One grid row from a line: runs of spaces become one, the text before the
// first space goes into column 1, the trimmed rest into column 2.
void put_line(weaver_grid& grid, int row, const std::string& line) {
    std::string squeezed;
    for (const char c : line)
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
    const std::size_t space = squeezed.find(' ');
    grid.set_cell(row, 1, squeezed.substr(0, space));
    if (space == std::string::npos) return;
    std::string rest = squeezed.substr(space + 1);
    const std::size_t a = rest.find_first_not_of(' '), b = rest.find_last_not_of(' ');
    grid.set_cell(row, 2, a == std::string::npos ? "" : rest.substr(a, b - a + 1));
}
}  // namespace

std::string weaver_clipboard_bytes(const QString& text) {
    const std::string bytes = to_cp1252(text);
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A lone LF gets a CR before it; an LF that already follows a CR is copied as it is.
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
        out += bytes[i];
    }
    return out;
}

std::optional<std::string> weaver_copy_text(const weaver_grid& grid) {
    std::string out;
    for (int r = grid.top(); r <= grid.bottom(); ++r) {
        // Rows and cells are joined with no trailing separator. An empty cell still adds its TAB,
        // so nullopt comes only from a single empty cell.
        if (r > grid.top()) out += "\r\n";
        for (int c = grid.left(); c <= grid.right(); ++c) {
            if (c > grid.left()) out += '\t';
            out += grid.cell(r, c);
        }
    }
    if (out.empty()) return std::nullopt;
    return out;
}

void weaver_paste(weaver_grid& grid, const std::string& text) {
    if (text.empty()) return;
    // The selection grows from the current cell by breaks rows and cols - 1 columns, and both are
    // capped at the grid's last row and column. For example, current cell (3, 2) with breaks 2 and
    // cols 3 selects up to (5, 4).
    const int breaks = clip_rows(text);
    const int cols = clip_cols(text, breaks) + 1;
    grid.select(grid.row, grid.col, std::min(grid.row + breaks, grid.rows() - 1),
                std::min(grid.col + cols - 1, grid.cols() - 1));
    std::string cells;
    // LF bytes are removed, so the cell text passed on is split at CR alone.
    for (const char ch : text)
        if (ch != '\n') cells += ch;
    if (cells.empty()) return;
    for_each_clip_cell(cells, grid.row, grid.col, grid.row_sel, grid.col_sel,
                       [&](int r, int c, const std::string& value) { grid.set_cell(r, c, value); });
}

void weaver_from_clipboard(weaver_grid& grid, const std::string& text) {
    // The grid is rebuilt as 10 rows by 10 columns, and columns 1 to 9 are headed by their number.
    grid.clear(kClipboardRows, kClipboardCols);
    for (int c = 1; c < kClipboardCols; ++c) grid.set_cell(0, c, std::to_string(c));
    std::string kept;
    // The appended " \r" ends a last line that had no line end. After a text that already ends in
    // a line break, it forms the line " ", which is skipped. The 58000 limit counts kept bytes
    // only.
    for (const char c : text + " \r") {
        if (kept.size() == kClipboardChars) break;
        if (!dropped_from_clipboard(static_cast<unsigned char>(c))) kept += c;
    }
    int row = 0;
    std::size_t start = 0;
    // The test uses <= so the text after the final CR is still read once; for example, an empty
    // text yields only the skipped " " line.
    while (start <= kept.size()) {
        std::size_t end = kept.find_first_of("\r\n", start);
        if (end == std::string::npos) end = kept.size();
        const std::string line = kept.substr(start, end - start);
        start = end + 1;
        // Empty lines, such as the gap between CR and LF, and a lone blank make no row.
        if (line.empty() || line == " ") continue;
        put_line(grid, ++row, line);
        // The grid grows whenever the last row is filled, so one empty row always follows the last
        // line; for example, filling row 9 of 10 rows makes 11 rows.
        if (row == grid.rows() - 1) grid.set_rows(grid.rows() + 1);
    }
    grid.number_rows();
}
