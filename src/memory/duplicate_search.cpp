/*
 * Collects the non-empty channels of the chosen banks with a whole-Hz key, then compares every
 * pair in list order. Each match is shown in a message box, and the matches shown are written to
 * dupl.txt. Because banks and rows are walked upward, the lower channel number of a pair always
 * comes first.
 */
#include "memory/duplicate_search.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/program_folder.h"
#include "core/tables.h"
#include "core/text_file.h"

#include <cmath>
#include <vector>

namespace {
struct channel {
    int number;
    double freq;
    std::string freq_text;
    std::string tone;
};

// The channel number is bank × 100 + row, so bank 0 row 5 is 5 and bank 2 row 2 is 202. The scopes
// other than CurrentBank cover banks 0 to kDummyBank − 1.
std::vector<channel> channels_in(duplicate_scope scope) {
    const bool one_bank = scope == duplicate_scope::CurrentBank;
    const int first_bank = one_bank ? current_bank : 0;
    const int last_bank = one_bank ? current_bank : kDummyBank - 1;
    std::vector<channel> out;
    // A current_bank out of range gives an empty list, and so an empty dupl.txt.
    if (first_bank < 0 || last_bank > kDummyBank) return out;
    for (int bank = first_bank; bank <= last_bank; ++bank) {
        for (int row = 1; row <= 100; ++row) {
            const std::string& freq = mem_table[kColFreq][row][bank];
            const std::string& tone = mem_table[kColTone][row][bank];
            if (val(freq) == 0) continue;
            // With WithSubtone, channels whose tone value is 0 are left out before any pairing.
            if (scope == duplicate_scope::WithSubtone && val(tone) == 0) continue;
            out.push_back({bank * 100 + row, frequency_key(freq), freq, tone});
        }
    }
    return out;
}

// Adds each pair to lines and shows it, until the user cancels.
void show_pairs(const std::vector<channel>& list, duplicate_scope scope, std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const channel &a = list[i], &b = list[j];
            // Pairs are compared by the numeric key, not by the text, so different spellings of
            // one frequency match.
            if (a.freq != b.freq) continue;
            if (scope == duplicate_scope::WithSubtone && a.tone != b.tone) continue;
            lines.push_back("Duplicate Channel Found: " + std::to_string(a.number) + " and " +
                            std::to_string(b.number) + " / Frequency: " + a.freq_text);
            // Cancel returns after the pair was added to lines, so the last pair shown is still
            // written.
            if (msg_box(lines.back(), msg_buttons::OkCancel, msg_icon::Information) == msg_result::Cancel) return;
        }
    }
}
}  // namespace

// Rounded to the nearest whole number; "146.51" gives 146510000.
double frequency_key(const std::string& freq) { return std::nearbyint(val(freq) * 1e6); }

void find_duplicates(duplicate_scope scope) {
    std::vector<std::string> lines;
    show_pairs(channels_in(scope), scope, lines);
    write_text_lines(program_file("dupl.txt"), lines);
}
