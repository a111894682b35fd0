#include "link/owed_replies.h"

#include "link/reply_fields.h"

#include <algorithm>

void owed_replies::owe(reply_form form) { debts_.push_back({std::move(form), true}); }

void owed_replies::owe_optional() {
    debts_.push_back({[](std::string_view) { return false; }, false});
}

void owed_replies::supersede() {
    for (debt& d : debts_) d.awaited = false;
}

bool owed_replies::pay(std::string_view line) {
    if (debts_.empty()) return false;
    if (is_refusal(line)) {
        const bool answer = debts_.size() == 1 && debts_.front().awaited;
        debts_.pop_front();
        return answer;
    }
    const size_t last = debts_.size() - 1;
    if (debts_[last].awaited && debts_[last].form(line)) {
        // It may be the late reply to an earlier ask of the same query: the
        // debts owed after that one may still be paid. Else every earlier
        // reply came before it or never will.
        size_t done = last;
        for (size_t i = 0; i < last; ++i)
            if (debts_[i].form(line)) {
                done = i + 1;
                break;
            }
        debts_.pop_back();
        debts_.erase(debts_.begin(), debts_.begin() + static_cast<std::ptrdiff_t>(done));
        return true;
    }
    const auto paid = std::find_if(debts_.begin(), debts_.end(), [&](const debt& d) { return d.form(line); });
    if (paid != debts_.end()) debts_.erase(debts_.begin(), paid + 1);
    return false;
}
