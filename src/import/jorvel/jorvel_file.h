#pragma once
// The memory files of the older sibling program JORVEL, read only. They follow
// the native file's conventions with 50 channels per bank; the version in the
// first item decides which sections follow the channels. Widgets stay out of
// here: the main window wraps the reader with its tag lists, captions, file
// name box and redraw.
#include <functional>
#include <string>

// The version level of a first item: the level of the last of "V1.00" (1),
// "V1.01" and "V1.02" (2), "V1.03" (3) .. "V1.07" (7) that it holds, tested
// in that order; 0 when it holds none.
int jorvel_level(const std::string& first_item);

// Whether the file at path begins as a file this reader takes (a first item
// holding "780" and a version text) and not as a native memory file.
bool is_jorvel_file(const std::string& path);

enum class jorvel_read_status {
    Ok,
    Refused,  // no such file, or no version known: message shown, no table touched
    Failed    // cut short or damaged: message shown, what came before stays
};

struct jorvel_read_result {
    jorvel_read_status read = jorvel_read_status::Refused;
    bool bank_tags_read = false;  // bank_tags hold the file's tags, maybe in part
};

struct jorvel_hooks {
    std::function<void()> before_clear;  // the tables are about to be replaced
    // Each channel tag as soon as it is read, while option9 is 1.
    std::function<void(int bank, const std::string& tag)> add_tag_history;
};

// Checks the header first; a file it accepts replaces the whole channel
// memory: every bank emptied, the bank on show cleared (with fields 0..4 of
// the search ranges), then the sections of the file's level read in order.
jorvel_read_result read_jorvel_file(const std::string& path, const jorvel_hooks& hooks);
