#pragma once
// The block shape of grid clipboard text: TAB between cells, CR (or CR LF)
// between rows.
#include <functional>
#include <string>

// Row breaks in clipboard text; a closing CR LF is no break of its own.
int clip_rows(const std::string& text);
// Column breaks per row: TABs shared out over the rows, halves to even.
int clip_cols(const std::string& text, int rows);

// Each cell of clip text from (top, left): TAB moves to the next column, CR to
// the next row; cells beyond (bottom, right) are dropped, and a closing CR
// starts no row of its own.
void for_each_clip_cell(const std::string& text, int top, int left, int bottom, int right,
                        const std::function<void(int row, int col, const std::string& value)>& put);
