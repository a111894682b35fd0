#include "import/csvweaver/weaver_save.h"

#include "core/text_file.h"

#include <algorithm>

namespace {
void append_csv_cell(std::string& line, const std::string& text) {
    // For example a,b is written as "a,b", and say "hi" as "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        line += c;
        if (c == '"') line += '"';
    }
    line += '"';
}
}  // namespace

std::size_t weaver_csv_line_count(const weaver_grid& grid) {
    // The fixed line plus rows 1 to the last: 110 grid rows make 110 lines, and an empty grid
    // still gives the first line.
    return static_cast<std::size_t>(std::max(grid.rows(), 1));
}

std::string weaver_csv_line(const weaver_grid& grid, std::size_t n) {
    if (n == 0) return kWeaverFirstLine;
    const auto& cells = grid.row_cells(static_cast<int>(n));
    std::string line;
    for (const std::string& cell : cells) {
        // Each cell is followed by a comma, the last one too: with cols() = 3 and held cells 1 and
        // a, the line is 1,a, and then one more comma for the cell not held, giving 1,a,,.
        append_csv_cell(line, cell);
        line += ',';
    }
    // The empty cells a row does not hold.
    line.append(static_cast<std::size_t>(grid.cols()) - cells.size(), ',');
    return line;
}

bool write_weaver_csv(const std::string& path, const weaver_grid& grid) {
    return write_text_lines(path, weaver_csv_line_count(grid),
                            [&grid](std::size_t n) { return weaver_csv_line(grid, n); });
}

std::string weaver_file_name(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    return path.find('.', name_start) == std::string::npos ? path + ".csv" : path;
}
