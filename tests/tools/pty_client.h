#pragma once
// The program's end of the simulator's line, with plain POSIX calls: raw mode
// at a given rate, as a serial port would be set.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

class pty_client {
public:
    explicit pty_client(const std::string& path, speed_t speed = B19200) {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        if (fd_ >= 0) set_speed(speed);
    }
    ~pty_client() {
        if (fd_ >= 0) ::close(fd_);
    }
    pty_client(const pty_client&) = delete;
    pty_client& operator=(const pty_client&) = delete;

    bool is_open() const { return fd_ >= 0; }

    void set_speed(speed_t speed) {
        termios t{};
        ::tcgetattr(fd_, &t);
        ::cfmakeraw(&t);
        ::cfsetispeed(&t, speed);
        ::cfsetospeed(&t, speed);
        ::tcsetattr(fd_, TCSANOW, &t);
    }

    void write(const std::string& bytes) { (void)!::write(fd_, bytes.data(), bytes.size()); }

    // Everything that arrives within ms.
    std::string read_for(int ms) {
        return read_until(ms, [](const std::string&) { return false; });
    }

    // Reads until at least count bytes came, at most ms.
    std::string read_bytes(size_t count, int ms = 1000) {
        return read_until(ms, [count](const std::string& out) { return out.size() >= count; });
    }

    // Reads until the text ends in CR, at most ms.
    std::string read_reply(int ms = 1000) {
        return read_until(ms, [](const std::string& out) { return !out.empty() && out.back() == '\r'; });
    }

    // One command with CR LF and its reply.
    std::string ask(const std::string& command) {
        write(command + "\r\n");
        return read_reply();
    }

private:
    // Reads until done(what came) holds, at most ms.
    template <typename Done>
    std::string read_until(int ms, Done done) {
        std::string out;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done(out)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[512];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }

    int fd_ = -1;
};
