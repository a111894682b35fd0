/*
 * Runs a simulated scanner behind a pseudo-terminal. The constructor sets the slave side to raw
 * mode at 50 baud and starts a worker thread in run(), which polls the master and a wake pipe.
 * take() cuts the bytes that arrive into CR-ended commands, logs them and writes each reply from
 * reply_to(), either at once, paced to the line's baud, split into timed pieces or held through a
 * silence. Test-side setters change the fault settings under mutex_. The queries first call
 * settle(), which sends a NUL mark through the slave and waits until the worker has counted it.
 */
#include "simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace sim {
namespace {

// Rates are read from the slave, so while it reads 50 baud settled_baud keeps waiting for a
// program to set another rate.
constexpr speed_t kIdleSpeed = B50;  // the line until a program sets its rate

// Writes all of it, waiting a little for room; what finds no room is dropped,
// as a scanner talking to a closed port would lose it.
void write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        pollfd p{fd, POLLOUT, 0};
        // On EAGAIN it waits up to 100 ms for room and retries; a zero write or any other error
        // ends the write.
        if (n < 0 && errno == EAGAIN && ::poll(&p, 1, 100) > 0) continue;
        return;
    }
}

}  // namespace

// Rates not listed give 0, which take() treats as no rate, with no pacing and no line time.
int baud_of_speed(unsigned speed) {
    switch (speed) {
    case B50: return 50;
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

scanner_simulator::scanner_simulator() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    char name[128] = {};
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
        ::ptsname_r(master_, name, sizeof name) != 0)
        throw std::runtime_error("scanner-sim: no pseudo-terminal");
    slave_path_ = name;
    // The simulator keeps the slave open itself, using it to read the line's termios settings and
    // to write settle marks.
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("scanner-sim: cannot hold " + slave_path_);
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, kIdleSpeed);
    ::cfsetospeed(&t, kIdleSpeed);
    ::tcsetattr(slave_, TCSANOW, &t);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The thread starts last, once every descriptor it uses is open.
    thread_ = std::thread([this] { run(); });
}

