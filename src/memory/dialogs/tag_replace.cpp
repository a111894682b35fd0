/*
 * Strips the barred characters from the replacement once, then runs the per-bank replace over
 * either the one given bank or banks 0..9. Each changed tag is edited in place in mem_table.
 */
#include "memory/dialogs/tag_replace.h"

#include "core/tables.h"

#include <algorithm>

namespace {
// The unsigned cast keeps bytes above 127 from reading as negative, so they are kept, while codes
// below 32 and 127 are barred.
bool barred(char c) {
    const auto code = static_cast<unsigned char>(c);
    return c == '"' || c == ',' || code < 32 || code == 127;
}

void replace_in_bank(const std::string& find, const std::string& replacement, int bank) {
    for (int row = 1; row <= 100; ++row) {
        std::string& tag = mem_table[kColTag][row][bank];
        const std::size_t at = tag.find(find);
        // Empty tags are skipped even when find is empty; otherwise an empty find would put the
        // replacement into every empty tag.
        if (tag.empty() || at == std::string::npos) continue;
        tag.replace(at, find.size(), replacement);
        // The cut comes after the replace, so a long replacement loses its tail.
        if (tag.size() > kTagMax) tag.resize(kTagMax);
    }
}
}  // namespace

void replace_in_tags(const std::string& find, const std::string& replacement, bool all_banks, int bank) {
    std::string clean = replacement;
    clean.erase(std::remove_if(clean.begin(), clean.end(), barred), clean.end());
    if (!all_banks) {
        replace_in_bank(find, clean, bank);
        return;
    }
    for (int b = 0; b <= 9; ++b) replace_in_bank(find, clean, b);
}
