#include "memory/dialogs/priority_dialog.h"

#include "core/numeric.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "link/channel_read.h"
#include "link/commands.h"
#include "core/key_filter.h"
#include "memory/dialogs/priority_edit.h"
#include "ui_priority_dialog.h"

#include <QEvent>

namespace {
// The dialog's exchanges keep their own pace, whatever the rate.
constexpr float kStepSecs = 0.1f;
constexpr float kSendSecs = 0.2f;
}  // namespace

priority_dialog::priority_dialog(QWidget* parent) : link_dialog(parent) {
    Ui::priority_dialog form;
    form.setupUi(this);
    controls_ = {
        .channel_boxes = {form.Text1_0, form.Text1_1, form.Text1_2, form.Text1_3, form.Text1_4, form.Text1_5,
                          form.Text1_6, form.Text1_7, form.Text1_8, form.Text1_9},
        .read_button = form.Command3,
        .send_button = form.Command2,
        .close_button = form.Command1,
    };
    const controls& c = controls_;
    for (int b = 0; b < 10; ++b) {
        filter_keys(c.channel_boxes[b], [](char16_t typed) { return (typed >= '0' && typed <= '9') || typed == 8; });
        c.channel_boxes[b]->installEventFilter(this);
    }
    connect(c.read_button, &QPushButton::clicked, this, [this] { link.work([this] { read_channels(); }, true); });
    connect(c.send_button, &QPushButton::clicked, this, [this] { link.work([this] { send_channels(); }, true); });
    connect(c.close_button, &QPushButton::clicked, this, &priority_dialog::close_storing);
}

void priority_dialog::load() {
    center_on_screen(this);
    for (int b = 0; b < 10; ++b) controls_.channel_boxes[b]->setText(QString::number(priority_channels[b]));
    link.open();
    link.opening({"KEY09", "KEY07", "IDF", "CDF", "QUF"}, kStepSecs);
}

bool priority_dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) validate();
    return QDialog::eventFilter(watched, event);
}

void priority_dialog::validate() {
    const controls& c = controls_;
    for (int b = 0; b < 10; ++b)
        c.channel_boxes[b]->setText(
            QString::fromStdString(validated_priority(to_cp1252(c.channel_boxes[b]->text()), b)));
}

// The boxes take what the scanner reports, unchecked: the next focus, Send or
// Close validates them.
void priority_dialog::read_channels() {
    if (!link.ready()) return;
    for (int b = 0; b < 10; ++b) {
        link.discard_input();
        link.send(priority_query(b));
        if (!link.pause(kStepSecs)) return;
        if (const auto channel = priority_of_reply(link.input(), b))
            controls_.channel_boxes[b]->setText(QString::fromStdString(priority_box_text(*channel)));
    }
}

void priority_dialog::send_channels() {
    validate();
    if (!link.ready()) return;
    for (int b = 0; b < 10; ++b) {
        link.send(priority_link_command(b, int16_of(to_cp1252(controls_.channel_boxes[b]->text()))));
        if (!link.pause(kSendSecs)) return;
        link.discard_input();
    }
}

void priority_dialog::close_storing() {
    validate();
    for (int b = 0; b < 10; ++b) priority_channels[b] = int16_of(to_cp1252(controls_.channel_boxes[b]->text()));
    accept();
}