scanner_simulator::~scanner_simulator() {
    remove_links();
    (void)!::write(wake_[1], "x", 1);
    if (thread_.joinable()) thread_.join();
    for (int fd : {master_, slave_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
}

void scanner_simulator::run() {
    // A scanner answers in its own time, whatever else the computer is doing:
    // ahead of the machine's other work where the system allows it.
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), -20);
    char buf[4096];
    for (;;) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        int wait_ms = -1;
        // While replies are held, poll wakes when the silence ends; ceil keeps it from waking a
        // millisecond early.
        if (!held_.empty()) {
            const auto left = silent_until_ - std::chrono::steady_clock::now();
            wait_ms = static_cast<int>(std::max<long long>(
                0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        const int ready = ::poll(fds, 2, wait_ms);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // This runs on every wake, timeouts included, so held replies go out before any new input
        // is read.
        release_held();
        if (ready == 0) continue;
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) take(buf, static_cast<size_t>(n));
    }
}

bool scanner_simulator::held_by_silence(const std::string& command, std::chrono::steady_clock::time_point came) {
    const auto trigger = std::find_if(silences_.begin(), silences_.end(), [&](const silence& s) {
        return command.compare(0, s.prefix.size(), s.prefix) == 0;
    });
    if (trigger != silences_.end()) {
        // A silence set to begin after its reply still lets this reply out, but only when nothing
        // is held and no silence is running. Each silence is used once.
        const bool answer_first = trigger->after_its_reply && held_.empty() && came >= silent_until_;
        // max keeps an already longer silence: one running until t+800 stays when a 200 ms silence
        // is triggered at t.
        silent_until_ = std::max(silent_until_, came + trigger->length);
        silences_.erase(trigger);
        return !answer_first;
    }
    // Once any reply is held, later replies are held too, so they keep their order.
    return came < silent_until_ || !held_.empty();
}

void scanner_simulator::release_held() {
    auto line_free = std::chrono::steady_clock::now();
    if (held_.empty() || line_free < silent_until_) return;
    bool pace = false;
    {
        std::lock_guard lock(mutex_);
        pace = pace_;
    }
    // held_ and silent_until_ are used only on the worker thread; just pace_ needs the lock.
    for (const held_reply& reply : held_) {
        if (pace) {
            line_free += reply.line_time;
            std::this_thread::sleep_until(line_free);
        }
        write_all(master_, reply.bytes);
    }
    held_.clear();
}

void scanner_simulator::take(const char* raw, size_t raw_size) {
    const auto came = std::chrono::steady_clock::now();
    // Settle marks are the simulator's own, not the program's.
    std::string bytes(raw, raw_size);
    // NULs are settle marks. They are counted and removed before the bytes are logged, and the
    // count is published only after these commands are handled.
    const auto marks = static_cast<unsigned long long>(std::erase(bytes, '\0'));
    const char* data = bytes.data();
    const size_t size = bytes.size();
    const bool whole = std::string_view(data, size).find('\r') != std::string_view::npos;
    // Only a chunk holding a CR needs a rate. With trust_line_rate the current rate is used;
    // otherwise settled_baud waits up to about 50 ms.
    const int baud = !whole ? 0 : steady_line() ? line_baud() : settled_baud();
    release_held();  // a silence that is over goes first
    std::vector<std::string> replies;
    std::vector<bool> held;
    std::vector<std::chrono::steady_clock::time_point> due;
    auto line_free = came;
    int gap_ms = 0;
    int pieces = 2;
    bool pace = false;
    {
        std::lock_guard lock(mutex_);
        received_.append(data, size);
        for (size_t i = 0; i < size; ++i) {
            const char c = data[i];
            // The LF of a CR LF belongs to the command the CR ended.
            if (c == '\n' && pending_.empty() && !log_.empty() && log_.back().bytes.back() == '\r') {
                log_.back().bytes += c;
                if (baud > 0 && !due.empty()) {
                    // Each byte takes 10 bits of line time (start, eight data, stop): 10'000'000 /
                    // 9600 is 1041 µs.
                    line_free += std::chrono::microseconds(10'000'000 / baud);
                    due.back() = line_free;
                }
                continue;
            }
            pending_ += c;
            if (c != '\r') continue;
            complete_command(came, baud);
            log_entry& e = log_.back();
            // e.reply may already hold a stray line from line_before, so the answer follows it.
            if (e.answered) e.reply += reply_to(e.command);
            // The command's bytes, then the reply's, at the line's rate.
            if (baud > 0) line_free += std::chrono::microseconds((e.bytes.size() + e.reply.size()) * 10'000'000 / baud);
            if (!e.reply.empty()) {
                replies.push_back(e.reply);
                held.push_back(held_by_silence(e.command, came));
                due.push_back(line_free);
            }
        }
        gap_ms = split_gap_ms_;
        pieces = split_pieces_;
        pace = pace_;
        settles_seen_ += marks;
        // This wakes both wait_for_commands and settle().
        changed_.notify_all();
    }
    // Replies are written outside the lock, so setters and queries are not blocked by pacing
    // sleeps or write waits.
    for (size_t i = 0; i < replies.size(); ++i) {
        if (held[i]) {
            // A held reply keeps only its own line time, which release_held sleeps before writing
            // it.
            const auto line_time = std::chrono::microseconds(baud > 0 ? replies[i].size() * 10'000'000 / baud : 0);
            held_.push_back({replies[i], line_time});
            continue;
        }
        if (pace) std::this_thread::sleep_until(due[i]);
        send(replies[i], gap_ms, pieces);
    }
}

std::string scanner_simulator::reply_to(const std::string& command) {
    // Transmissions are started and ended only here, so the air changes only when a command
    // arrives.
    keep_air_time();
    const std::string* canned = nullptr;
    for (const auto& [prefix, text] : canned_)
        if (command.compare(0, prefix.size(), prefix) == 0) canned = &text;  // the longest prefix comes last
    std::string reply = canned ? *canned : answer(state_, command);
    // With drop_cr set, the reply goes out with no CR.
    if (!drop_cr_) reply += '\r';
    return reply;
}

void scanner_simulator::complete_command(std::chrono::steady_clock::time_point came, int baud) {
    log_entry e;
    e.time = came;
    e.bytes = pending_;
    pending_.clear();
    for (char c : e.bytes)
        if (c != '\r' && c != '\n') e.command += c;
    e.baud = baud;
    // -1 never counts down, so it means always talk. After silence_after(2), two commands are
    // answered and the counter goes 2, 1, 0, so every later command is silent.
    const bool talks = silent_after_ != 0 && (only_baud_ == 0 || e.baud == only_baud_);
    // takes_no_reply is reached only while the scanner talks, so a prefix left unanswered is used
    // up only by a command that would have been answered.
    e.answered = talks && !takes_no_reply(e.command) && (answer_empty_ || !e.command.empty());
    // A stray line goes out even when the answer itself is suppressed.
    if (talks) e.reply = line_before(e.command);
    if (silent_after_ > 0) --silent_after_;
    log_.push_back(std::move(e));
}

void scanner_simulator::send(std::string reply, int gap_ms, int pieces) {
    // There are at least two pieces and never more than the reply's bytes.
    const size_t count = std::min(static_cast<size_t>(std::max(pieces, 2)), reply.size());
    if (gap_ms <= 0 || count < 2) {
        write_all(master_, reply);
        return;
    }
    // Pieces of near equal length, the last one holding the CR.
    size_t done = 0;
    for (size_t k = 1; k <= count; ++k) {
        // A 10-byte reply in 3 pieces ends them at 3, 6 and 10, with gap_ms between pieces.
        const size_t end = reply.size() * k / count;
        if (k > 1) std::this_thread::sleep_for(std::chrono::milliseconds(gap_ms));
        write_all(master_, reply.substr(done, end - done));
        done = end;
    }
}

scanner_state scanner_simulator::state() const {
    settle();
    std::lock_guard lock(mutex_);
    return state_;
}

void scanner_simulator::transmit(const transmission& t) {
    std::lock_guard lock(mutex_);
    // The start is fixed now, but the transmission begins only when a later command arrives after
    // it.
    air_.push_back({t, std::chrono::steady_clock::now() + std::chrono::milliseconds(t.after_ms)});
}

void scanner_simulator::keep_air_time() {
    const auto now = std::chrono::steady_clock::now();
    for (auto it = air_.begin(); it != air_.end();) {
        // start_transmission decides whether the scanner hears it, and only a heard one is ended
        // later.
        if (!it->up && now >= it->start) {
            it->heard = start_transmission(state_, it->t);
            it->up = true;
        }
        const std::chrono::milliseconds length(it->t.for_ms), every(it->t.every_ms);
        if (!it->up || now < it->start + length) {
            ++it;
            continue;
        }
        if (it->heard) end_transmission(state_);
        it->up = false;
        if (every.count() <= 0) {
            it = air_.erase(it);
            continue;
        }
        // The next time it comes up; repeats missed while nobody asked are gone.
        do it->start += every;
        while (it->start + length <= now);
        ++it;
    }
}

void scanner_simulator::edit(const std::function<void(scanner_state&)>& change) {
    std::lock_guard lock(mutex_);
    change(state_);
}

void scanner_simulator::silence_after(int commands) {
    std::lock_guard lock(mutex_);
    silent_after_ = commands;
}

void scanner_simulator::drop_cr(bool on) {
    std::lock_guard lock(mutex_);
    drop_cr_ = on;
}

void scanner_simulator::split_replies(int gap_ms, int pieces) {
    std::lock_guard lock(mutex_);
    split_gap_ms_ = gap_ms;
    split_pieces_ = pieces;
}

void scanner_simulator::reply_with(const std::string& prefix, const std::string& reply) {
    std::lock_guard lock(mutex_);
    canned_[prefix] = reply;
}

void scanner_simulator::fall_silent_at(const std::string& prefix, int ms, bool after_its_reply) {
    std::lock_guard lock(mutex_);
    // The silence is used by the first command that matches its prefix.
    silences_.push_back({prefix, std::chrono::milliseconds(ms), after_its_reply});
}

void scanner_simulator::link_at(const std::string& path) {
    ::unlink(path.c_str());
    if (::symlink(slave_path_.c_str(), path.c_str()) != 0)
        throw std::runtime_error("scanner-sim: cannot link " + path + ": " + std::strerror(errno));
    links_.push_back(path);
}

void scanner_simulator::remove_links() {
    for (const std::string& path : links_) ::unlink(path.c_str());
}

void scanner_simulator::answer_only_at(int baud) {
    std::lock_guard lock(mutex_);
    only_baud_ = baud;
}

void scanner_simulator::trust_line_rate(bool on) {
    std::lock_guard lock(mutex_);
    trust_rate_ = on;
}

bool scanner_simulator::steady_line() const {
    std::lock_guard lock(mutex_);
    return trust_rate_;
}

void scanner_simulator::pace_line(bool on) {
    std::lock_guard lock(mutex_);
    pace_ = on;
}

void scanner_simulator::clear_faults() {
    std::lock_guard lock(mutex_);
    // Only fault settings are reset; trust_line_rate, pace_line and scheduled transmissions stay
    // as they are.
    silent_after_ = -1;
    drop_cr_ = false;
    split_gap_ms_ = 0;
    split_pieces_ = 2;
    canned_.clear();
    only_baud_ = 0;
    silences_.clear();
    unanswered_.clear();
    before_.clear();
    answer_empty_ = true;
}

void scanner_simulator::settle(int timeout_ms) const {
    std::unique_lock lock(mutex_);
    // Each call takes a number, and it waits until the worker has counted that many marks or the
    // timeout passes.
    const unsigned long long asked = ++settles_asked_;
    lock.unlock();
    const char mark = '\0';
    // If the mark cannot be written, it returns at once without waiting.
    if (::write(slave_, &mark, 1) != 1) return;
    lock.lock();
    changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return settles_seen_ >= asked; });
}

