/*
 * Maps between the texts the grid shows and the codes stored in mem_table, column by column.
 * On/Off columns, the name-list columns and the PL/DPL tone each have their own rule. Anything
 * that matches nothing passes through unchanged.
 */
#include "memory/grid_columns.h"

#include "core/cell_codes.h"
#include "core/freq_text.h"
#include "core/settings.h"
#include "core/tables.h"

#include <iterator>

namespace {
bool is_on_off(int table_col) {
    switch (table_col) {
    case kColTrunk:
    case kColRecord:
    case kColSpare:
    case kColBeep:
    case kColLockout:
    case kColAtten: return true;
    default: return false;
    }
}

template <std::size_t N>
std::string index_text(const char* const (&names)[N], const std::string& text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return std::to_string(i);
    return text;
}

// Each comparison works on what the one before left.
std::string tone_code_of(std::string text) {
    // The codes run in four ranges: CTCSS 1..38 gives 1..38, DCS 0..103 gives 39..142, CTCSS
    // 41..78 gives 150..187, and DCS 110..213 gives 188..291.
    for (int i = 1; i <= 38; ++i)
        if (text == ctcss_table[i]) text = std::to_string(i);
    for (int i = 0; i <= 103; ++i)
        if (text == dcs_table[i]) text = std::to_string(39 + i);
    for (int i = 41; i <= 78; ++i)
        if (text == ctcss_table[i]) text = std::to_string(109 + i);
    for (int i = 110; i <= 213; ++i)
        if (text == dcs_table[i]) text = std::to_string(78 + i);
    // An empty tone text stores "0".
    return text.empty() ? "0" : text;
}
}  // namespace

std::string code_of_display(int table_col, const std::string& text) {
    // An empty Trunk text becomes "0" before the On/Off rule; the other On/Off columns keep an
    // empty text.
    if (table_col == kColTrunk && text.empty()) return "0";
    if (is_on_off(table_col)) return text == "Off" ? "0" : text == "On" ? "1" : text;
    switch (table_col) {
    case kColDelay: return index_text(kDelayNames, text);
    case kColMode: return index_text(kModeNames, text);
    case kColStep: return index_text(kStepNames, text);
    case kColTone: return tone_code_of(text);
    default: return text;
    }
}

std::string display_of_code(int table_col, const std::string& code) {
    // All On/Off columns share one name list.
    if (is_on_off(table_col)) return code_name(kOnOffNames, code);
    switch (table_col) {
    case kColDelay: return code_name(kDelayNames, code);
    case kColMode: return code_name(kModeNames, code);
    case kColStep: return code_name(kStepNames, code);
    case kColTone: return tone_name(code);
    default: return code;
    }
}

std::string freq_display(const std::string& freq) {
    std::string t = freq;
    return setup_settings.zero == 1 ? freq_decimals(t, 4) : freq_fixed(t, 8, 5);
}
