#pragma once
// Twips (1440 per inch) against pixels at a logical DPI. Sizes are kept in
// twips so that what is written back equals what was read.
inline int twips_to_px(int twips, int dpi) { return (twips * dpi + 720) / 1440; }
inline int px_to_twips(int px, int dpi) { return (px * 1440 + dpi / 2) / dpi; }
