#pragma once
// Replies the scanner still owes for the key commands sent to it. It answers
// every command with one line, in order ("OK", "NG", "ERR" or what the
// command asks for), so each key owes one line and each line that comes pays
// the oldest debt. While a debt is open no status query goes, so a key's
// reply, however late, is never read as a query's answer.
//
// Owed replies are given up once the line has been quiet a while, yet a
// scanner busy with a key may only be late: it then answers the key before
// the query sent after the give-up. No status has a key reply's form but a
// refusal, so only a refusal can be taken for a query's answer; such a one is
// marked as possibly late until as many refusals have come as replies were
// given up.
#include <cstdint>
#include <string_view>

class key_replies {
public:
    // Owed replies are given up only after the line has been this quiet: no
    // key sent and no byte come in for as long as the poll engine's watchdog
    // gives a query's reply. A busy scanner has been seen to answer 0.7 s
    // late; a reply that never comes holds the poll no longer than this.
    static constexpr int64_t kQuietMs = 1000;
    // A scanner busy with a key has been seen silent up to 6 s before it
    // gave up every reply it held; a line silent longer is taken for lost.
    static constexpr int64_t kBusyMs = 6000;

    // A key command went out at now_ms (any monotonic clock).
    void sent(int64_t now_ms);
    // Input that came in at now_ms: each line it ends (a CR) pays the oldest
    // debt; what comes after the last debt paid is no key's.
    void take(std::string_view input, int64_t now_ms);
    bool owed() const { return owed_ > 0; }
    // Replies are owed, yet the line has been quiet for kQuietMs: the poll
    // goes on without them.
    bool lost(int64_t now_ms) const { return owed() && now_ms - last_heard_ms_ >= kQuietMs; }
    // The replies owed are no longer awaited; they may still come, late.
    void give_up();
    // The replies still owed will not come: the line was reopened.
    void forget() { owed_ = 0; }
    // A refusal came as a status query's answer: true when it may be the
    // late reply of a key given up, and is then counted as that reply.
    bool late_refusal();
    // Nothing has come since replies were given up, and for less than
    // kBusyMs: the scanner is still busy with a key, and a query sent since
    // waits behind the key's reply.
    bool busy(int64_t now_ms) const { return silent_since_given_up_ && now_ms - last_heard_ms_ < kBusyMs; }

private:
    int owed_ = 0;
    int given_up_ = 0;  // replies given up whose refusal might yet come
    bool silent_since_given_up_ = false;
    int64_t last_heard_ms_ = 0;  // the last key sent or byte come in
};
