/*
 * Plain string rules behind the bank-tag dialog: how a box's text is stored, left-aligned, centred
 * or defaulted, and which typed characters a box takes.
 */
#include "memory/dialogs/bank_tag_edit.h"

#include "core/string_pos.h"
#include "core/tables.h"

std::string stored_bank_tag(std::string_view box) {
    // Text is cut to kTagMax but not trimmed, so blanks the user typed are kept.
    return box.empty() ? " " : std::string(box.substr(0, kTagMax));
}

// The cut comes before trimming, so blanks beyond the limit never count.
std::string left_bank_tag(std::string_view box) { return trim_blanks(box.substr(0, kTagMax)); }

std::string centered_bank_tag(std::string_view box) {
    const std::string tag = left_bank_tag(box);
    if (tag.empty() || tag.size() >= static_cast<size_t>(kTagMax)) return tag;
    // Example with kTagMax 16: "VHF" has 3 characters, so (16 - 3) / 2 = 6 blanks go in front, 9
    // characters in all.
    return std::string((kTagMax - tag.size()) / 2, ' ') + tag;
}

std::string default_bank_tag(int entry) {
    if (entry < 10) return "Bank: " + std::to_string(entry + 1);
    return entry == 10 ? "Dummy" : "Search";
}

bool bank_tag_key_ok(char16_t typed) {
    if (typed == u'\r' || typed == u',' || typed == u'"') return false;
    // Codes 0..25 and 32..126 pass, apart from the three refused above.
    return typed < 26 || (typed > 31 && typed < 127);
}
