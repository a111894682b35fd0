/*
 * Pays the replies owed to a dialog's commands from a queue, oldest first. Each debt carries the
 * number of the piece of work that sent it. take() splits input into whole lines, skips those that
 * answer nothing, and lets each remaining line pay the front debt. Refusals are gathered only for
 * the present work, and only when the command had a subject. begin_work() raises the number, so
 * debts still queued then belong to earlier work.
 */
#include "link/dialog_replies.h"

#include "link/reply_fields.h"

#include <algorithm>

namespace {

// A line that answers no command of its own: blank, or a screen's second to
// fourth line.
bool belongs_to_none(std::string_view line) {
    if (trim_blanks(line).empty()) return true;
    // Matches "LCD2 [" to "LCD4 [" only, so a screen's first line, "LCD1 [", still pays its
    // command's debt.
    return line.size() >= 6 && begins_with(line, "LCD") && line[3] >= '2' && line[3] <= '4' &&
           line.substr(4, 2) == " [";
}

}  // namespace

void dialog_replies::owe(std::string command, kind k, std::optional<reply_subject> subject, int64_t now_ms) {
    // Earlier work's debts older than kHeldMs are dropped only when a new command is owed. The
    // present work's debts stay whatever their age.
    while (!debts_.empty() && debts_.front().work != work_ && now_ms - debts_.front().sent_ms > kHeldMs)
        debts_.pop_front();
    debts_.push_back({std::move(command), k, std::move(subject), work_, now_ms});
    answered_since_command_ = false;
}

void dialog_replies::take(std::string_view input) {
    for (const std::string& line : lines_.take(input)) {
        if (debts_.empty() || belongs_to_none(line)) continue;
        const debt& oldest = debts_.front();
        const bool refusal = is_refusal(line);
        // An echoed command is skipped before the setting check, so it never pays a debt.
        if (line == oldest.command) continue;
        if (oldest.k == kind::Setting && !refusal && trim_blanks(line) != "OK") continue;
        // A refusal that pays an earlier work's debt still removes that debt but is not counted
        // against this work.
        if (refusal && oldest.work == work_ && oldest.subject) refused_.push_back(*oldest.subject);
        debts_.pop_front();
        answered_since_command_ = true;
    }
}

void dialog_replies::begin_work() {
    ++work_;
    refused_.clear();
}

bool dialog_replies::owing() const {
    return std::any_of(debts_.begin(), debts_.end(), [this](const debt& d) { return d.work == work_; });
}

std::vector<reply_subject> dialog_replies::unanswered() const {
    std::vector<reply_subject> subjects;
    for (const debt& d : debts_)
        if (d.work == work_ && d.k == kind::Setting && d.subject) subjects.push_back(*d.subject);
    return subjects;
}

void dialog_replies::give_up() {
    // The flag is cleared by owe() and set by take(). Debts are kept only when nothing at all came
    // after the last command.
    if (answered_since_command_) debts_.clear();
}

void dialog_replies::clear() {
    debts_.clear();
    lines_.clear();
}
