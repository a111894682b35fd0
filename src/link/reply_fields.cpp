#include "link/reply_fields.h"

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