std::vector<log_entry> scanner_simulator::log() const {
    settle();
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<std::string> scanner_simulator::commands() const {
    settle();
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const log_entry& e : log_) out.push_back(e.command);
    return out;
}

std::string scanner_simulator::received() const {
    settle();
    std::lock_guard lock(mutex_);
    return received_;
}

void scanner_simulator::clear_log() {
    settle();
    std::lock_guard lock(mutex_);
    log_.clear();
    received_.clear();
}

bool scanner_simulator::wait_for_commands(size_t count, int timeout_ms) const {
    std::unique_lock lock(mutex_);
    // The count covers every command logged since the last clear_log, not just new ones.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return log_.size() >= count; });
}

int scanner_simulator::settled_baud() const {
    // A program that writes and closes at once may be changing the line's
    // settings right now (see the README): wait until they stand still and a
    // program has set them.
    int baud = line_baud();
    // It makes up to 50 reads 1 ms apart and stops at two equal reads that are not the idle 50
    // baud; otherwise it returns the last read, which may be 50 or 0.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int again = line_baud();
        if (again == baud && baud != baud_of_speed(kIdleSpeed)) break;
        baud = again;
    }
    return baud;
}

int scanner_simulator::line_baud() const {
    termios t{};
    if (::tcgetattr(slave_, &t) != 0) return 0;
    return baud_of_speed(static_cast<unsigned>(::cfgetospeed(&t)));
}

