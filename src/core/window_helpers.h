#pragma once
#include <cstdint>
#include <string>

class QWidget;

// flag -1 keeps the window above all others; any other flag lets it go. The
// window keeps its place and size. 1 on success with -1, else 0.
int32_t set_topmost(QWidget* window, int16_t flag);

// Moves the window to the middle of its screen.
void center_on_screen(QWidget* window);

// The folder picker over owner with title as its prompt. A flags value of 0 becomes 1 and
// is written back. The chosen folder's path, or "" when the user cancels; the
// caller then keeps the folder it had.
std::string browse_folder(QWidget* owner, const std::string& title, int32_t& flags);
