#pragma once
// Replies the scanner still owes for the key commands sent to it. It answers
// every command with one line, in order ("OK", "NG", "ERR" or what the
// command asks for), so the first whole lines to come after a key are the
// key's: never the answer to a status query sent behind it.
#include <cstdint>
#include <string>

class key_replies {
public:
    // A key command went out at now_ms (any monotonic clock).
    void sent(int64_t now_ms);
    // The whole lines owed to keys taken off the front of input.
    void take(std::string& input);
    bool owed() const { return owed_ > 0; }
    // A reply is owed and the last key went out less than wait_ms ago.
    bool worth_waiting(int64_t now_ms, int64_t wait_ms) const;
    // The replies still owed will not come (the line was reopened, or they
    // were given up).
    void forget() { owed_ = 0; }

private:
    int owed_ = 0;
    int64_t last_sent_ms_ = 0;
};
