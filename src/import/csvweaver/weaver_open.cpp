#include "import/csvweaver/weaver_open.h"

#include <algorithm>
#include <iterator>
#include <optional>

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

namespace {
// A quoted field from its opening quote to one past its closing quote.
struct quoted_span {
    std::size_t first, end;
};

// The fields that begin with a double quote, each running to the quote that
// closes it (a doubled quote inside is one of its characters); nullopt when a
// quote is left open.
std::optional<std::vector<quoted_span>> quoted_fields(std::string_view line) {
    std::vector<quoted_span> spans;
    std::size_t field = 0;
    while (field < line.size()) {
        std::size_t rest = field;
        if (line[field] == '"') {
            std::size_t close = field + 1;
            for (;; close += 2) {
                close = line.find('"', close);
                if (close == std::string_view::npos) return std::nullopt;
                if (close + 1 == line.size() || line[close + 1] != '"') break;
            }
            spans.push_back({field, close + 1});
            rest = close + 1;
        }
        const std::size_t comma = line.find(',', rest);
        if (comma == std::string_view::npos) break;
        field = comma + 1;
    }
    return spans;
}

// The mode words of the line outside its quoted fields: those are hidden
// from the search behind characters no line holds, then put back.
std::string mode_words_fixed_outside(std::string line, const std::vector<quoted_span>& quoted) {
    if (quoted.empty()) return mode_words_fixed(std::move(line));
    const std::string original = line;
    for (const quoted_span& q : quoted) std::fill(line.begin() + q.first, line.begin() + q.end, '\x01');
    line = mode_words_fixed(std::move(line));
    for (const quoted_span& q : quoted)
        std::copy(original.begin() + q.first, original.begin() + q.end, line.begin() + q.first);
    return line;
}

bool kept_in_field(char c) { return static_cast<unsigned char>(c) > 31; }

std::vector<std::string> split_fields(std::string_view line, const std::vector<quoted_span>& quoted) {
    std::vector<std::string> fields(1);
    auto next = quoted.begin();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (next != quoted.end() && i == next->first) {
            for (std::size_t j = next->first + 1; j + 1 < next->end; ++j) {
                if (line[j] == '"') ++j;  // doubled
                if (kept_in_field(line[j])) fields.back() += line[j];
            }
            i = next->end - 1;
            ++next;
            continue;
        }
        const char c = line[i];
        if (c == ',')
            fields.emplace_back();
        else if (c != '"' && kept_in_field(c))
            fields.back() += c;
    }
    return fields;
}
}  // namespace

std::vector<std::string> weaver_fields(std::string line) {
    std::vector<quoted_span> quoted;
    if (line.find('"') != std::string::npos) quoted = quoted_fields(line).value_or(std::vector<quoted_span>{});
    line = mode_words_fixed_outside(std::move(line), quoted);
    return split_fields(line, quoted);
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
            std::vector<std::string> cells = weaver_fields(std::move(line));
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
