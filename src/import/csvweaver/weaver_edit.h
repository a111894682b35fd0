#pragma once
// The CSV Weaver's editing commands on its grid. Commands that walk the
// selection from the current cell to the corner (Fill Down, Apply) do
// nothing when the corner lies above or left of it.
#include "import/csvweaver/weaver_grid.h"

#include <string>
#include <string_view>

// Every selected cell empty, in whichever direction it was selected.
void delete_selection(weaver_grid& grid);

// From row 1, column 0 to the last row and column.
void select_all(weaver_grid& grid);

// The first selected row's text copied into the rows below it, per column.
void fill_down(weaver_grid& grid);

// The selected rows removed: the rows below move up, as many rows at the
// bottom become empty; the row count and the row numbers stay.
void remove_selected_lines(weaver_grid& grid);

// Only the rows with text in a column from 1 on are kept, renumbered, with no
// empty rows after them; a grid without such a row stays as it is.
void remove_empty_lines(weaver_grid& grid);

void add_column(weaver_grid& grid);

// Every occurrence of find (not empty) replaced by by, left to right, the
// text after a replacement searched on; built in one pass.
std::string replace_every(std::string_view text, std::string_view find, std::string_view by);

enum class cell_filter { none, replace, lower, upper };
// The filter on every selected cell; replace changes every occurrence of find
// (same case) and does nothing for an empty find. The case filters change
// character by character and keep a character whose other case is not one
// character of Windows-1252 (so "µ" and "ß" stay).
void apply_filter(weaver_grid& grid, cell_filter filter, const std::string& find, const std::string& by);

// All data rows by the column: numbers as numbers before texts, empty cells
// last either way; column 0 renumbered from 1.
void sort_by_column(weaver_grid& grid, int col, bool ascending);
