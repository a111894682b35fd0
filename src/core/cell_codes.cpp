/*
 * Turns tone codes into display text, choosing the CTCSS or DCS table by code range and reaching
 * the "-" forms by subtracting kToneMinusOffset.
 */
#include "core/cell_codes.h"

#include "core/numeric.h"
#include "core/tables.h"

std::string tone_text(int code) {
    if (code == 0) return "None";
    if (code >= kToneCtcssFirst && code <= kToneCtcssLast) return ctcss_table[code];
    if (code >= kToneDcsFirst && code <= kToneDcsLast) return dcs_table[code - kToneDcsFirst];
    const int plain = code - kToneMinusOffset;
    // The "-" CTCSS entries sit 40 further into ctcss_table, and the "-" DCS entries 110 further
    // into dcs_table. Code 150 gives plain 1, which is shown as ctcss_table[41].
    if (plain >= kToneCtcssFirst && plain <= kToneCtcssLast) return ctcss_table[40 + plain];
    if (plain >= kToneDcsFirst && plain <= kToneDcsLast) return dcs_table[110 + plain - kToneDcsFirst];
    return "";
}

std::string tone_name(const std::string& code) { return tone_text(int16_of(code)); }
