#include "core/item_reader.h"

#include "core/text_file.h"

#include <utility>

item_reader::item_reader(std::string bytes) : bytes_(std::move(bytes)) {}

std::optional<item_reader> item_reader::open(const std::string& path) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return std::nullopt;
    return item_reader(std::move(*bytes));
}

std::string item_reader::take_until(const char* stops) {
    const std::size_t end = bytes_.find_first_of(stops, pos_);
    if (end == std::string::npos) {
        std::string text = bytes_.substr(pos_);
        pos_ = bytes_.size();
        return text;
    }
    std::string text = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return text;
}

std::string item_reader::read_item() {
    if (at_end()) throw input_past_end();
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    if (pos_ >= bytes_.size() || bytes_[pos_] != '"') return take_until(",\r\n");
    const std::size_t close = bytes_.find('"', pos_ + 1);
    const std::size_t end = close == std::string::npos ? bytes_.size() : close;
    std::string value = bytes_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = end < bytes_.size() ? end + 1 : end;
    take_until(",\r\n");
    return value;
}

std::string item_reader::read_line() {
    if (at_end()) throw input_past_end();
    return take_until("\r\n");
}

std::string read_position::message(int error) const {
    auto text = [](int v) { return v == kUnset ? std::string() : std::to_string(v); };
    return "Not a valid file! Line: " + text(bank) + " / " + text(row) + " / " + text(col) +
           " Error: " + std::to_string(error);
}
