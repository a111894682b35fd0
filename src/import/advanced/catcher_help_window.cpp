/*
 * Builds the catcher's help window as a dialog of fixed width whose height follows its wrapped
 * text, and passes its import button on to the Advanced Data Import window.
 */
#include "import/advanced/catcher_help_window.h"

#include "import/advanced/advanced_import_dialog.h"
#include "import/advanced/modeless.h"
#include "core/twips.h"
#include "core/window_helpers.h"
#include "ui_catcher_help_window.h"

#include <QCoreApplication>
#include <QLayout>

namespace {
// Turned into pixels at the window's DPI, cut to whole pixels.
constexpr int kWidthTwips = 1995;
}

catcher_help_window* catcher_help_window::show_window(QWidget* parent) {
    // The QPointer empties when the window is destroyed, so a new one is made after that.
    static QPointer<catcher_help_window> window;
    return show_modeless_once(window, parent);
}

catcher_help_window::catcher_help_window(QWidget* parent) : QDialog(parent) {
    Ui::catcher_help_window form;
    form.setupUi(this);
    controls_ = {
        .heading = form.Label1,
        .import_button = form.Command1,
        .close_button = form.Command2,
    };
    const controls& c = controls_;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    QFont heading = c.heading->font();
    heading.setBold(true);
    c.heading->setFont(heading);
    // The lines wrap inside the width; the height follows them.
    setFixedWidth(twips_to_px(this, kWidthTwips));
    // The layout's height for the fixed width makes the window as tall as the wrapped lines.
    resize(width(), layout()->totalHeightForWidth(width()));
    connect(c.import_button, &QPushButton::clicked, this, &catcher_help_window::press_to_import);
    connect(c.close_button, &QPushButton::clicked, this, &catcher_help_window::close);
    center_on_screen(this);
}

// The import window is the main window's, not this one's: it stays when
// this window closes.
void catcher_help_window::press_to_import() {
    // The import window gets this window's parent as its owner.
    advanced_import_dialog* window = advanced_import_dialog::show_modeless(parentWidget());
    // Pending events run first, so the new window is shown before the clipboard scan starts.
    QCoreApplication::processEvents();
    window->import_from_clipboard();
}
