// The Internet menu: the web-service window beside the main window.
#include "import/web/web_service_window.h"
#include "memory/main_window.h"

void main_window::web_service_command() {
    // Its load may wait for the password store, while clicks go on.
    static bool opening = false;
    if (opening) return;
    if (!rr_form_) {
        opening = true;
        auto* window = new web_service_window(this);
        opening = false;
        window->setAttribute(Qt::WA_DeleteOnClose);
        rr_form_ = window;
    }
    rr_form_->show();
    rr_form_->raise();
    rr_form_->activateWindow();
}
