#pragma once
// Small helpers shared by the files of the read/send window.
#include "core/settings.h"
#include "link/link_forms.h"

#include <QString>
#include <QTimer>

// A timer switched on while it runs keeps its time.
inline void switch_on(QTimer* t) {
    if (!t->isActive()) t->start();
}

inline QString three_digits(int n) { return QString("%1").arg(n, 3, 10, QChar('0')); }
