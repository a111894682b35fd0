#pragma once
// Replies the scanner still owes for the key commands sent to it. It answers
// every command with one line, in order ("OK", "NG", "ERR" or what the
// command asks for), so each key owes one line and each line that comes pays
// the oldest debt. While a debt is open no status query goes, so a key's
// reply, however late, is never read as a query's answer.
#include <cstdint>
#include <string_view>

class key_replies {
public:
    // Owed replies are given up only after the line has been this quiet: no
    // key sent and no byte come in for as long as the poll engine's watchdog
    // gives a query's reply. A busy scanner has been seen to answer 0.7 s
    // late; a reply that never comes holds the poll no longer than this.
    static constexpr int64_t kQuietMs = 1000;

    // A key command went out at now_ms (any monotonic clock).
    void sent(int64_t now_ms);
    // Input that came in at now_ms: each line it ends (a CR) pays the oldest
    // debt; what comes after the last debt paid is no key's.
    void take(std::string_view input, int64_t now_ms);
    bool owed() const { return owed_ > 0; }
    // Replies are owed, yet the line has been quiet for kQuietMs: they will
    // not come.
    bool lost(int64_t now_ms) const { return owed() && now_ms - last_heard_ms_ >= kQuietMs; }
    // The replies still owed will not come (the line was reopened, or it fell
    // quiet).
    void forget() { owed_ = 0; }

private:
    int owed_ = 0;
    int64_t last_heard_ms_ = 0;  // the last key sent or byte come in
};
