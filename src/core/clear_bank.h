#pragma once
// Turns the bank on show into a bank of empty channels.

enum class SearchRanges { Clear, Keep };

// Every row 0..100 of bank current_bank becomes an empty channel: " " in
// every cell, "Empty" as the frequency. With SearchRanges::Clear the fields
// 0..4 of the ten search ranges are emptied too (the older-file reader wants
// that; Clear Current Bank keeps them). A bank outside 0..10 is left alone.
void clear_bank(SearchRanges ranges = SearchRanges::Clear);
