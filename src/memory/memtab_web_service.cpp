// The Internet menu: the web-service window beside the main window.
#include "import/web/rrForm1_conv.h"
#include "memory/memtab.h"

void memtab::web_service_command() {
    // Its load may wait for the password store, while clicks go on.
    static bool opening = false;
    if (opening) return;
    if (!rr_form_) {
        opening = true;
        auto* window = new rrForm1_conv(this);
        opening = false;
        window->setAttribute(Qt::WA_DeleteOnClose);
        rr_form_ = window;
    }
    rr_form_->show();
    rr_form_->raise();
    rr_form_->activateWindow();
}
