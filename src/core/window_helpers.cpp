#include "core/window_helpers.h"

#include "core/dialogs.h"

#include <QScreen>
#include <QWidget>

int32_t set_topmost(QWidget* window, int16_t flag) {
    if (!window) return 0;
    const bool on = flag == -1;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
        const QRect geometry = window->geometry();
        const bool visible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        window->setGeometry(geometry);
        if (visible) window->show();  // changing flags hides a window
    }
    return on ? 1 : 0;
}

void center_on_screen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    // A window not shown nor sized yet takes the size of its layout first,
    // so that it is centred by the size it will have.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

std::string browse_folder(QWidget* owner, const std::string& title, int32_t& flags) {
    if (flags == 0) flags = 1;
    std::string folder = folder_dialog(title, owner);
    if (const auto nul = folder.find('\0'); nul != std::string::npos) folder.resize(nul);
    return folder;
}
