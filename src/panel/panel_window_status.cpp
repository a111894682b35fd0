// The compact status window stands in for the panel while it is minimised.
#include "core/settings.h"
#include "panel/panel_window.h"
#include "panel/status_window.h"

#include <QEvent>

void panel_window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && compact_status_ && !unloading) {
        if (isMinimized() && setup_settings.vcstat == 1)
            compact_status_->open();
        else
            compact_status_->hide_keeping_place();
    }
    QMainWindow::changeEvent(event);
}
