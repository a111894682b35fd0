#pragma once
// Colours are kept as the settings store them: integers &HBBGGRR.
#include <QColor>
#include <cstdint>

inline QColor color_of_bgr(int32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

inline int32_t bgr_of_color(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
