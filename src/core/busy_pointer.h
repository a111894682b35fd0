#pragma once
// The hourglass while the link works. Setting it twice keeps one level, so a
// single "default pointer" always restores the arrow.
void set_busy_pointer(bool busy);
