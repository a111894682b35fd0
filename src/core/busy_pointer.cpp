/*
 * Shows or removes the wait cursor, remembering the current state so a repeated call with the same
 * value pushes or pops no extra override level.
 */
#include "core/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool busy_now = false;
}

void set_busy_pointer(bool busy) {
    if (busy == busy_now) return;
    busy_now = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}
