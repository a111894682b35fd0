#pragma once
// The replies a chain of commands is owed. The scanner answers every command
// in order, one line each, also after a silence (then all at once); so a line
// that comes pays the oldest debt, and the reply to the last command is known
// by its place, not by where it lands in a buffer. A line of the form of a
// later debt shows the ones before it were lost. A refusal ("NG", "ERR") has
// no form of its own: it pays the oldest debt.
//
// A command asked again after a time-out supersedes the ones before it: their
// replies may still come late, and pay their own debts, but the line of the
// form awaited is taken as the reply to the last ask. An empty command may be
// answered with a refusal or not at all.
#include <deque>
#include <functional>
#include <string_view>

class owed_replies {
public:
    // Whether a line (without its CR) is the reply a command is owed.
    using reply_form = std::function<bool(std::string_view line)>;

    // A command went out whose reply is awaited.
    void owe(reply_form form);
    // A command went out whose reply, a refusal, may come or not.
    void owe_optional();
    // The replies owed so far are awaited no more (the last command is asked
    // again next); they still pay their debts when they come.
    void supersede();
    // A whole line came (without its CR). True when it is the reply to the
    // last command owed, which is awaited: nothing is awaited any more. A
    // line no debt takes is dropped (false).
    bool pay(std::string_view line);
    void clear() { debts_.clear(); }

private:
    struct debt {
        reply_form form;
        bool awaited;
    };
    std::deque<debt> debts_;
};
