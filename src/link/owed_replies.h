#pragma once
// The replies a chain of commands is owed. The scanner answers every command
// in order, one line each, also after a silence (then all at once); so a line
// that comes pays the oldest debt, and the reply to the last command is known
// by its place, not by where it lands in a buffer. A line of the form of a
// later debt shows the ones before it were lost. A refusal ("NG", "ERR") has
// no form of its own: it pays the oldest debt.
#include <deque>
#include <functional>
#include <string_view>

class owed_replies {
public:
    // Whether a line (without its CR) is the reply a command is owed.
    using reply_form = std::function<bool(std::string_view line)>;

    // A command went out.
    void owe(reply_form form);
    // A whole line came (without its CR). True when it is the reply to the
    // last command owed: nothing is owed any more. A line no debt takes is
    // dropped (false).
    bool pay(std::string_view line);
    void clear() { debts_.clear(); }

private:
    std::deque<reply_form> debts_;
};
