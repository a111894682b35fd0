#pragma once
// The priority-channel dialog "Priority Channels:": the priority channel of
// each of the ten banks, read from or sent to the scanner, stored in
// priority_channels by Close. A Read the scanner leaves unanswered names the
// banks it did not read. The dialog holds the scanner port from its load
// until it closes.
#include "link/dialog_link.h"

#include <array>

class QLineEdit;
class QPushButton;

class priority_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit priority_dialog(QWidget* parent = nullptr);

    // The load: the boxes from priority_channels, the port and its opening
    // commands.
    void load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every box inside its bank's range, with at least three digits.
    void validate();
    void read_channels();
    void send_channels();
    void close_storing();

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        std::array<QLineEdit*, 10> channel_boxes;  // banks 1..10
        QPushButton* read_button;                  // "Read"
        QPushButton* send_button;                  // "Send"
        QPushButton* close_button;                 // "Close"
    } controls_{};
};
