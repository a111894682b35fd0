#pragma once
// A simulated UBC785XLT on a pseudo-terminal. The simulator opens a pty pair,
// keeps a descriptor of the slave side open (so a program may close and reopen
// the port, and the line settings it made stay readable), and answers every
// command on a thread of its own, so it replies while the caller's thread is
// blocked or pausing. Every member is safe to call from any thread.
#include "scanner.h"
#include "traffic.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

struct log_entry {
    std::chrono::steady_clock::time_point time;  // when its last bytes came in
    std::string bytes;    // as received, terminator included
    std::string command;  // without CR or LF
    int baud = 0;         // the line's rate when it came in
    bool answered = false;
    std::string reply;    // as sent, CR included; "" when not answered
};

class scanner_simulator {
public:
    // Opens the pty and starts answering; throws std::runtime_error when no
    // pty can be had.
    scanner_simulator();
    ~scanner_simulator();
    scanner_simulator(const scanner_simulator&) = delete;
    scanner_simulator& operator=(const scanner_simulator&) = delete;

    // The pseudo-terminal's device, such as /dev/pts/7.
    const std::string& slave_path() const { return slave_path_; }
    // Makes path a symbolic link to the device, removed again when the line is
    // hung up or the simulator goes: a program that reopens its port by this
    // path afterwards finds nothing, never the pseudo-terminal that the system
    // gave another simulator under the same number. Throws std::runtime_error
    // when the link cannot be made.
    void link_at(const std::string& path);
    // What a program opens: the last link made, else the device.
    const std::string& device() const { return links_.empty() ? slave_path_ : links_.back(); }

    // The scanner's memory and state: a copy, or a change made under the lock.
    scanner_state state() const;
    void edit(const std::function<void(scanner_state&)>& change);

    // Puts a transmission on the air (traffic.h): it comes up after_ms from
    // now, is heard as the receiver's mode then allows, and ends by itself.
    // The receiver takes note when a command comes in, before answering it.
    void transmit(const transmission& t);

    // Fault switches; each stays until changed or clear_faults.
    void silence_after(int commands);  // answer this many more commands, then none; -1: always answer
    void drop_cr(bool on);             // replies go out without their CR
    // Each reply in pieces writes (2 or more) gap_ms apart; 0: one write.
    void split_replies(int gap_ms, int pieces = 2);
    // Commands that begin with prefix get reply (CR added) instead of the
    // scanner's own; "ERR" makes the scanner refuse them.
    void reply_with(const std::string& prefix, const std::string& reply);
    void answer_err(const std::string& prefix) { reply_with(prefix, kErr); }
    void answer_only_at(int baud);     // no reply while the line is set to another rate; 0: any rate
    // When a command beginning with prefix comes in, the line falls silent for
    // ms: its reply (unless after_its_reply) and the replies to every command
    // that comes meanwhile are held, then sent at once and in order, as a
    // scanner gives up what queued in its input buffer. Once per call.
    void fall_silent_at(const std::string& prefix, int ms, bool after_its_reply = false);
    void clear_faults();
    // The line goes dead for good, as when the cable is pulled: no more
    // answers, and the program's writes and reads on the port fail.
    void hang_up();

    // Replies take the time a real line needs: each is sent when the command's
    // bytes and its own would have passed at the line's rate (10 bits a byte),
    // counted from when the command came in. Off: replies go at once.
    void pace_line(bool on);
    // For a program that keeps one rate: the rate is read as a command comes
    // in, without waiting for the line's settings to stand still (about a
    // millisecond a command). Off by default.
    void trust_line_rate(bool on);

