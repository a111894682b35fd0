/*
 * Splits scanner replies into CR-ended lines, either at once (whole_lines) or as input arrives
 * (line_collector, which holds back an unfinished tail). Prefix searches and refusal counts run
 * over those lines. Fields are cut with the 1-based instr and mid.
 */
#include "link/reply_fields.h"

#include <algorithm>

std::string field_after(std::string_view reply, std::string_view marker, size_t offset, size_t len) {
    const size_t p = instr(reply, marker);
    // instr returns 0 when the marker is absent, so 0 means the field is "".
    return p == 0 ? "" : mid(reply, p + offset, len);
}

std::vector<std::string_view> whole_lines(std::string_view replies) {
    std::vector<std::string_view> lines;
    // The loop stops at the last CR, so any text after it never becomes a line here.
    for (size_t start = 0, end; (end = replies.find('\r', start)) != std::string_view::npos; start = end + 1) {
        const std::string_view line = replies.substr(start, end - start);
        // Leading LFs, such as the LF of a previous CRLF, are dropped. A line of LFs only becomes
        // empty, because npos is limited to the line's size.
        lines.push_back(line.substr(std::min(line.find_first_not_of('\n'), line.size())));
    }
    return lines;
}

std::vector<std::string> line_collector::take(std::string_view input) {
    partial_ += input;
    // Everything up to the last CR is complete. Without a CR, the whole input waits in partial_.
    const size_t end = partial_.rfind('\r');
    if (end == std::string::npos) return {};
    std::vector<std::string> lines;
    for (const std::string_view line : whole_lines(std::string_view(partial_).substr(0, end + 1)))
        lines.emplace_back(line);
    // Only the unfinished tail after the last CR stays for the next take.
    partial_.erase(0, end + 1);
    return lines;
}

bool contains(std::string_view text, std::string_view needle) { return text.find(needle) != std::string_view::npos; }

bool begins_with(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

std::optional<std::string_view> reply_line(std::string_view replies, std::string_view head) {
    for (const std::string_view line : whole_lines(replies))
        if (begins_with(line, head)) return line;
    return std::nullopt;
}

bool is_refusal(std::string_view line) {
    const std::string text = trim_blanks(line);
    return text == "NG" || text == "ERR";
}

int count_refused(std::string_view replies) {
    int n = 0;
    size_t start = 0;
    // The <= bound also checks the piece after the last terminator. An empty piece is no refusal,
    // and start then passes the size and the loop ends.
    while (start <= replies.size()) {
        const size_t end = std::min(replies.find_first_of("\r\n", start), replies.size());
        if (is_refusal(replies.substr(start, end - start))) ++n;
        start = end + 1;
    }
    return n;
}
