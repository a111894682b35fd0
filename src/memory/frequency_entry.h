#pragma once
// Committing a frequency typed in the main window: held inside the scanner's
// range, put on a channel raster, given Mode and Step by the bandplan, rounded
// to the plan's step, marked for the 6.25 and 7.5 kHz steps, written in the
// chosen text form, and the row filled with the default channel data. The
// grid path and the text-box path differ on purpose in several of these.
#include <string>

class grid_cells;

// Enter in a frequency cell of the grid, on the current cell's text. Every
// selected cell gets the frequency (only the current one after a bandplan
// lookup that applied); then the cell below the selection becomes current.
// A text whose value is 0 only moves on.
void commit_grid_frequency(grid_cells& grid);

// Enter in the text box while the frequency column is current, on the box's
// text. The current row stays. A text whose value is 0 commits nothing.
void commit_text_frequency(grid_cells& grid, const std::string& text);

// The default channel data of every enabled slot (defdata_flags,
// defdata_values row 0) into the current row.
void fill_default_data(grid_cells& grid);
