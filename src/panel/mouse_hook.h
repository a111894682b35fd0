#pragma once
// A widget's mouse buttons handed to a function: presses, releases and double
// clicks, with the button. The handler returns true to take the event.
#include <QEvent>
#include <functional>

class QMouseEvent;
class QWidget;

using mouse_handler = std::function<bool(QEvent::Type type, const QMouseEvent& event)>;
void on_mouse(QWidget* widget, mouse_handler handler);
