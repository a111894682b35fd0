#include "link/dialog_link.h"

#include "core/dialogs.h"
#include "core/wait.h"
#include "core/busy_pointer.h"
#include "link/port_errors.h"

#include <QPointer>
#include <utility>

namespace {
// A line quiet this long brings no reply soon: the read/send window's
// watchdog gives a reply the same.
constexpr int kQuietMs = 1000;
constexpr float kAwaitStepSecs = 0.01f;
}  // namespace

dialog_link::dialog_link(QObject* parent) : QObject(parent) { clock_.start(); }

void dialog_link::open() { open_port(); }

// A line opened anew owes nothing.
void dialog_link::open_port() {
    port_.open_configured();
    replies_.clear();
    unread_.clear();
}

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
    told_ = false;
    progress_.clear();
    naming_nothing();
    replies_.begin_work();
    // A port that failed or never opened gets another try: the cable may be
    // back. One that still fails is told by ready().
    if (!port_.is_open()) {
        failed_ = false;
        open_port();
    }
    if (hourglass) set_busy_pointer(true);
    QPointer<dialog_link> self(this);
    job();
    const bool awaited = self && !closed_ && (failed_ || await_replies());
    if (hourglass) set_busy_pointer(false);
    if (!self) return;
    working_ = false;
    if (closed_ || !awaited) return;
    if (failed_) {
        // The replies still owed went with the line.
        const std::string refused = refusals_message(replies_.refused(), {});
        if (!refused.empty()) progress_ += (progress_.empty() ? "" : "\r\n\r\n") + refused;
        tell_port_failure();
        return;
    }
    const std::string told = refusals_message(replies_.refused(), replies_.unanswered());
    replies_.give_up();
    if (!told.empty()) msg_box(told, msg_buttons::Ok, msg_icon::Exclamation);
}

bool dialog_link::await_replies() {
    collect();
    while (replies_.owing() && clock_.elapsed() - last_traffic_ms_ < kQuietMs) {
        if (!pause(kAwaitStepSecs)) return false;
        collect();
    }
    return true;
}

void dialog_link::name(dialog_replies::kind kind, std::optional<reply_subject> subject) {
    kind_ = kind;
    subject_ = std::move(subject);
}

// What came before the command answers earlier ones.
int dialog_link::send(std::string_view command) {
    collect();
    const int error = port_.send(command);
    if (error == 0) {
        last_traffic_ms_ = clock_.elapsed();
        replies_.owe(std::string(command), kind_, subject_, last_traffic_ms_);
    }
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

bool dialog_link::collect() {
    const std::string came = port_.input();
    if (came.empty()) return false;
    replies_.take(came);
    unread_ += came;
    last_traffic_ms_ = clock_.elapsed();
    return true;
}

std::string dialog_link::input() {
    collect();
    return std::exchange(unread_, {});
}

void dialog_link::discard_input() {
    collect();
    unread_.clear();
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
