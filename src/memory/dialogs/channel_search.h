#pragma once
// The search of the find dialog: the next channel whose frequency text or tag
// holds a text, one hit per call.
#include <optional>
#include <string>

enum class search_field { Frequency, Tag };

struct search_hit {
    int channel;      // 1..1100
    int bank_number;  // 1..10; 0 for the Dummy bank, which shows none
};

// Searches on after position, the row (one bank) or channel (all banks 1..10)
// of the last hit, 0 to start from the beginning. A hit leaves position on
// it; reaching the end without one puts position back to 0. The frequency is
// compared letter case and all, the tag without regard to case. An empty
// text finds nothing and leaves position alone.
std::optional<search_hit> find_next(const std::string& text, search_field field, bool all_banks, int bank,
                                    int& position);
