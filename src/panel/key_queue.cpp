/*
 * Releases queued key steps in order, one at a time, each only after the pause of the step taken
 * before it has run out.
 */
#include "panel/key_queue.h"

#include <cmath>

void key_queue::push(const std::vector<key_step>& steps) { steps_.insert(steps_.end(), steps.begin(), steps.end()); }

std::optional<key_step> key_queue::take_due(int64_t now_ms) {
    if (steps_.empty() || now_ms < ready_at_ms_) return std::nullopt;
    key_step step = std::move(steps_.front());
    steps_.pop_front();
    // The pause runs from the moment this step is taken: pause_after 0.25 taken at now_ms 1000
    // holds the next step back until 1250.
    ready_at_ms_ = now_ms + static_cast<int64_t>(std::lround(step.pause_after * 1000.0f));
    return step;
}

void key_queue::clear() {
    steps_.clear();
    ready_at_ms_ = 0;
}
