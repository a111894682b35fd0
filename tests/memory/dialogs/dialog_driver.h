#pragma once
// Modal dialogs opened by the main window, driven from inside their modal loop.
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <functional>

// Runs act on the modal dialog of type D as soon as it is shown; act must
// close it.
template <typename D>
void when_shown(std::function<void(D&)> act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start(5);
}

template <typename T>
T* child(const QObject& parent, const char* name) {
    T* c = parent.findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

// A choice in a list as the user makes it: the list's Click follows.
inline void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}
