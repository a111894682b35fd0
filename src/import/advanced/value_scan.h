#pragma once
// Frequency-like numbers pulled out of any text: a CSV, tab-separated, plain
// text or HTML file, or the clipboard. A value is a token between separators
// (";", ">", "-", ",", tab, blank, CR, LF) whose first point has a digit on
// each side, stripped of as many characters at each end as it holds
// non-digits on that side of the point, cut to 15 characters and above 0.
// Values are kept as the text showed them, each once, in the order found.
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

inline constexpr std::size_t kFoundListFull = 1000;  // more than this stops a scan
inline constexpr std::size_t kClipboardChars = 58000;

// The value of one token, or nullopt when the token holds none.
std::optional<std::string> extracted_value(std::string_view token);

class found_values {
public:
    // Appends the value unless it is already there.
    void add(std::string value);
    const std::vector<std::string>& list() const { return list_; }
    std::size_t size() const { return list_.size(); }
    bool full() const { return list_.size() > kFoundListFull; }
    // The value met last, listed before or not; "" before the first.
    const std::string& last() const { return last_; }

private:
    std::vector<std::string> list_;
    std::unordered_set<std::string> seen_;
    std::string last_;
};

// Scans one text unless the list is already full; a single text may take the
// list past the limit.
void scan_text(std::string_view text, found_values& found);

// A file scan, and where it stopped when the list filled before the file
// ended (the last line read, 1 the first); 0 when it read the whole file.
struct file_scan {
    found_values found;
    std::size_t stopped_after_line = 0;
};

// Scans a file line by line and stops after the line that took the list past
// the limit. A file that cannot be read gives nothing.
file_scan scan_file(const std::string& path);

// Clipboard text as the program keeps text: Windows-1252 (characters it
// cannot hold become "?"), every line end CR LF, at most kClipboardChars
// characters. A longer text is cut at the last separator before the limit,
// so no value is read in part.
struct clipboard_text {
    std::string text;
    bool cut = false;
};
clipboard_text clipboard_cp1252(const QString& text);

// The line a text ends in (1 the first): CR LF, LF and CR each end a line.
std::size_t last_line_of(std::string_view text);

// What the window tells when a scan did not read its whole text.
std::string clipboard_cut_message(std::size_t line, const std::string& last_value);
std::string file_stop_message(std::size_t line);
