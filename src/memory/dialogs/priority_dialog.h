#pragma once
// The priority-channel dialog "Priority Channels:": the priority channel of
// each of the ten banks, read from or sent to the scanner, stored in
// priority_channels by Close. The dialog holds the scanner port from its load
// until it closes.
#include "link/dialog_link.h"

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class priority_dialog;
}

class priority_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit priority_dialog(QWidget* parent = nullptr);
    ~priority_dialog() override;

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

    std::unique_ptr<Ui::priority_dialog> ui;
    std::array<QLineEdit*, 10> channel_boxes_{};
};
