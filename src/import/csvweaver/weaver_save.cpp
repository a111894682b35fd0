#include "import/csvweaver/weaver_save.h"

namespace {
std::string csv_cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}
}  // namespace

std::vector<std::string> weaver_csv_lines(const weaver_grid& grid) {
    std::vector<std::string> lines{kWeaverFirstLine};
    for (int r = 1; r < grid.rows(); ++r) {
        std::string line;
        for (int c = 0; c < grid.cols(); ++c) line += csv_cell(grid.cell(r, c)) + ",";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string weaver_file_name(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    return path.find('.', name_start) == std::string::npos ? path + ".csv" : path;
}
