#pragma once
// A window that exists at most once beside the main window: made when there
// is none, then shown and raised. It deletes itself when it closes.
#include <QPointer>
#include <QWidget>

template <typename Window>
Window* show_modeless_once(QPointer<Window>& window, QWidget* parent) {
    if (!window) {
        window = new Window(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
