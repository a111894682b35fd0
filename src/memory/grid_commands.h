#pragma once
// Commands that change grid cells of the bank on show only; the table gets
// them at the next store. They follow the direction of the selection: the
// anchor (row, col) is where they start.

class grid_cells;

enum class shift_result { Moved, Nothing, Beep };

// The cursor's line swaps with the line below (shift_row_down) or above
// (shift_row_up); the cursor follows with the whole line selected. At the edge
// of the bank the computer beeps. With several rows selected shift_row_down
// does nothing and shift_row_up beeps.
shift_result shift_row_down(grid_cells& grid);
shift_result shift_row_up(grid_cells& grid);

// Every selected column takes the anchor row's text into the rows below it up
// to the selection end. False when there was nothing to fill.
bool fill_down(grid_cells& grid);

// With only the Tag column selected and the anchor tag ending in digits, the
// rows below it up to the selection end continue the number (at most its last
// six digits count): Unit 9, Unit 10, ... The cursor ends on the last row.
// False when nothing was written.
bool fill_series(grid_cells& grid);
