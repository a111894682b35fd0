#include "link/window_place.h"

#include <QScreen>
#include <QWidget>

int twips_to_px(const QWidget* window, int twips) { return twips * window->logicalDpiX() / 1440; }

int px_to_twips(const QWidget* window, int px) {
    const int dpi = window->logicalDpiX();
    return (px * 1440 + dpi / 2) / dpi;
}

void center_on_screen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
