// The compact status window stands in for the panel while it is minimised.
#include "core/settings.h"
#include "panel/lcd2.h"
#include "panel/states2.h"

#include <QEvent>

void lcd2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && states2_ && !unloading) {
        if (isMinimized() && setup_settings.vcstat == 1)
            states2_->open();
        else
            states2_->unload();
    }
    QMainWindow::changeEvent(event);
}
