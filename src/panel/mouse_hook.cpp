/*
 * Hands a widget's mouse-button events to a std::function through an event filter whose Qt parent
 * is the widget, so the filter is destroyed along with it.
 */
#include "panel/mouse_hook.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

class mouse_filter : public QObject {
public:
    mouse_filter(QWidget* widget, mouse_handler handler) : QObject(widget), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        // The handler's result decides whether the event is consumed; every other event type
        // passes on.
        case QEvent::MouseButtonDblClick: return handler_(event->type(), *static_cast<QMouseEvent*>(event));
        default: return false;
        }
    }

private:
    mouse_handler handler_;
};

}  // namespace

void on_mouse(QWidget* widget, mouse_handler handler) {
    widget->installEventFilter(new mouse_filter(widget, std::move(handler)));
}
