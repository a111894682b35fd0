#pragma once
// The replies a dialog's commands are owed. The scanner answers every command
// in order with one line (a screen's later lines belong to its first), also
// after a silence, then all at once: so each line pays the oldest debt, and a
// refusal ("NG", "ERR") is the refusal of the command it answers.
//
// Replies still owed when a piece of work ends belong to that work: a later
// piece of work throws them away when they come, before its own.
#include "link/reply_subject.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class dialog_replies {
public:
    // A command went out. A refusal of it is told by its subject, and so is a
    // reply that never came when unanswered_told; no subject: nothing is told.
    void owe(std::optional<reply_subject> subject, bool unanswered_told);
    // Input as it came; a line still coming waits for its end.
    void take(std::string_view input);

    // A new piece of work begins: what is owed now is owed to the one before.
    void begin_work();
    // The present work is owed a reply.
    bool owing() const;
    // The present work's refusals, in order.
    const std::vector<reply_subject>& refused() const { return refused_; }
    // The present work's replies still owed that are told when missing.
    std::vector<reply_subject> unanswered() const;
    // The work waited long enough for what it is owed. Where a line came
    // after the last command, the scanner was answering: the replies still
    // owed were lost and nothing more is awaited. Otherwise the scanner is
    // silent, and they will come before any later work's.
    void give_up();
    // Nothing is owed: the port was opened again.
    void clear();

private:
    struct debt {
        std::optional<reply_subject> subject;
        bool unanswered_told;
        int work;
    };
    std::deque<debt> debts_;
    std::string partial_;  // the line still coming
    int work_ = 0;
    bool answered_since_command_ = false;
    std::vector<reply_subject> refused_;
};
