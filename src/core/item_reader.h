#pragma once
// Reads the program's own text files item by item or line by line.
//
// An item read skips blanks, then takes either a quoted value (everything up
// to the next double quote, commas and line ends included; the rest up to the
// next comma or line end is dropped) or an unquoted value (up to the next
// comma or line end). A comma or a line end ends an item. A line read takes
// the rest of the current line whole. Line ends are CR LF, LF or CR.
//
// A record is what the writer puts on one line: a fixed number of items from
// the start of a line to the end of one. Files from elsewhere may hold each
// item of a record on a line of its own instead.
#include <optional>
#include <stdexcept>
#include <string>

// Error numbers the file readers report.
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrInputPastEnd = 62;
inline constexpr int kErrFileAccess = 75;
inline constexpr int kErrDamagedRecord = 59;

// A read where the file has already ended.
struct input_past_end : std::runtime_error {
    input_past_end() : std::runtime_error("input past end") {}
};

// A record that does not stand as a record: an item too many or too few, or
// a quote left open, that would move every later read.
struct damaged_record : std::runtime_error {
    explicit damaged_record(int line);
    int line;  // where the record begins, counted from 1
    // "Line <line> of the file is damaged: ..."
    std::string where() const;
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
    // The message for a damaged record: the loops reached (no item of the
    // record was read) and, on a line of its own, the line of the file.
    std::string message(const damaged_record& damage) const;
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

    // Throws damaged_record unless the next items items form a record: all on
    // one line, or each on a line of its own. A record that the file's end
    // cuts short passes; its reads then throw input_past_end.
    void expect_record(int items) const;

private:
    enum class item_end { Comma, LineEnd, FileEnd };
    struct item_span {
        std::size_t begin, end;  // the value
        std::size_t next;        // where the read after it starts
        item_end ended_by;
    };
    item_span scan_item(std::size_t from) const;
    // Past the stop found at stop (npos: the end): a CR with the LF after it.
    std::size_t past_stop(std::size_t stop) const;
    bool at_line_start() const;
    int line_at(std::size_t pos) const;

    std::string bytes_;
    std::size_t pos_ = 0;
};
