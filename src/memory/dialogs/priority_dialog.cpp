/*
 * Runs the priority-channel dialog: ten boxes, one per bank, filled from priority_channels on load
 * and written back only by Close. Read and Send run inside link.work. Read asks the banks one
 * after another, and Send sends each bank's box with a kSendSecs pause after each. Focus entering
 * any box, Send and Close all pass every box through validated_priority, so what is sent or stored
 * lies in its bank's range.
 */
#include "memory/dialogs/priority_dialog.h"

#include "core/dialogs.h"
#include "core/numeric.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "link/commands.h"
#include "link/progress_text.h"
#include "core/key_filter.h"
#include "memory/dialogs/priority_edit.h"
#include "ui_priority_dialog.h"

#include <QEvent>

namespace {
// The dialog's exchanges keep their own pace, whatever the rate.
constexpr float kStepSecs = 0.1f;
constexpr float kSendSecs = 0.2f;

// Banks are 0-based here and 1-based in the report: bank 0 is named bank 1.
reply_subject bank_priority(int bank) { return {"the priority channel", "bank", bank + 1}; }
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
        // Only digits and backspace (8) reach the box.
        filter_keys(c.channel_boxes[b], [](char16_t typed) { return (typed >= '0' && typed <= '9') || typed == 8; });
        // The filter makes focus entering any box revalidate all ten boxes.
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
    // The event is passed on and never consumed.
    return QDialog::eventFilter(watched, event);
}

void priority_dialog::validate() {
    const controls& c = controls_;
    for (int b = 0; b < 10; ++b)
        c.channel_boxes[b]->setText(
            QString::fromStdString(validated_priority(to_cp1252(c.channel_boxes[b]->text()), b)));
}

// A box takes only the reply that names its bank, unchecked: the next focus,
// Send or Close validates it. A bank the scanner leaves unanswered ends the
// read, told once; it and the banks after it keep their boxes.
void priority_dialog::read_channels() {
    if (!link.ready()) return;
    for (int b = 0; b < 10; ++b) {
        link.reading(bank_priority(b));
        const query_answer channel = ask(link.queries(kStepSecs), priority_query(b),
                                         [b](const std::string& in) { return priority_box_of_replies(in, b); });
        // Example: no answer for b = 3 names banks 4 to 10 as not read.
        if (channel.end == query_answer::Unanswered)
            msg_box(std::string(kMsgNoAnswer) + "\r\n\r\nPriority channels not read: " + span_of("bank", b + 1, 10) +
                    ".");
        // Any end other than Answered stops the read, but only Unanswered shows a message.
        if (channel.end != query_answer::Answered) return;
        // Empty text means the scanner refused the query, and the box keeps its value.
        if (!channel.text.empty()) controls_.channel_boxes[b]->setText(QString::fromStdString(channel.text));
    }
}

void priority_dialog::send_channels() {
    // Validation comes first, so each box parses to a channel within its bank.
    validate();
    if (!link.ready()) return;
    for (int b = 0; b < 10; ++b) {
        link.set_progress(sent_so_far("Priority channels", "bank", 1, b + 1, 10));
        link.setting(bank_priority(b));
        link.send(priority_link_command(b, int16_of(to_cp1252(controls_.channel_boxes[b]->text()))));
        // A failed pause leaves the remaining banks unsent.
        if (!link.pause(kSendSecs)) return;
    }
}

void priority_dialog::close_storing() {
    validate();
    // The boxes are validated just above, so each stored channel lies in its bank's range.
    for (int b = 0; b < 10; ++b) priority_channels[b] = int16_of(to_cp1252(controls_.channel_boxes[b]->text()));
    accept();
}
