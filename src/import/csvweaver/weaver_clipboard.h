#pragma once
// The CSV Weaver's clipboard: copy and paste of cell blocks, and New From
// Clipboard, which makes rows of a list of lines.
#include "import/csvweaver/weaver_grid.h"

#include <QString>
#include <optional>
#include <string>

// Clipboard text as Windows-1252 bytes with CR LF line ends (a lone LF, as
// Linux programs write it, becomes CR LF).
std::string weaver_clipboard_bytes(const QString& text);

// The selected cells, TAB between the cells of a row and CR LF between rows;
// nullopt when that text is empty.
std::optional<std::string> weaver_copy_text(const weaver_grid& grid);

// The block in the text written from the current cell: the selection grows
// over the block's rows and columns, cut at the grid's last row and column.
void weaver_paste(weaver_grid& grid, const std::string& text);

// A fresh grid of 10 columns with one row per line of the text: the first
// word in column 1, the rest of the line in column 2, one empty row after
// the last, rows numbered, columns 1 to 9 headed by their number.
void weaver_from_clipboard(weaver_grid& grid, const std::string& text);
