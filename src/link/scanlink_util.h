#pragma once
// Small helpers shared by the files of the read/send window.
#include "core/settings.h"

#include <QString>
#include <QTimer>

// A timer switched on while it runs keeps its time.
inline void switch_on(QTimer* t) {
    if (!t->isActive()) t->start();
}

inline QString three_digits(int n) { return QString("%1").arg(n, 3, 10, QChar('0')); }

inline float delay1_secs() { return static_cast<float>(setup_settings.delay1) / 1000.0f; }
