#include "import/csvweaver/weaver_open.h"

#include <algorithm>

namespace {
constexpr int kOpenCols = 10;
constexpr int kOpenRows = 100;
constexpr int kEmptyRowsAfter = 9;

bool dropped_on_read(unsigned char ch) { return ch < 10 || (ch >= 14 && ch <= 29) || ch > 127; }

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

weaver_lines read_weaver_lines(std::string_view bytes) {
    weaver_lines out;
    std::string line;
    bool stored = false;  // a line was stored since the last kept character
    auto store = [&] {
        out.lines.push_back(std::move(line));
        line.clear();
        out.too_large = out.lines.size() > kWeaverLineLimit;
    };
    for (const char c : bytes) {
        const auto ch = static_cast<unsigned char>(c);
        if (dropped_on_read(ch)) continue;
        if (ch == '\r' || ch == '\n') {
            if (!stored) {
                store();
                stored = true;
                if (out.too_large) return out;
            }
            continue;
        }
        line += c;
        stored = false;
    }
    if (!line.empty()) store();
    return out;
}

std::string mode_words_fixed(std::string line) {
    replace_all(line, ",fm,", ",FM,");
    replace_all(line, ",am,", ",AM,");
    replace_all(line, ",wfm,", ",WFM,");
    replace_all(line, ",OFF", ",Off");
    replace_all(line, ",ON", ",On");
    return line;
}

std::vector<std::string> weaver_fields(std::string_view line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ',')
            fields.emplace_back();
        else if (c != '"' && static_cast<unsigned char>(c) > 31)
            fields.back() += c;
    }
    return fields;
}

void open_empty_grid(weaver_grid& grid) {
    grid.clear(kOpenRows, kOpenCols);
    grid.number_rows();
}

void fill_weaver_grid(weaver_grid& grid, const std::vector<std::string>& lines, const line_rules& rules) {
    std::vector<std::vector<std::string>> rows;
    int cols = grid.cols();
    for (const std::string& line : lines) {
        if (!line_passes(rules, line)) continue;
        rows.push_back(weaver_fields(mode_words_fixed(line)));
        cols = std::max(cols, static_cast<int>(rows.back().size()) + 1);
    }
    if (!rows.empty()) {
        grid.clear(static_cast<int>(rows.size()) + 1 + kEmptyRowsAfter, cols);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            auto& cells = grid.row_cells(static_cast<int>(r) + 1);
            std::move(rows[r].begin(), rows[r].end(), cells.begin() + 1);
        }
    }
    grid.number_rows();
}
