/*
 * Reads whole files as bytes or lines, and writes them through replacing_save. That class builds
 * the new content in a temporary file next to the target and renames it over the target only after
 * everything is written and synced, so a failure leaves the old file in place. The free writers
 * copy a failed save's error into two function-local statics, which last_write_error() and
 * last_write_error_number() report; a later success does not clear them. find_file_nocase,
 * file_exists and join_path locate the files by name.
 */
#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> read_file_bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    // Any open or read error gives nullopt rather than part of the file.
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return data.toStdString();
}

std::optional<std::vector<std::string>> read_text_lines(const std::string& path) {
    const auto bytes = read_file_bytes(path);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        const char c = (*bytes)[i];
        // Only a CR followed by LF is dropped; a lone CR stays in the line.
        if (c == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') continue;
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // A last line without a newline is kept, while a final newline adds no empty line: "a\n\n"
    // gives "a" and "".
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

namespace {
std::string& write_error() {
    static std::string error;
    return error;
}

int& write_error_number() {
    static int number = 0;
    return number;
}

// Returns false so it can end an || chain.
bool failed(const replacing_save& save) {
    write_error() = save.error();
    write_error_number() = save.error_number();
    return false;
}

constexpr std::size_t kTempTailLength = 6;
constexpr std::string_view kTailChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string random_tail() {
    std::string tail;
    for (std::size_t i = 0; i < kTempTailLength; ++i)
        tail += kTailChars[QRandomGenerator::global()->bounded(static_cast<quint32>(kTailChars.size()))];
    return tail;
}

// Matches only the prefix plus exactly six tail characters, so other files that merely start with
// the same name and mark are left alone.
bool is_temp_of(std::string_view entry, std::string_view prefix) {
    return entry.size() == prefix.size() + kTempTailLength && entry.starts_with(prefix) &&
           entry.find_first_not_of(kTailChars, prefix.size()) == std::string_view::npos;
}

// The temporaries that saves of target cut short by a kill left behind.
void remove_leftovers(const std::string& target) {
    // Errors are ignored: a folder that cannot be listed removes nothing, and a failed removal
    // moves on to the next entry.
    const std::filesystem::path path(target);
    const std::string prefix = path.filename().string() + kSaveTempMark;
    std::error_code ec;
    std::filesystem::directory_iterator it(path.has_parent_path() ? path.parent_path() : ".", ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code entry_ec;
        if (is_temp_of(it->path().filename().string(), prefix) && it->is_regular_file(entry_ec))
            std::filesystem::remove(it->path(), entry_ec);
    }
}

// Where a link at path leads; path itself when it is no link or its chain
// does not end.
std::string replaced_file(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath().toStdString();
}
}  // namespace

// Resolving the link here makes the rename replace the file the link leads to, leaving the link
// itself in place.
replacing_save::replacing_save(const std::string& path) : target_(replaced_file(path)) {}

replacing_save::~replacing_save() { drop_temp(); }

bool replacing_save::open() {
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return fail(QFileDevice::OpenError, EISDIR);
    // Checked first, so a read-only target fails before any temporary is made.
    if (exists && ::access(target_.c_str(), W_OK) != 0) return fail(QFileDevice::OpenError, errno);
    remove_leftovers(target_);
    // Kept from others until it has the old file's permissions.
    const mode_t mode = exists ? 0600 : 0666;
    // O_EXCL fails on a name that already exists; EEXIST just draws a new random tail, while any
    // other error ends the open.
    while (fd_ < 0) {
        std::string name = target_ + kSaveTempMark + random_tail();
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0)
            temp_ = std::move(name);
        else if (errno != EEXIST)
            return fail(QFileDevice::OpenError, errno);
    }
    // A file system without permissions keeps the file as it is made.
    if (exists) (void)::fchmod(fd_, old.st_mode & 07777);
    return true;
}

bool replacing_save::write(std::string_view bytes) {
    // Also reached after a failure, because fail() closes the descriptor and sets it to -1.
    if (fd_ < 0) return fail(QFileDevice::WriteError, EBADF);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        // A partial write loops on the rest and an interrupted call is retried; a write of 0 bytes
        // is reported as ENOSPC.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(QFileDevice::WriteError, n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool replacing_save::commit() {
    if (fd_ < 0) return fail(QFileDevice::WriteError, EBADF);
    // Synced before the rename so the renamed file holds all its data on disk.
    if (::fsync(fd_) != 0) return fail(QFileDevice::WriteError, errno);
    const int closed = ::close(fd_);
    // Cleared before the result is checked so drop_temp does not close it again; temp_ is kept so
    // a failure still unlinks it.
    fd_ = -1;
    if (closed != 0) return fail(QFileDevice::WriteError, errno);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return fail(QFileDevice::RenameError, errno);
    // Clearing temp_ after the rename stops the destructor from unlinking what is now the target.
    temp_.clear();
    return true;
}

// Records the message for os_error and the Qt error number, removes the temporary, and returns
// false for the caller to pass on.
bool replacing_save::fail(int error_number, int os_error) {
    error_ = qt_error_string(os_error).toStdString();
    error_number_ = error_number;
    drop_temp();
    return false;
}

void replacing_save::drop_temp() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

std::string last_write_error() { return write_error(); }
int last_write_error_number() { return write_error_number(); }

bool write_file_bytes(const std::string& path, const std::string& bytes) {
    replacing_save save(path);
    return (save.open() && save.write(bytes) && save.commit()) || failed(save);
}

bool write_text_lines(const std::string& path, std::size_t count,
                      const std::function<std::string(std::size_t)>& line) {
    // Lines are gathered, each followed by CRLF, until the chunk reaches 65536 bytes.
    constexpr std::size_t kChunk = 1 << 16;  // a few lines per write, however short they are
    replacing_save save(path);
    if (!save.open()) return failed(save);
    std::string chunk;
    for (std::size_t i = 0; i < count; ++i) {
        chunk += line(i);
        chunk += "\r\n";
        if (chunk.size() < kChunk) continue;
        if (!save.write(chunk)) return failed(save);
        chunk.clear();
    }
    // The remainder is written even when it is empty, so a count of 0 still produces an empty
    // file.
    return (save.write(chunk) && save.commit()) || failed(save);
}

bool write_text_lines(const std::string& path, const std::vector<std::string>& lines) {
    return write_text_lines(path, lines.size(), [&](std::size_t i) { return lines[i]; });
}

// An existing path is returned unchanged. Otherwise the folder is searched for a file, hidden ones
// included, whose name differs only in case; when none matches, path comes back as given.
std::string find_file_nocase(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (info.exists()) return path;
    const QDir dir = info.dir();
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry).toStdString();
    }
    return path;
}

bool file_exists(const std::string& path) {
    // isFile is false for a folder, so only files count.
    return QFileInfo(QString::fromStdString(path)).isFile();
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    // A trailing slash is not doubled: "data/" and "data" both give "data/names.dat".
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
