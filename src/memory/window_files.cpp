/*
 * Reads and writes the main window's small setting files, one decimal number or one text per line,
 * through read_text_lines and write_text_lines on files in the program folder. Readers return
 * nullopt only when read_text_lines gives nothing. A short or garbled file still yields values,
 * taken from fallbacks or clamps.
 */
#include "memory/window_files.h"

#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/text_file.h"

#include <vector>

namespace {
// A decimal number with blanks around it; anything else is unreadable.
std::optional<int> number_of(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const auto last = line.find_last_not_of(' ');
    const std::string t = line.substr(first, last - first + 1);
    // Only blanks are trimmed. After an optional sign, only digits and dots may follow: " 12 " and
    // "1.5" pass, "-" and "1e3" do not. The text is then converted by int32_of.
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    bool digits = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digits = true;
        else if (t[i] != '.')
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return int32_of(t);
}

std::optional<int> line_number(const std::vector<std::string>& lines, std::size_t i) {
    return i < lines.size() ? number_of(lines[i]) : std::nullopt;
}
}  // namespace

std::optional<window_place> read_window_dat() {
    const auto lines = read_text_lines(program_file(kWindowDat));
    if (!lines) return std::nullopt;
    // A missing, unreadable or negative line takes the fallback. The state below is taken as read,
    // any number, with 0 when missing.
    auto at_least_zero = [&](std::size_t i, int fallback) {
        const auto v = line_number(*lines, i);
        return v && *v >= 0 ? *v : fallback;
    };
    window_place p;
    p.left = at_least_zero(0, 100);
    p.top = at_least_zero(1, 100);
    p.width = at_least_zero(2, 1000);
    p.height = at_least_zero(3, 1000);
    p.state = line_number(*lines, 4).value_or(0);
    return p;
}

bool write_window_dat(const window_place& p) {
    return write_text_lines(program_file(kWindowDat),
                            {std::to_string(p.left), std::to_string(p.top), std::to_string(p.width),
                             std::to_string(p.height), std::to_string(p.state)});
}

std::optional<std::array<int, 11>> read_column_widths() {
    const auto lines = read_text_lines(program_file(kColumnWidthsIni));
    if (!lines) return std::nullopt;
    std::array<int, 11> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int w = line_number(*lines, i).value_or(0);
        // Missing lines read as 0 and so become 100; 8000 becomes 7000.
        widths[i] = w <= 100 ? 100 : w >= 7000 ? 7000 : w;
    }
    return widths;
}

bool write_column_widths(const std::array<int, 11>& widths) {
    std::vector<std::string> lines;
    for (const int w : widths) lines.push_back(std::to_string(w));
    return write_text_lines(program_file(kColumnWidthsIni), lines);
}

std::optional<std::string> read_last_file() {
    const auto lines = read_text_lines(program_file(kLastFileIni));
    if (!lines) return std::nullopt;
    // An empty file gives an empty path, not nullopt.
    return lines->empty() ? std::string() : lines->front();
}

bool write_last_file(const std::string& path) { return write_text_lines(program_file(kLastFileIni), {path}); }
