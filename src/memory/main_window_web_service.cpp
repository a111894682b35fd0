// The Internet menu: the web-service window beside the main window.
#include "import/web/web_service_window.h"
#include "memory/main_window.h"

void main_window::web_service_command() {
    // Its load may wait for the password store, while clicks go on.
    static bool opening = false;
    if (opening) return;
    if (!web_window_) {
        opening = true;
        auto* window = new web_service_window(this);
        opening = false;
        window->setAttribute(Qt::WA_DeleteOnClose);
        web_window_ = window;
    }
    web_window_->show();
    web_window_->raise();
    web_window_->activateWindow();
}
