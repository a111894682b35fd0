#pragma once
// Moves the bank on show (current_bank) between the grid and mem_table. Between
// a redraw and the next store the grid, not the table, holds that bank.
#include <string>

class grid_cells;
struct tag_histories;

// Grid of the bank on show into mem_table, display texts to codes. Clears
// stop_waiting. Bank outside 0..10: beep, message, nothing stored.
void store_bank(grid_cells& grid, tag_histories& tags);

// One grid cell from mem_table (table column 1..13, row 1..100, grid column).
void show_cell(grid_cells& grid, tag_histories& tags, int table_col, int row, int grid_col);

// Every data cell of the bank on show from mem_table; the selection is kept.
// The bank-empty status is the caller's (empty_status_string).
void redraw_cells(grid_cells& grid, tag_histories& tags);

// 21 dashes and a blank, with the numbers of the banks that hold data and "D"
// for the Dummy bank.
std::string empty_status_string();
