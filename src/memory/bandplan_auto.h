#pragma once
// The chosen bandplan (setting bandplan) applied to channels: the lookup that
// fills Mode and Step of a frequency just entered in the grid, and the check
// that writes mode and step codes of whole banks into mem_table.
#include <string>

class grid_cells;

// The lookup for a frequency text in the current row of the grid, run while
// the current column is the frequency column. Plans: 1 table 1, 2 the user
// bandplan, 3, 4 and 5 tables 3, 4 and 5; 0 looks nothing up. When a plan
// row applies, Mode and Step of the current row get its texts and the
// selection is left on the current row's frequency cell alone. Returns the
// Step text written ("0" when the row's step code has no text), or "" when no
// row applied and nothing changed.
std::string bandplan_fill(grid_cells& grid, const std::string& freq_text);

// Mode and step codes of the plan row of every channel of banks 1..10 (the
// Dummy bank is left alone). The check knows plans 1 (table 1), 2 (the user
// bandplan) and 3 (table 2, whose steps are numbered like the channel
// table's); 0, 4 and 5 change nothing. True when a cell changed.
bool bandplan_check_all();

// The same for rows first..last of the bank on show, counting upward (no row
// when last lies above first).
bool bandplan_check_rows(int first, int last);
