#include "panel/key_replies.h"

#include <algorithm>

void key_replies::sent(int64_t now_ms) {
    ++owed_;
    last_heard_ms_ = now_ms;
}

void key_replies::take(std::string_view input, int64_t now_ms) {
    if (input.empty() || !owed()) return;
    last_heard_ms_ = now_ms;
    const auto lines = static_cast<int>(std::count(input.begin(), input.end(), '\r'));
    owed_ = std::max(0, owed_ - lines);
}
