#include "link/dialog_replies.h"

#include "link/reply_fields.h"

#include <algorithm>

namespace {

// A line that answers no command of its own: blank, or a screen's second to
// fourth line.
bool pays_nothing(std::string_view line) {
    if (trim_blanks(line).empty()) return true;
    return line.size() >= 6 && begins_with(line, "LCD") && line[3] >= '2' && line[3] <= '4' &&
           line.substr(4, 2) == " [";
}

}  // namespace

void dialog_replies::owe(std::optional<reply_subject> subject, bool unanswered_told) {
    debts_.push_back({std::move(subject), unanswered_told, work_});
    answered_since_command_ = false;
}

void dialog_replies::take(std::string_view input) {
    partial_ += input;
    const size_t end = partial_.rfind('\r');
    if (end == std::string::npos) return;
    for (const std::string_view line : whole_lines(std::string_view(partial_).substr(0, end + 1))) {
        if (pays_nothing(line)) continue;
        answered_since_command_ = true;
        if (debts_.empty()) continue;  // owed to nobody
        const debt paid = debts_.front();
        debts_.pop_front();
        if (paid.work == work_ && paid.subject && is_refusal(line)) refused_.push_back(*paid.subject);
    }
    partial_.erase(0, end + 1);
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
        if (d.work == work_ && d.subject && d.unanswered_told) subjects.push_back(*d.subject);
    return subjects;
}

void dialog_replies::give_up() {
    if (answered_since_command_) debts_.clear();
}

void dialog_replies::clear() {
    debts_.clear();
    partial_.clear();
}
