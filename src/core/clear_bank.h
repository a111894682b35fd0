#pragma once
// Turns the bank on show into a bank of empty channels.

enum class search_range_clearing { Clear, Keep };

// Every row 0..100 of bank current_bank becomes an empty channel: " " in
// every cell, "Empty" as the frequency. With search_range_clearing::Clear the
// fields 0..4 of the ten search ranges are emptied too (the older-file reader
// wants that; Clear Current Bank keeps them). A bank outside 0..10 is left
// alone.
void clear_bank(search_range_clearing ranges = search_range_clearing::Clear);
