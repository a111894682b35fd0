#pragma once
// Commands on whole channel lines of one bank of mem_table. A line is columns
// 0..12 of a row; the comment (column 13) never moves and stays with its row
// number. row and row_sel are the grid's anchor row and selection end: a
// selection made upwards (row_sel < row) selects no line.

// Channels with a frequency move to the top in their order; every other line
// becomes an empty line (" " in every cell, "Empty" as the frequency).
void remove_empty_lines(int bank);

// The highest row of those that inserting lines at row..row_sel pushes off the
// end of the bank and that holds a channel; 0 when no such row holds one.
int lost_row_with_data(int bank, int row, int row_sel);
// One empty line (" " cells, "Empty") per selected row, inserted at row; the
// lines pushed past row 100 are lost.
void insert_empty_lines(int bank, int row, int row_sel);

// The selected lines go; the lines below move up and the bank ends with as many
// empty lines ("" cells, "Empty").
void remove_lines(int bank, int row, int row_sel);

// Columns 1..12 of the selected lines become "": the lines are emptied in place.
void clear_lines(int bank, int row, int row_sel);
