/*
 * Puts an event filter on a text box. For each KeyPress the filter asks accept() about the one
 * character typed and swallows the key when accept() refuses it. The filter is parented to the
 * box, so it lives and dies with the box.
 */
#include "link/key_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
class KeyFilter : public QObject {
public:
    KeyFilter(QWidget* box, std::function<bool(char16_t)> accept) : QObject(box), accept_(std::move(accept)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Escape belong to the window (the next control, Cancel): no
        // box takes them as typing.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape) return false;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Return and Enter reach accept() as '\r'. A key whose text is not exactly one character
        // gives 0 and always passes.
        const char16_t typed = enter ? u'\r' : key->text().size() == 1 ? key->text()[0].unicode() : 0;
        return typed != 0 && !accept_(typed);
    }

private:
    std::function<bool(char16_t)> accept_;
};
}  // namespace

void filter_keys(QWidget* box, std::function<bool(char16_t typed)> accept) {
    box->installEventFilter(new KeyFilter(box, std::move(accept)));
}
