#include "link/reply_fields.h"

#include <algorithm>

std::string field_after(std::string_view reply, std::string_view marker, size_t offset, size_t len) {
    const size_t p = instr(reply, marker);
    return p == 0 ? "" : mid(reply, p + offset, len);
}

std::string upto_cr(std::string_view text, size_t pos) {
    const std::string rest = mid(text, pos);
    return rest.substr(0, rest.find('\r'));
}

bool contains(std::string_view text, std::string_view needle) { return text.find(needle) != std::string_view::npos; }

bool begins_with(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

std::optional<std::string_view> reply_line(std::string_view replies, std::string_view head) {
    for (size_t start = 0, end; (end = replies.find_first_of("\r\n", start)) != std::string_view::npos;
         start = end + 1) {
        const std::string_view line = replies.substr(start, end - start);
        if (begins_with(line, head)) return line;
    }
    return std::nullopt;
}

bool is_refusal(std::string_view line) {
    const std::string text = trim_blanks(line);
    return text == "NG" || text == "ERR";
}

int count_refused(std::string_view replies) {
    int n = 0;
    size_t start = 0;
    while (start <= replies.size()) {
        const size_t end = std::min(replies.find_first_of("\r\n", start), replies.size());
        if (is_refusal(replies.substr(start, end - start))) ++n;
        start = end + 1;
    }
    return n;
}
