/*
 * Pulls frequency-like values out of any text and reports where a scan stopped. scan_text cuts the
 * text at separator bytes and passes each token that holds a point to extracted_value;
 * found_values keeps each value once, in order, and remembers the value met last. scan_file feeds
 * the lines of a file until the list is full. clipboard_cp1252 converts and trims clipboard text
 * before it is scanned, and the message functions word where a scan stopped.
 */
#include "import/advanced/value_scan.h"

#include "core/item_reader.h"
#include "core/numeric.h"
#include "core/text_codec.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::size_t kValueMax = 15;

// The table is built at compile time and indexed by unsigned byte, so a byte of 128 or more is
// never a separator.
constexpr std::array<bool, 256> separators() {
    std::array<bool, 256> table{};
    for (const unsigned char c : {';', '>', '-', ',', '\t', ' ', '\r', '\n'}) table[c] = true;
    return table;
}
constexpr std::array<bool, 256> kSeparator = separators();

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void take_token(std::string_view token, found_values& found) {
    // This cheap test skips extracted_value for the many tokens that hold no point at all.
    if (token.find('.') == std::string_view::npos) return;
    if (auto value = extracted_value(token)) found.add(std::move(*value));
}
}  // namespace

std::optional<std::string> extracted_value(std::string_view token) {
    const std::size_t point = token.find('.');
    // The point needs at least one character on each side before its neighbours can be tested for
    // digits.
    if (point == std::string_view::npos || point == 0 || point + 1 >= token.size()) return std::nullopt;
    if (!is_digit(token[point - 1]) || !is_digit(token[point + 1])) return std::nullopt;
    const auto non_digits = [](std::string_view part) {
        return static_cast<std::size_t>(std::count_if(part.begin(), part.end(), [](char c) { return !is_digit(c); }));
    };
    // Each side loses as many characters at its outer end as it holds non-digits. For example, in
    // "f=145.500MHz" the front "f=145" holds 2 non-digits and the back "500MHz" holds 3, so the
    // value is substr(2, 12 - 2 - 3), which is "145.500".
    const std::size_t front = non_digits(token.substr(0, point));
    const std::size_t back = non_digits(token.substr(point + 1));
    std::string value(token.substr(front, token.size() - front - back));
    if (value.size() > kValueMax) value.resize(kValueMax);
    // A value that val reads as 0 or less is no value, so "0.000" is dropped.
    if (val(value) <= 0) return std::nullopt;
    return value;
}

void found_values::add(std::string value) {
    // last_ is set even for a duplicate, so a cut message can name the value met last, whether or
    // not it was listed.
    last_ = value;
    // insert reports false for a value already seen, and that value is not appended again.
    if (!seen_.insert(value).second) return;
    list_.push_back(std::move(value));
}

void scan_text(std::string_view text, found_values& found) {
    // Fullness is checked only here, so one long text can add many values past the limit.
    if (found.full() || text.empty()) return;
    std::size_t start = 0;
    // The loop stops before the last character, so a separator in that position stays inside the
    // final token. For example, in "145.5," the final token is "145.5,", and extracted_value
    // strips the comma.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!kSeparator[static_cast<unsigned char>(text[i])]) continue;
        take_token(text.substr(start, i - start), found);
        start = i + 1;
    }
    // The last character is never a separator of its own: it stays with the
    // final token.
    if (start + 1 < text.size()) take_token(text.substr(start), found);
}

file_scan scan_file(const std::string& path) {
    file_scan scan;
    auto file = item_reader::open(path);
    if (!file) return scan;
    std::size_t line = 0;
    // The test runs after each whole line, so reading stops only after the line that filled the
    // list.
    while (!file->at_end() && !scan.found.full()) {
        scan_text(file->read_line(), scan.found);
        ++line;
    }
    // stopped_after_line stays 0 when the file ran out first; otherwise it is the 1-based number
    // of the last line read.
    if (!file->at_end()) scan.stopped_after_line = line;
    return scan;
}

clipboard_text clipboard_cp1252(const QString& text) {
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone LF becomes CR LF before the length check, so the added CRs count toward the
        // limit.
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) lines += u'\r';
        lines += text[i];
    }
    const auto limit = static_cast<qsizetype>(kClipboardChars);
    if (lines.size() <= limit) return {to_cp1252(lines), false};
    // A character above 255 is never taken for a separator.
    const auto separator = [&lines](qsizetype i) { return lines[i].unicode() < 256 && kSeparator[lines[i].unicode()]; };
    qsizetype keep = limit;
    // A value the limit would cut in two is left out whole.
    if (!separator(keep)) {
        while (keep > 0 && !separator(keep - 1)) --keep;
        // keep has walked back to just after the previous separator, which drops the cut token
        // whole. For example, a token over positions 57995 to 58004 leaves keep at 57995.
        if (keep == 0) keep = limit;  // one endless token: nothing to keep whole
    }
    lines.truncate(keep);
    return {to_cp1252(lines), true};
}

std::size_t last_line_of(std::string_view text) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

std::string clipboard_cut_message(std::size_t line, const std::string& last_value) {
    return "The clipboard text is longer than the " + std::to_string(kClipboardChars) +
           " characters read at once: it was cut in line " + std::to_string(line) +
           (last_value.empty() ? "" : ", after the value " + last_value) + ". The values that follow were not read.";
}

std::string file_stop_message(std::size_t line) {
    return "Reading stopped after line " + std::to_string(line) + " of the file, with more than " +
           std::to_string(kFoundListFull) + " values found. The values that follow were not read.";
}
