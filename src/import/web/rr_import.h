#pragma once
// Ticked frequencies of the web service into one bank of the channel table.
#include <string>
#include <vector>

struct rr_import_row {
    std::string freq;  // a plain number the scanner can take (scanner_freq)
    std::string desc;
    std::string subtone;  // as listed
};

struct rr_tag_options {
    bool remove_spaces = true;  // "Automatically Remove Spaces from Tags"
    bool keep_short = true;     // "Do not modify tags smaller than 16 characters"
};

std::string import_tag(const std::string& desc, const rr_tag_options& options);

// The tone code of a listed subtone ("67.0", "023 D"), "" when it names no
// CTCSS tone or DCS code of the tables.
std::string import_tone_code(const std::string& subtone);

// Rows into channels 1.. of bank (0..10), at most 100: frequency in the
// table's fixed form ("0154.4300"), tag, step Auto and a matched tone; every
// other cell stays. The main window's grid is stored first and redrawn after;
// an import into banks 1..10 marks the table modified. Returns the number of
// channels written.
int import_into_bank(int bank, const std::vector<rr_import_row>& rows, const rr_tag_options& options);
