#pragma once
// The text shapes of the grid's clipboard commands: TAB between cells, CR LF
// between rows on the clipboard, CR between rows in the grid's clip text.
#include <QString>
#include <optional>
#include <string>

class grid_cells;

// Row breaks in clipboard text; a closing CR LF is no break of its own.
int clip_rows(const std::string& text);
// Column breaks per row: TABs shared out over the rows, halves to even.
int clip_cols(const std::string& text, int rows);

// Clipboard text as the grid commands expect it: lone LF (Linux) becomes
// CR LF; characters above code 126 are dropped.
std::string clipboard_bytes(const QString& text);

// The selection's text for the clipboard; nullopt when the clip text is empty.
std::optional<std::string> copy_text(const grid_cells& grid);

// Blanks every selected cell.
void blank_selection(grid_cells& grid);

// Writes text (as clipboard_bytes gives it) from the anchor cell, cut off at
// the grid's last row and column. A frequency keeps only digits, point and
// sign and no cell takes a double quote, so a memory file written later reads
// back the same.
void paste_text(grid_cells& grid, const std::string& text);
