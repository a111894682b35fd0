#pragma once
// Sorting the channels of one bank of mem_table by frequency. Columns 1..12
// move; column 0 and the comment stay with their rows.

enum class sort_order { Ascending, Descending };

// Sorts rows row..row_sel (the grid's anchor row and selection end); when the
// two are the same row, the whole bank. A selection made upwards sorts nothing.
// The sort is stable: channels of equal frequency keep their order. Ascending,
// the channels with a frequency move to the top of the range and the lines
// without one become empty lines ("" cells, "Empty") at its end.
void sort_selected_rows(int bank, int row, int row_sel, sort_order order);

// True when the bank holds an EDACS trunk system (trunk type "6", or "7" while
// option6 is 0) with at least one trunk channel: sorting it needs a warning.
bool edacs_warning_due(int bank);
