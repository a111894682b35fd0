/*
 * Writes picked values into the frequency column of one bank of mem_table and words what was not
 * written. export_to_bank fills rows from start on, skips each value that within_limits rejects
 * and records its channel, and counts the values that fall past row 100 or past the first
 * kTableExportMax. export_message then joins left_out_message with that count, so it needs the
 * same bank that export_to_bank was given.
 */
#include "import/advanced/table_export.h"

#include "core/freq_text.h"
#include "core/tables.h"

#include <algorithm>

namespace {
constexpr std::size_t kLeftOutShown = 10;  // a message box stays readable
}  // namespace

table_export export_to_bank(const std::vector<std::string>& values, int start, int bank) {
    table_export result;
    // The count is the smallest of the values given, 100, and the rows left up to row 100. For
    // example, start 95 with 20 values gives 101 - 95 = 6 rows (95 to 100), so 14 values are not
    // fitted. A start past 101 makes the count negative, so the loop does not run and every value
    // counts as not fitted.
    const int count = std::min({static_cast<int>(values.size()), kTableExportMax, 101 - start});
    result.not_fitted = static_cast<int>(values.size()) - std::max(count, 0);
    for (int i = 0; i < count; ++i) {
        const std::string& value = values[static_cast<std::size_t>(i)];
        const int row = start + i;
        if (!within_limits(value)) {
            // The channel is the bank times 100 plus the row; for example, bank 2, row 7 gives
            // channel 207.
            result.left_out.push_back({value, bank * 100 + row});
            continue;
        }
        mem_table[kColFreq][row][bank] = value;
        ++result.written;
    }
    return result;
}

std::string left_out_message(const std::vector<value_left_out>& left_out) {
    if (left_out.empty()) return "";
    std::string text = "These values are no frequency the scanner can hold and were not written; their channels keep "
                       "what they held:\r\n";
    // At most 10 entries are named, and the rest are only counted in the "and N more" line.
    const std::size_t shown = std::min(left_out.size(), kLeftOutShown);
    for (std::size_t i = 0; i < shown; ++i)
        text += "Channel " + std::to_string(left_out[i].channel) + ": " + left_out[i].value + "\r\n";
    if (left_out.size() > shown) text += "and " + std::to_string(left_out.size() - shown) + " more.\r\n";
    return text + "\r\nA frequency is in MHz, from 25 to 1300, not between 512 and 806 nor between 960 and 1240.";
}

std::string export_message(const table_export& done, int bank) {
    std::string text = left_out_message(done.left_out);
    if (done.not_fitted == 0) return text;
    if (!text.empty()) text += "\r\n\r\n";
    const bool one = done.not_fitted == 1;
    // The bank's last channel is bank × 100 + 100; for example, bank 3 ends at channel 400.
    return text + std::to_string(done.not_fitted) + " of the values picked did not fit into the bank (it ends at channel " +
           std::to_string(bank * 100 + 100) + ") and " + (one ? "was" : "were") + " not written.";
}
