#pragma once
// Reads the program's own text files item by item or line by line.
//
// An item read skips blanks, then takes either a quoted value (everything up
// to the next double quote, commas and line ends included; the rest up to the
// next comma or line end is dropped) or an unquoted value (up to the next
// comma or line end). A comma or a line end ends an item. A line read takes
// the rest of the current line whole. Line ends are CR LF, LF or CR.
#include <optional>
#include <stdexcept>
#include <string>

// Error numbers the file readers report.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrFileAccess = 75;

// A read where the file has already ended.
struct input_past_end : std::runtime_error {
    input_past_end() : std::runtime_error("input past end") {}
};

// Where a read failed, for the message "Not a valid file! Line: " + bank +
// " / " + row + " / " + col + " Error: " + number: the counters of the
// reader's loops over banks, over rows or entries and over columns or fields.
// Each is empty until its first loop starts and keeps its value afterwards, a
// finished loop leaving it one past its last value.
struct read_position {
    static constexpr int kUnset = -1;
    int bank = kUnset, row = kUnset, col = kUnset;

    std::string message(int error) const;
};

class item_reader {
public:
    explicit item_reader(std::string bytes);
    // nullopt when the file cannot be read.
    static std::optional<item_reader> open(const std::string& path);

    // Nothing is left: the next read throws input_past_end.
    bool at_end() const { return pos_ >= bytes_.size(); }

    std::string read_item();
    std::string read_line();

private:
    // Text up to the first of the stop characters or the end; the stop is
    // consumed too (a CR with the LF after it).
    std::string take_until(const char* stops);

    std::string bytes_;
    std::size_t pos_ = 0;
};
