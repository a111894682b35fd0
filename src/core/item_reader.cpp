/*
 * Splits a file held in memory into items and lines by moving one cursor, pos_. scan_item finds
 * where an item's value lies, what ended it and where the next read starts, without moving pos_.
 * read_item uses it to take an item and move on, and expect_record uses it to look ahead over a
 * whole record without moving. past_stop counts CR LF as one line end. line_at and read_position
 * turn a failure into the message the user sees.
 */
#include "core/item_reader.h"

#include "core/text_file.h"

#include <algorithm>
#include <utility>

damaged_record::damaged_record(int line) : std::runtime_error("damaged record"), line(line) {}

std::string damaged_record::where() const {
    return "Line " + std::to_string(line) + " of the file is damaged: it does not hold the items expected there.";
}

item_reader::item_reader(std::string bytes) : bytes_(std::move(bytes)) {}

std::optional<item_reader> item_reader::open(const std::string& path) {
    auto bytes = read_file_bytes(path);
    if (!bytes) return std::nullopt;
    return item_reader(std::move(*bytes));
}

// Example: with bytes "a\r\nb" and stop 1, a CR followed by LF gives 3, which is the 'b'. The size
// check keeps a CR in the last byte from reading past the end.
std::size_t item_reader::past_stop(std::size_t stop) const {
    if (stop == std::string::npos) return bytes_.size();
    if (bytes_[stop] == '\r' && stop + 1 < bytes_.size() && bytes_[stop + 1] == '\n') return stop + 2;
    return stop + 1;
}

// Example: from ` "x,y" z,w` the blank is skipped and the quotes give the value x,y. The stop is
// the comma after " z", so " z" is dropped and the item ends by Comma. A quote that never closes
// runs to the end, with FileEnd.
item_reader::item_span item_reader::scan_item(std::size_t from) const {
    const std::size_t size = bytes_.size();
    // If only blanks are left, find gives npos, so begin becomes size and the value is empty.
    std::size_t begin = std::min(bytes_.find_first_not_of(' ', from), size);
    const bool quoted = begin < size && bytes_[begin] == '"';
    std::size_t end = size;
    std::size_t rest = begin;  // where the search for the comma or line end starts
    if (quoted) {
        ++begin;
        end = std::min(bytes_.find('"', begin), size);
        rest = end < size ? end + 1 : end;
    }
    const std::size_t stop = bytes_.find_first_of(",\r\n", rest);
    if (!quoted) end = std::min(stop, size);
    const item_end ended_by = stop == std::string::npos ? item_end::FileEnd
                              : bytes_[stop] == ','    ? item_end::Comma
                                                       : item_end::LineEnd;
    return {begin, end, past_stop(stop), ended_by};
}

std::string item_reader::read_item() {
    if (at_end()) throw input_past_end();
    const item_span item = scan_item(pos_);
    pos_ = item.next;
    return bytes_.substr(item.begin, item.end - item.begin);
}

std::string item_reader::read_line() {
    if (at_end()) throw input_past_end();
    const std::size_t stop = bytes_.find_first_of("\r\n", pos_);
    std::string text = bytes_.substr(pos_, (stop == std::string::npos ? bytes_.size() : stop) - pos_);
    pos_ = past_stop(stop);
    return text;
}

bool item_reader::at_line_start() const {
    return pos_ == 0 || bytes_[pos_ - 1] == '\n' || bytes_[pos_ - 1] == '\r';
}

int item_reader::line_at(std::size_t pos) const {
    int line = 1;
    for (std::size_t i = 0; i < pos; ++i)
        if (bytes_[i] == '\n' || (bytes_[i] == '\r' && (i + 1 >= bytes_.size() || bytes_[i + 1] != '\n'))) ++line;
    return line;
}

// Looks ahead from pos_ without moving it. A record passes when it starts a line, its last item is
// not ended by a comma, and either none or all of the items before the last end a line. With 3
// items, "a,b,c" and "a\r\nb\r\nc" pass, but "a,b\r\nc" does not. If the file ends first, the loop
// just stops and the record passes.
void item_reader::expect_record(int items) const {
    if (at_end()) return;
    bool whole = at_line_start();
    std::size_t pos = pos_;
    int line_ends = 0;  // after the items before the last
    for (int i = 0; whole && i < items && pos < bytes_.size(); ++i) {
        const item_span item = scan_item(pos);
        pos = item.next;
        if (i + 1 < items)
            line_ends += item.ended_by == item_end::LineEnd ? 1 : 0;
        else
            whole = item.ended_by != item_end::Comma && (line_ends == 0 || line_ends == items - 1);
    }
    // pos_ has not moved, so this is the line where the record begins.
    if (!whole) throw damaged_record(line_at(pos_));
}

std::string read_position::message(int error) const {
    auto text = [](int v) { return v == kUnset ? std::string() : std::to_string(v); };
    return "Not a valid file! Line: " + text(bank) + " / " + text(row) + " / " + text(col) +
           " Error: " + std::to_string(error);
}

std::string read_position::message(const damaged_record& damage) const {
    read_position before_its_items = *this;
    // No item of the damaged record was read, so the column counter is shown empty.
    before_its_items.col = kUnset;
    return before_its_items.message(kErrDamagedRecord) + "\r\n" + damage.where();
}
