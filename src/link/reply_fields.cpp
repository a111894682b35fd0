#include "link/reply_fields.h"

size_t instr(std::string_view text, std::string_view needle, size_t start) {
    if (start < 1 || start > text.size() + 1) return 0;
    const size_t p = text.find(needle, start - 1);
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string mid(std::string_view text, size_t pos, size_t len) {
    if (pos < 1 || pos > text.size()) return "";
    return std::string(text.substr(pos - 1, len));
}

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