void scanner_simulator::leave_unanswered(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    unanswered_.push_back(prefix);
}

bool scanner_simulator::takes_no_reply(const std::string& command) {
    const auto it = std::find_if(unanswered_.begin(), unanswered_.end(), [&](const std::string& prefix) {
        return command.compare(0, prefix.size(), prefix) == 0;
    });
    if (it == unanswered_.end()) return false;
    // Each prefix skips the reply of one command only.
    unanswered_.erase(it);
    return true;
}

void scanner_simulator::put_before_reply(const std::string& prefix, const std::string& line) {
    std::lock_guard lock(mutex_);
    before_.push_back({prefix, line, false});
}

void scanner_simulator::echo_before_reply(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    before_.push_back({prefix, "", true});
}

void scanner_simulator::answer_empty_commands(bool on) {
    std::lock_guard lock(mutex_);
    answer_empty_ = on;
}

std::string scanner_simulator::line_before(const std::string& command) {
    const auto it = std::find_if(before_.begin(), before_.end(), [&](const stray_line& s) {
        return command.compare(0, s.prefix.size(), s.prefix) == 0;
    });
    if (it == before_.end()) return "";
    // In echo mode the stray line repeats the command itself. The entry is used once, by the first
    // command that matches.
    std::string line = it->echo ? command : it->line;
    before_.erase(it);
    if (!drop_cr_) line += '\r';
    return line;
}

}  // namespace sim
