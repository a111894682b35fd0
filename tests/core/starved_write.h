#pragma once
// Runs a writer in a child process whose file system is starved, the way a
// full disk or a file-size limit starves a save, so the test needs no
// privileges and the starving never reaches the test process.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

struct starved_write {
    bool written = false;  // what the writer returned
    std::string reason;    // last_write_error() after it
    std::string after;     // the bytes of the file afterwards
};

// old_bytes are put into path first; then the writer runs with files limited
// to `limit` bytes (SIGXFSZ ignored, so writes fail with "File too large").
starved_write write_under_size_limit(const std::string& path, const std::string& old_bytes, std::size_t limit,
                                     const std::function<bool()>& writer);

// The folder of path becomes a small tmpfs of the child's own, old_bytes are
// put into path and the rest of the tmpfs is filled before the writer runs.
// nullopt where the machine does not let the child mount a tmpfs.
std::optional<starved_write> write_on_full_tmpfs(const std::string& path, const std::string& old_bytes,
                                                 const std::function<bool()>& writer);

// Expects the writer to fail with "File too large" under the limit and with
// "No space left on device" on a full tmpfs, leaving old_bytes whole in path
// each time; skips the test where no tmpfs can be mounted.
void expect_starved_writer_keeps_old_file(const std::string& path, const std::string& old_bytes, std::size_t limit,
                                          const std::function<bool()>& writer);
