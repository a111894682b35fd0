#pragma once
// The block shape of grid clipboard text: TAB between cells, CR (or CR LF)
// between rows.
#include <string>

// Row breaks in clipboard text; a closing CR LF is no break of its own.
int clip_rows(const std::string& text);
// Column breaks per row: TABs shared out over the rows, halves to even.
int clip_cols(const std::string& text, int rows);
