#pragma once
// Small helpers shared by the files of the read/send window.
#include "core/settings.h"
#include "link/link_forms.h"

#include <QString>
#include <QTimer>
#include <string>

// A timer switched on while it runs keeps its time.
inline void switch_on(QTimer* t) {
    if (!t->isActive()) t->start();
}

inline QString three_digits(int n) { return QString("%1").arg(n, 3, 10, QChar('0')); }

// "bank 4" or "banks 4 to 10", for the messages that say how far a transfer got.
inline std::string span_of(const std::string& noun, int first, int last) {
    if (first == last) return noun + " " + std::to_string(first);
    return noun + "s " + std::to_string(first) + " to " + std::to_string(last);
}
