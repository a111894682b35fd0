#include "core/key_filter.h"

#include "core/control_chars.h"
#include "core/text_codec.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWidget>
#include <algorithm>

namespace {
class key_filter : public QObject {
public:
    key_filter(QWidget* box, std::function<bool(char16_t)> accept) : QObject(box), accept_(std::move(accept)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Escape belong to the window (the next control, Cancel): no
        // box takes them as typing.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape) return false;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const char16_t typed = enter ? u'\r' : key->text().size() == 1 ? key->text()[0].unicode() : 0;
        return typed != 0 && !accept_(typed);
    }

private:
    std::function<bool(char16_t)> accept_;
};

class comma_as_point : public QObject {
public:
    explicit comma_as_point(QWidget* box) : QObject(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !types_comma(*static_cast<QKeyEvent*>(event))) return false;
        retype_as_point(watched, *static_cast<QKeyEvent*>(event));
        return true;
    }
};

// Runs on every change of the box's text, typed, pasted or set.
class cleaning_validator : public QValidator {
public:
    cleaning_validator(QLineEdit* box, std::function<bool(char16_t)> accept, int max_length)
        : QValidator(box), accept_(std::move(accept)), max_length_(max_length) {}

    State validate(QString& input, int& pos) const override {
        QString head = cleaned(input.left(pos));
        const QString tail = cleaned(input.mid(pos));
        // What came in ends at the cursor: too long, its end goes.
        const qsizetype excess = head.size() + tail.size() - max_length_;
        if (excess > 0) head.chop(std::min(excess, head.size()));
        input = (head + tail).left(max_length_);
        pos = static_cast<int>(std::min(head.size(), input.size()));
        return Acceptable;
    }

private:
    QString cleaned(const QString& text) const {
        QString kept;
        for (const QChar c : text)
            if (accept_(c.unicode())) kept += c;
        return from_cp1252(without_control_chars(to_cp1252(kept)));
    }

    std::function<bool(char16_t)> accept_;
    int max_length_;
};
}  // namespace

void filter_keys(QWidget* box, std::function<bool(char16_t typed)> accept) {
    box->installEventFilter(new key_filter(box, std::move(accept)));
}

void filter_text(QLineEdit* box, std::function<bool(char16_t typed)> accept) {
    filter_keys(box, accept);
    const int max_length = box->maxLength();
    box->setValidator(new cleaning_validator(box, std::move(accept), max_length));
    box->setMaxLength(32767);  // Qt's "no limit": the validator holds the box's own
}

bool types_comma(const QKeyEvent& key) { return key.text() == QStringLiteral(","); }

void retype_as_point(QObject* box, const QKeyEvent& comma) {
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, comma.modifiers(), QStringLiteral("."), comma.isAutoRepeat());
    QCoreApplication::sendEvent(box, &point);
}

void filter_frequency_keys(QWidget* box, std::function<bool(char16_t typed)> accept) {
    filter_keys(box, std::move(accept));
    // Installed last, so it sees the key first and the point passes the filter above.
    box->installEventFilter(new comma_as_point(box));
}
