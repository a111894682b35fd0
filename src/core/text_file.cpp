#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

std::optional<std::string> read_file_bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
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
        if (c == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') continue;
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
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

bool failed(const QSaveFile& f) {
    write_error() = f.errorString().toStdString();
    write_error_number() = f.error();
    return false;
}
// A short write is written on from where it stopped, so the call that
// cannot go on is the one that says why.
bool write_all(QSaveFile& f, const std::string& bytes) {
    const char* data = bytes.data();
    auto left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 n = f.write(data, left);
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}
}  // namespace

std::string last_write_error() { return write_error(); }
int last_write_error_number() { return write_error_number(); }

// Unbuffered, so each write reaches the file at once and its error is ours:
// QSaveFile::commit() flushes a buffer without looking at the result and
// ignores a failed sync, and would put a cut or empty file in place.
bool write_file_bytes(const std::string& path, const std::string& bytes) {
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(f);
    if (!write_all(f, bytes)) {
        failed(f);
        f.cancelWriting();
        return false;
    }
    if (::fsync(f.handle()) != 0) {
        write_error() = qt_error_string(errno).toStdString();
        write_error_number() = QFileDevice::WriteError;
        f.cancelWriting();
        return false;
    }
    return f.commit() || failed(f);
}

bool write_text_lines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return write_file_bytes(path, bytes);
}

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
    return QFileInfo(QString::fromStdString(path)).isFile();
}

std::string join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
