#include "panel/key_replies.h"

void key_replies::sent(int64_t now_ms) {
    ++owed_;
    last_sent_ms_ = now_ms;
}

void key_replies::take(std::string& input) {
    size_t taken = 0;
    for (size_t cr; owed_ > 0 && (cr = input.find('\r', taken)) != std::string::npos; --owed_) taken = cr + 1;
    input.erase(0, taken);
}

bool key_replies::worth_waiting(int64_t now_ms, int64_t wait_ms) const {
    return owed_ > 0 && now_ms - last_sent_ms_ < wait_ms;
}
