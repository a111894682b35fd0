/*
 * Keeps the tag histories as one-based lists in fixed arrays, each count naming the last filled
 * place.
 */
#include "memory/tag_history.h"

#include "core/settings.h"

#include <algorithm>

namespace {
void add_to(std::string* list, int16_t& count, const std::string& tag) {
    // The search covers entry 0 through entry count, so a tag already present is not added twice.
    if (std::find(list, list + count + 1, tag) != list + count + 1) return;
    ++count;
    list[count] = tag;
}
}  // namespace

void tag_histories::add(std::string& tag, int bank_index) {
    if (setup_settings.option9 == 0) return;
    tag.erase(0, std::min(tag.find_first_not_of(' '), tag.size()));
    if (tag.empty()) return;
    // Clamping before adding makes a full list of 1000 write index 1001, the last array place, on
    // every new tag.
    if (count > kMaxAll) count = kMaxAll;
    for (int16_t& c : bank_count)
        if (c > kMaxBank) c = kMaxBank;
    add_to(all, count, tag);
    if (bank_index >= 0 && bank_index <= 9) add_to(bank[bank_index], bank_count[bank_index], tag);
}

void tag_histories::clear() {
    for (std::string& s : all) s.clear();
    count = 0;
    for (int b = 0; b < 10; ++b) {
        for (std::string& s : bank[b]) s.clear();
        bank_count[b] = 0;
    }
}
