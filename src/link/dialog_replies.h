#pragma once
// The replies a dialog's commands are owed. The scanner answers every command
// in order with one line (a screen's later lines belong to its first): "OK"
// when it carried out a setting, "NG" or "ERR" when it refused a command, or
// the value asked for; also after a silence, then all at once. So each line
// pays the oldest debt, and a refusal is the refusal of the command it
// answers. A copy of the command, and before a setting's reply any line but
// "OK" or a refusal, pays nothing: it is no reply.
//
// Replies still owed when a piece of work ends belong to that work: a later
// piece of work throws them away when they come, before its own.
#include "link/reply_fields.h"
#include "link/reply_subject.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class dialog_replies {
public:
    // A busy scanner has been seen to hold its replies up to 6 s: replies an
    // earlier piece of work gave up that are older than this will not come.
    static constexpr int64_t kHeldMs = 10000;

    // What a command stands for: a setting's refusal is told by its subject,
    // and so is a reply that never came; a read's refusal is told; with no
    // subject nothing is.
    enum class kind { Unnamed, Reading, Setting };

    // The command went out at now_ms (any monotonic clock).
    void owe(std::string command, kind k, std::optional<reply_subject> subject, int64_t now_ms);
    // Input as it came; a line still coming waits for its end.
    void take(std::string_view input);

    // A new piece of work begins: what is owed now is owed to the one before.
    void begin_work();
    // The present work is owed a reply.
    bool owing() const;
    // The present work's refusals, in order.
    const std::vector<reply_subject>& refused() const { return refused_; }
    // The present work's settings whose reply is still owed.
    std::vector<reply_subject> unanswered() const;
    // The work waited long enough for what it is owed. Where a reply came
    // after the last command, the scanner was answering: the replies still
    // owed were lost and nothing more is awaited. Otherwise the scanner is
    // silent, and they will come before any later work's.
    void give_up();
    // Nothing is owed: the port was opened again.
    void clear();

private:
    struct debt {
        std::string command;
        kind k;
        std::optional<reply_subject> subject;
        int work;
        int64_t sent_ms;
    };
    std::deque<debt> debts_;
    line_collector lines_;
    int work_ = 0;
    bool answered_since_command_ = false;
    std::vector<reply_subject> refused_;
};
