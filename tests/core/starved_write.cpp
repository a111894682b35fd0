/*
 * Implements the starved-write helpers by forking a child for each run. In the child, a starve
 * step puts the old bytes in place and then either sets RLIMIT_FSIZE or mounts and fills a 1 MiB
 * tmpfs over the file's folder. The writer then runs, and the child reports its status, the
 * writer's result, last_write_error() and the file's bytes back through a pipe. The parent reads
 * the report, waits for the child and turns it into a starved_write, or into nullopt when no tmpfs
 * could be mounted.
 */
#include "starved_write.h"

#include "core/text_file.h"

#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// NoMount tells the caller to skip the tmpfs case. Broken means the file could not be prepared,
// which makes the run fail.
enum child_status : char { Ran = 'R', NoMount = 'M', Broken = 'B' };

// Returns false on a failed open, a short single write or a failed close. The descriptor is closed
// in each case after a successful open.
bool put_file(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && ok;
}

bool write_proc(const char* name, const std::string& text) { return put_file(std::string("/proc/self/") + name, text); }

// A mount namespace of our own: as root directly, otherwise inside a user
// namespace where the child is root over its own mounts only.
bool own_mount_namespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        // The effective ids are read before the unshare, because the maps written afterwards must
        // name the outer user and group. setgroups must be denied before an unprivileged process
        // may write gid_map.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!write_proc("setgroups", "deny") || !write_proc("uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write_proc("gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    // Nothing mounted here may reach the test process's namespace.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Writes 4 KiB blocks until a write fails. Only ENOSPC counts as full, so any other error reports
// Broken.
bool fill_up(const std::string& folder) {
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {}
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

// The child's report: status, the writer's result, its reason, a NUL and the
// file's bytes.
[[noreturn]] void report(int fd, child_status status, bool written, const std::string& path) {
    // The report is laid out as byte 0 for the status and byte 1 for '1' or '0'. For Ran it then
    // holds the reason, a NUL and the file's bytes, or "<missing>" when the file cannot be read.
    // The loop resends after partial pipe writes. _exit leaves the forked copy of the test process
    // without running its exit handlers.
    std::string out{static_cast<char>(status), written ? '1' : '0'};
    if (status == Ran) out += last_write_error() + '\0' + read_file_bytes(path).value_or("<missing>");
    for (std::size_t at = 0; at < out.size();) {
        const ssize_t n = ::write(fd, out.data() + at, out.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
}

std::optional<starved_write> in_child(const std::string& path, const std::function<child_status()>& starve,
                                      const std::function<bool()>& writer) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_fds[0]);
        const child_status status = starve();
        const bool written = status == Ran && writer();
        report(pipe_fds[1], status, written, path);
    }
    ::close(pipe_fds[1]);
    std::string got;
    char buf[65536];
    for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    ::close(pipe_fds[0]);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    // An abnormal exit, a report shorter than two bytes or a Broken status records a failure. It
    // returns a default, unwritten result rather than nullopt, so the caller's own checks fail
    // too.
    if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0 || got.size() < 2 || got[0] == Broken) {
        ADD_FAILURE() << "the child did not report (wait status " << wstatus << ")";
        return starved_write{};
    }
    if (got[0] == NoMount) return std::nullopt;
    const auto nul = got.find('\0', 2);
    // The reason ends at the first NUL after byte 2. For example, "R0File too large\0old" gives
    // written false, reason "File too large" and after "old".
    return starved_write{got[1] == '1', got.substr(2, nul - 2), got.substr(nul + 1)};
}
}  // namespace

starved_write write_under_size_limit(const std::string& path, const std::string& old_bytes, std::size_t limit,
                                     const std::function<bool()>& writer) {
    const auto starve = [&] {
        if (!put_file(path, old_bytes)) return Broken;
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child. The old bytes are written before the limit is set, so they are never cut.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        return ::setrlimit(RLIMIT_FSIZE, &r) == 0 ? Ran : Broken;
    };
    // A nullopt here comes only from a failed pipe, which has already recorded a failure.
    return in_child(path, starve, writer).value_or(starved_write{});
}

std::optional<starved_write> write_on_full_tmpfs(const std::string& path, const std::string& old_bytes,
                                                 const std::function<bool()>& writer) {
    // The tmpfs covers the whole folder of path, but only inside the child's mount namespace.
    const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    const auto starve = [&] {
        if (!own_mount_namespace() || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) return NoMount;
        return put_file(path, old_bytes) && fill_up(folder) ? Ran : Broken;
    };
    return in_child(path, starve, writer);
}

void expect_starved_writer_keeps_old_file(const std::string& path, const std::string& old_bytes, std::size_t limit,
                                          const std::function<bool()>& writer) {
    const starved_write cut = write_under_size_limit(path, old_bytes, limit, writer);
    EXPECT_FALSE(cut.written);
    EXPECT_EQ(cut.reason, std::strerror(EFBIG));
    EXPECT_EQ(cut.after, old_bytes);

    const auto full = write_on_full_tmpfs(path, old_bytes, writer);
    // The size-limit expectations above are recorded before a skip can happen.
    if (!full) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_FALSE(full->written);
    EXPECT_EQ(full->reason, std::strerror(ENOSPC));
    EXPECT_EQ(full->after, old_bytes);
}
