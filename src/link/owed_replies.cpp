#include "link/owed_replies.h"

#include "link/reply_fields.h"

#include <algorithm>

void owed_replies::owe(reply_form form) { debts_.push_back(std::move(form)); }

bool owed_replies::pay(std::string_view line) {
    if (debts_.empty()) return false;
    if (is_refusal(line)) {
        debts_.pop_front();
        return debts_.empty();
    }
    const auto paid = std::find_if(debts_.begin(), debts_.end(), [&](const reply_form& form) { return form(line); });
    if (paid == debts_.end()) return false;
    debts_.erase(debts_.begin(), paid + 1);
    return debts_.empty();
}
