#pragma once
// The text shapes of the grid's clipboard commands: TAB between cells, CR LF
// between rows on the clipboard, CR between rows in the grid's clip text.
#include "core/clip_shape.h"

#include <QString>
#include <optional>
#include <string>

class grid_cells;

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
