#pragma once
// Key sequences waiting to go out. The panel takes a step only between its
// status queries (never while one awaits its reply), and each step's pause
// holds the next one back, so a timed sequence keeps its order and its
// spacing whatever the poll does meanwhile.
#include "panel/key_commands.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class key_queue {
public:
    void push(const std::vector<key_step>& steps);
    // The next step when its time has come at now_ms (any monotonic clock),
    // taken off the queue; its pause runs from now_ms. nullopt while empty or
    // pausing.
    std::optional<key_step> take_due(int64_t now_ms);
    bool empty() const { return steps_.empty(); }
    // Every waiting step dropped; a pause running ends.
    void clear();

private:
    std::deque<key_step> steps_;
    int64_t ready_at_ms_ = 0;
};
