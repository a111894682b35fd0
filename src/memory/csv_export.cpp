/*
 * Builds the lines of the CSV exports from the global channel, trunk-ID and search-range tables.
 * Each record goes through joined, which puts commas between fields after blanked has turned any
 * comma inside a field into a blank, so the columns never shift. export_lines picks the heading
 * and the builders for a dialog choice. csv_file_name settles the file name on its own.
 */
#include "memory/csv_export.h"

#include "core/cell_codes.h"
#include "core/numeric.h"
#include "core/tables.h"

#include <algorithm>
#include <cctype>

namespace {

// A comma inside a field would shift every column after it.
std::string blanked(std::string text, const char* chars = ",") {
    // Each character that matches any one in chars becomes a blank, so the length stays the same.
    for (char& c : text)
        for (const char* p = chars; *p; ++p)
            if (c == *p) c = ' ';
    return text;
}

std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += blanked(fields[i]);
    }
    return line;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

}  // namespace

std::vector<std::string> export_bank_csv(int bank) {
    std::vector<std::string> lines;
    // Example: bank 2, row 5 gives the fields "3" and "205"; banks are counted from 1 and channel
    // numbers run on across banks.
    for (int row = 1; row <= 100; ++row) {
        auto cell = [&](int col) -> const std::string& { return mem_table[col][row][bank]; };
        // A channel whose frequency has no value above zero gets the placeholder line instead of
        // its fields.
        if (val(cell(kColFreq)) <= 0) {
            lines.push_back("Empty,,,,,,,,,,,");
            continue;
        }
        // Tags lose semicolons as well as commas; joined alone would blank only commas.
        lines.push_back(joined({std::to_string(bank + 1), std::to_string(bank * 100 + row), cell(kColFreq),
                                blanked(cell(kColTag), ",;"), code_name(kOnOffNames, cell(kColTrunk)),
                                code_name(kDelayNames, cell(kColDelay)), code_name(kOnOffNames, cell(kColRecord)),
                                code_name(kOnOffNames, cell(kColBeep)), tone_name(cell(kColTone)),
                                code_name(kOnOffNames, cell(kColLockout)), code_name(kOnOffNames, cell(kColAtten)),
                                code_name(kModeNames, cell(kColMode)), code_name(kStepNames, cell(kColStep))}));
    }
    return lines;
}

std::vector<std::string> export_ids_csv(int bank) {
    std::vector<std::string> lines;
    for (int list = 1; list <= 10; ++list) {
        for (int slot = 1; slot <= 10; ++slot) {
            // Slot 10 of a list is its entry with the last digit 0.
            const int id = 10 * (list - 1) + slot % 10;
            // The index field shows list and slot as numbered, for example "3_10", while the
            // tables are read at id 20. Slot 4 of list 3 reads id 24.
            lines.push_back(joined({std::to_string(list) + "_" + std::to_string(slot), id_table[0][id][bank],
                                    id_table[1][id][bank]}));
        }
    }
    return lines;
}

std::vector<std::string> export_search_csv() {
    std::vector<std::string> lines = {"Start,End,Tag,Mode,Step"};
    for (int r = 0; r < 10; ++r) {
        // A range whose start has no value above zero is written as the placeholder. Rows 0, 1 and
        // 4 of search_ranges hold start, end and tag; rows 2 and 3 hold the mode and step codes.
        if (val(search_ranges[0][r]) <= 0) {
            lines.push_back("Empty,,,,");
            continue;
        }
        lines.push_back(joined({search_ranges[0][r], search_ranges[1][r], search_ranges[4][r],
                                code_name(kSearchModeNames, search_ranges[2][r]),
                                code_name(kSearchStepNames, search_ranges[3][r])}));
    }
    return lines;
}

std::vector<std::string> export_lines(export_choice choice, int bank) {
    std::vector<std::string> lines;
    // Channel and ID exports put one heading first. The all-banks choices append banks 0..9 under
    // it, which gives 1001 lines for channels.
    switch (choice) {
    case export_choice::CurrentBank:
        lines.push_back(kChannelCsvHeading);
        append(lines, export_bank_csv(bank));
        break;
    case export_choice::AllBanks:
        lines.push_back(kChannelCsvHeading);
        for (int b = 0; b < 10; ++b) append(lines, export_bank_csv(b));
        break;
    // The search export brings its own heading.
    case export_choice::SearchRanges: lines = export_search_csv(); break;
    case export_choice::IdsCurrentBank:
        lines.push_back(kIdCsvHeading);
        append(lines, export_ids_csv(bank));
        break;
    case export_choice::IdsAllBanks:
        lines.push_back(kIdCsvHeading);
        for (int b = 0; b < 10; ++b) append(lines, export_ids_csv(b));
        break;
    }
    return lines;
}

std::string csv_file_name(const std::string& chosen) {
    std::string upper = chosen;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The test ignores case and looks anywhere in the name: "mem.csv" and "a.CSV.old" stay as
    // chosen, while "mem" becomes "mem.CSV".
    return upper.find(".CSV") != std::string::npos ? chosen : chosen + ".CSV";
}
