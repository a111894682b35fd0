/*
 * Converts twips and pixels at a window's logical DPI; twips-to-pixels truncates.
 */
#include "core/twips.h"

#include <QWidget>

int twips_to_px(const QWidget* window, int twips) { return twips * window->logicalDpiX() / 1440; }

int px_to_twips(const QWidget* window, int px) { return px_to_twips(px, window->logicalDpiX()); }
