#pragma once
// Twips (1440 per inch) against pixels. Sizes are kept in twips so that what
// is written back equals what was read.
class QWidget;

// At a logical DPI, rounded to the nearest.
inline int twips_to_px(int twips, int dpi) { return (twips * dpi + 720) / 1440; }
inline int px_to_twips(int px, int dpi) { return (px * 1440 + dpi / 2) / dpi; }

// At the window's logical DPI; a window's size in twips cut to whole pixels,
// as its forms were always laid out.
int twips_to_px(const QWidget* window, int twips);
int px_to_twips(const QWidget* window, int px);
