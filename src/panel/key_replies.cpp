/*
 * Counts the replies owed for sent keys: each send adds one, each CR that comes in pays one, and
 * give_up moves the open debt to a tally of refusals that may still arrive late.
 */
#include "panel/key_replies.h"

#include <algorithm>

void key_replies::sent(int64_t now_ms) {
    ++owed_;
    last_heard_ms_ = now_ms;
}

void key_replies::take(std::string_view input, int64_t now_ms) {
    if (input.empty()) return;
    last_heard_ms_ = now_ms;
    silent_since_given_up_ = false;
    const auto lines = static_cast<int>(std::count(input.begin(), input.end(), '\r'));
    owed_ = std::max(0, owed_ - lines);
}

void key_replies::give_up() {
    if (!owed()) return;
    given_up_ += owed_;
    owed_ = 0;
    silent_since_given_up_ = true;
}

bool key_replies::late_refusal() {
    if (given_up_ == 0) return false;
    --given_up_;
    return true;
}
