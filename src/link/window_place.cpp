#include "link/window_place.h"

#include <QScreen>
#include <QWidget>

int twips_to_px(const QWidget* window, int twips) { return twips * window->logicalDpiX() / 1440; }

void center_on_screen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    // A window not shown yet takes the size of its layout first, so that it
    // is centred by the size it will have.
    if (!window->isVisible()) window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
