#pragma once
// The replace of the find-and-replace dialog, inside channel tags.
#include <string>

// In rows 1..100 of the bank (or of banks 0..9 with all_banks), every tag
// that is not empty and holds find (letter case and all) gets its first find
// replaced, cut to 16 characters. An empty find puts the replacement in front.
// The replacement loses double quotes, commas and control characters first:
// no tag may hold them.
void replace_in_tags(const std::string& find, const std::string& replacement, bool all_banks, int bank);
