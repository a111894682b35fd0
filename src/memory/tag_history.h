#pragma once
// The tags entered so far, behind the tag drop-downs: one list for every bank
// together and one per bank 1..10. Entry 0 of each list stays empty.
#include <cstdint>
#include <string>

struct tag_histories {
    static constexpr int kMaxAll = 1000;
    static constexpr int kMaxBank = 100;

    std::string all[kMaxAll + 2];
    int16_t count = 0;
    std::string bank[10][kMaxBank + 2];
    int16_t bank_count[10] = {};

    // Only while option9 is not 0. The tag loses its leading blanks in the
    // caller's variable; a blank tag adds nothing. A full list keeps its first
    // entries and lets each further new tag overwrite its last place. The
    // Dummy bank has no list of its own.
    void add(std::string& tag, int bank_index);
    void clear();
};