    // What came in, in order: every byte a program wrote before the call,
    // however loaded the machine (see settle).
    std::vector<log_entry> log() const;
    std::vector<std::string> commands() const;
    std::string received() const;  // every byte
    void clear_log();
    // Waits (at most timeout_ms) until every byte a program wrote to the line
    // before this call has been taken in: a NUL, which no scanner command
    // holds, is written behind them from the simulator's own end of the line
    // and awaited. The log, the received bytes, the memory and clear_log
    // settle first, so a test sees all that a window sent before it returned.
    void settle(int timeout_ms = 2000) const;
    // Blocks until at least count commands have come in; false on time-out.
    bool wait_for_commands(size_t count, int timeout_ms) const;

    // The rate the program last set on the line (tcgetattr on the slave side);
    // 50 until a program has set one.
    int line_baud() const;

    // Once: the next command that begins with prefix gets no reply at all, as
    // when the line loses it (a fault switch).
    void leave_unanswered(const std::string& prefix);
    // Once: the next command that begins with prefix gets line (CR added) in
    // front of its reply, as a stray line; with leave_unanswered on the same
    // command, the line alone takes the reply's place.
    void put_before_reply(const std::string& prefix, const std::string& line);
    // Once: the next command that begins with prefix gets a copy of itself in
    // front of its reply, as a line that echoes what it was sent.
    void echo_before_reply(const std::string& prefix);
    // An empty command (a bare CR, or CR LF) is answered "ERR" (on, the
    // default) or not at all (off).
    void answer_empty_commands(bool on);

private:
    void run();
    void take(const char* data, size_t size);
    void complete_command(std::chrono::steady_clock::time_point came, int baud);
    std::string reply_to(const std::string& command);
    int settled_baud() const;
    bool steady_line() const;
    void send(std::string reply, int gap_ms, int pieces);

    // Starts and ends the transmissions that are due; under the lock.
    void keep_air_time();
    // Whether the reply to this command is held back by a silence; under the
    // lock, as the command comes in.
    bool held_by_silence(const std::string& command, std::chrono::steady_clock::time_point came);
    // Sends the held replies once their silence is over, one after another at
    // the line's rate when it is paced; on the answering thread.
    void release_held();
    void remove_links();
    // The command's reply is one left out by leave_unanswered; under the lock.
    bool takes_no_reply(const std::string& command);
    // The line put_before_reply or echo_before_reply puts in front of the
    // command's reply, CR included; "" when none. Under the lock.
    std::string line_before(const std::string& command);

    struct silence {
        std::string prefix;
        std::chrono::milliseconds length;
        bool after_its_reply;
    };

    struct scheduled_transmission {
        transmission t;
        std::chrono::steady_clock::time_point start;
        bool up = false;
        bool heard = false;
    };

    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = {-1, -1};
    std::string slave_path_;
    std::vector<std::string> links_;
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    scanner_state state_;
    std::vector<scheduled_transmission> air_;
    std::vector<log_entry> log_;
    std::string received_;
    std::string pending_;  // bytes of the command coming in
    mutable unsigned long long settles_asked_ = 0;
    unsigned long long settles_seen_ = 0;

    int silent_after_ = -1;
    bool drop_cr_ = false;
    int split_gap_ms_ = 0;
    int split_pieces_ = 2;
    std::map<std::string, std::string> canned_;
    int only_baud_ = 0;
    bool pace_ = false;
    bool trust_rate_ = false;
    std::vector<silence> silences_;  // still to come
    // A silence under way and the replies it holds, each with the time its
    // bytes take on the line; the answering thread's alone.
    struct held_reply {
        std::string bytes;
        std::chrono::microseconds line_time;
    };
    std::chrono::steady_clock::time_point silent_until_{};
    std::vector<held_reply> held_;
    std::vector<std::string> unanswered_;  // prefixes, each once
    struct stray_line {
        std::string prefix;
        std::string line;
        bool echo;  // the command itself instead of line
    };
    std::vector<stray_line> before_;  // each once
    bool answer_empty_ = true;
};

// Termios speed constant to bits per second (0 when unknown).
int baud_of_speed(unsigned speed);

}  // namespace sim
