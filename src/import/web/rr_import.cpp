/*
 * Turns rows picked from the web service into channel-table cells. Descriptions become tags cut to
 * kTagMax, and listed subtones become tone codes by matching them against the CTCSS and DCS
 * tables. import_into_bank writes both into consecutive channels of one bank.
 */
#include "import/web/rr_import.h"

#include "core/freq_text.h"
#include "core/main_hooks.h"
#include "core/numeric.h"
#include "core/tables.h"

#include <algorithm>

namespace {
const std::string kStepAuto = "7";
}

std::string import_tag(const std::string& desc, const rr_tag_options& options) {
    std::string tag = desc;
    // Spaces are removed only from descriptions longer than kTagMax, and only with remove_spaces
    // on; the result is then cut to kTagMax either way.
    if (!(options.keep_short && desc.size() <= kTagMax) && options.remove_spaces && desc.size() > kTagMax)
        std::erase(tag, ' ');
    if (tag.size() > kTagMax) tag.resize(kTagMax);
    return tag;
}

std::string import_tone_code(const std::string& subtone) {
    std::string tone = subtone;
    // Drops bytes 32..45 and 58..128, so digits, '.' and '/' remain: "023 D" becomes "023" and
    // "67.0" stays.
    std::erase_if(tone, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 32 && u <= 45) || (u >= 58 && u <= 128);
    });
    // A tone that reads as zero, or an empty one, gives no code.
    if (val(tone) == 0) return "";
    for (int k = 1; k <= 38; ++k)
        if (tone == ctcss_table[k]) return std::to_string(k);
    for (int k = 0; k <= 103; ++k)
        if (tone == dcs_table[k]) return std::to_string(39 + k);
    return "";
}

int import_into_bank(int bank, const std::vector<rr_import_row>& rows, const rr_tag_options& options) {
    if (bank < 0 || bank > kDummyBank) return 0;
    // Edits still in the grid reach the table before it is written over.
    store_main_bank();
    // Rows past the hundredth are ignored; row i goes to channel i+1.
    const int count = static_cast<int>(std::min<std::size_t>(rows.size(), 100));
    for (int i = 0; i < count; ++i) {
        const rr_import_row& r = rows[static_cast<std::size_t>(i)];
        const int row = i + 1;
        mem_table[kColTag][row][bank] = import_tag(r.desc, options);
        mem_table[kColFreq][row][bank] = freq_fixed_of(r.freq);
        mem_table[kColStep][row][bank] = kStepAuto;
        if (const std::string code = import_tone_code(r.subtone); !code.empty()) mem_table[kColTone][row][bank] = code;
    }
    // kDummyBank is written like any other bank but does not mark the table modified.
    if (count > 0 && bank < kDummyBank) table_modified = 1;
    start_main_redraw_timer();
    return count;
}
