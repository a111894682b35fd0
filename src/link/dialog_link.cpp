#include "link/dialog_link.h"

#include "core/dialogs.h"
#include "core/wait.h"
#include "core/busy_pointer.h"
#include "link/port_errors.h"
#include "link/reply_fields.h"

#include <QPointer>

dialog_link::dialog_link(QObject* parent) : QObject(parent) {}

void dialog_link::open() { port_.open_configured(); }

bool dialog_link::opening(std::initializer_list<const char*> commands, float seconds) {
    if (!port_.is_open()) return true;
    QPointer<dialog_link> self(this);
    // A failed write ends the sequence; the next press opens the port again
    // or tells why it cannot.
    if (pause(seconds))
        for (const char* command : commands) {
            send(command);
            if (!pause(seconds)) break;
        }
    if (!self || closed_) return false;
    discard_input();
    return true;
}

bool dialog_link::ready() {
    if (port_.is_open()) return true;
    tell_port_failure();
    return false;
}

void dialog_link::tell_port_failure() {
    if (told_) return;
    told_ = true;
    const std::string failure = port_.failure_message(kMsgPortUnavailable);
    msg_box(progress_.empty() ? failure : failure + "\r\n\r\n" + progress_);
}

void dialog_link::close() {
    closed_ = true;
    port_.close();
}

void dialog_link::work(const std::function<void()>& job, bool hourglass) {
    if (working_ || closed_) return;
    working_ = true;
    refused_ = 0;
    told_ = false;
    progress_.clear();
    // A port that failed or never opened gets another try: the cable may be
    // back. One that still fails is told by ready().
    if (!port_.is_open()) {
        failed_ = false;
        port_.open_configured();
    }
    if (hourglass) set_busy_pointer(true);
    QPointer<dialog_link> self(this);
    job();
    if (hourglass) set_busy_pointer(false);
    if (!self) return;
    working_ = false;
    if (closed_) return;
    if (failed_) {
        tell_port_failure();
        return;
    }
    if (refused_ == 0) return;
    msg_box("The scanner refused " + std::to_string(refused_) + " of the commands sent (reply NG or ERR).",
            msg_buttons::Ok, msg_icon::Exclamation);
}

int dialog_link::send(std::string_view command) {
    const int error = port_.send(command);
    if (error == kErrDeviceIo) {
        failed_ = true;
        port_.close();
    }
    return error;
}

bool dialog_link::pause(float seconds) {
    if (failed_) return false;
    QPointer<dialog_link> self(this);
    wait_secs(seconds);
    return self && !self->closed_;
}

std::string dialog_link::input() {
    std::string replies = port_.input();
    refused_ += count_refused(replies);
    return replies;
}

void dialog_link::discard_input() {
    input();
    port_.discard_input();
}

void link_dialog::done(int result) {
    link.close();
    QDialog::done(result);
}

query_link dialog_link::queries(float answer_pause) {
    return {[this](const std::string& command) { return send(command) == 0; },
            [this](float seconds) { return pause(seconds); }, [this] { return input(); },
            [this] { discard_input(); }, answer_pause};
}
