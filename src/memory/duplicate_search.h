#pragma once
// Finding channels with the same frequency. Frequencies are compared by
// value, so "146.51" and "0146.5100" are the same frequency.
#include <string>

// The frequency in whole Hz; 0 for an empty channel.
double frequency_key(const std::string& freq);

enum class duplicate_scope {
    CurrentBank,   // rows 1..100 of current_bank (the Dummy bank too, while shown)
    AllBanks,      // channels 1..1000 (banks 1 to 10)
    WithSubtone,   // as AllBanks, and the same PL/DPL code (one other than 0)
};

// Shows each duplicate pair, lower channel number first, in a box (OK goes
// on, Cancel stops the search): "Duplicate Channel Found: 5 and 202 /
// Frequency: 0146.5200", the first channel's frequency text. Writes the pairs
// shown to dupl.txt in the program folder, created anew; an empty
// file when nothing was found.
void find_duplicates(duplicate_scope scope);
