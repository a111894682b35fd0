#include "import/csvweaver/weaver_open.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kOpenCols = 10;
constexpr int kOpenRows = 100;
constexpr int kEmptyRowsAfter = 9;

bool dropped_on_read(unsigned char ch) { return ch < 10 || (ch >= 14 && ch <= 29) || ch > 127; }
}  // namespace

weaver_lines read_weaver_lines(std::istream& in) {
    weaver_lines out;
    std::string line;
    bool stored = false;  // a line was stored since the last kept character
    auto store = [&] {
        out.lines.push_back(std::move(line));
        line.clear();
        out.too_large = out.lines.size() > kWeaverLineLimit;
    };
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
        const char c = *it;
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

// Each word is as long as its replacement, so the line is changed where it
// stands and a line without any of them is not copied at all.
std::string mode_words_fixed(std::string line) {
    const std::pair<std::string_view, std::string_view> words[] = {
        {",fm,", ",FM,"}, {",am,", ",AM,"}, {",wfm,", ",WFM,"}, {",OFF", ",Off"}, {",ON", ",On"}};
    for (const auto& [from, to] : words)
        for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
            line.replace(at, from.size(), to);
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

void fill_weaver_grid(weaver_grid& grid, std::vector<std::string> lines, const line_rules& rules) {
    std::vector<std::vector<std::string>> rows;
    int cols = grid.cols();
    for (std::string& line : lines) {
        if (line_passes(rules, line)) {
            std::vector<std::string> cells = weaver_fields(mode_words_fixed(std::move(line)));
            cells.insert(cells.begin(), std::string());  // the row number's place
            cols = std::max(cols, static_cast<int>(cells.size()));
            rows.push_back(std::move(cells));
        }
        std::string().swap(line);
    }
    if (!rows.empty()) {
        grid.clear(static_cast<int>(rows.size()) + 1 + kEmptyRowsAfter, cols);
        for (std::size_t r = 0; r < rows.size(); ++r) grid.row_cells(static_cast<int>(r) + 1) = std::move(rows[r]);
    }
    grid.number_rows();
}
