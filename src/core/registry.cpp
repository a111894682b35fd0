/*
 * Keeps settings as one INI file per key path. reg_key_file maps the root and a
 * backslash-separated path to a file under the XDG config folder. reg_read_value and
 * reg_write_value go through ini_file's [values] section. Text is stored quoted with backslash
 * escapes, and whole numbers that fit int32 are stored as dword:<decimal>. The regdata pair uses
 * the machine root and the program's settings key, and its reader drops one trailing character.
 */
#include "core/registry.h"

#include "core/ini_file.h"
#include "core/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace {
const char* const kSection = "values";
const char* const kDwordPrefix = "dword:";

// Only the whole text as a signed 32-bit decimal counts, with one leading '+' allowed. "12a", ""
// and "3000000000" fail, so they are stored as quoted text instead.
bool as_dword(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    if (*first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Backslash escapes keep a value on its one line.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end is kept as it is. Any escaped character other than r or n
        // stands for itself, so a doubled backslash gives one backslash.
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            out += n == 'r' ? '\r' : n == 'n' ? '\n' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}
}  // namespace

std::string reg_key_file(registry_root root, const std::string& key_path) {
    std::string base;
    if (const char* cfg = std::getenv("XDG_CONFIG_HOME"); cfg && *cfg) {
        base = cfg;
    } else {
        const char* home = std::getenv("HOME");
        base = join_path(home ? home : ".", ".config");
    }
    std::string path = join_path(join_path(base, "tolvenpro"),
                                 root == registry_root::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER");
    std::string rel = key_path;
    // For example, "Software\A\b" becomes Software/A/b, so the file is
    // .../HKEY_LOCAL_MACHINE/Software/A/b.ini.
    for (char& c : rel)
        if (c == '\\') c = '/';
    return join_path(path, rel) + ".ini";
}

std::string reg_read_value(registry_root root, const std::string& key_path, const std::string& name) {
    const auto raw = ini_file::load(reg_key_file(root, key_path)).raw_value(kSection, name);
    if (!raw) return "";
    if (raw->size() >= 2 && raw->front() == '"' && raw->back() == '"') {
        std::string text = unescape(raw->substr(1, raw->size() - 2));
        // Text read back stops at the first embedded NUL.
        if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
        return text;
    }
    if (raw->rfind(kDwordPrefix, 0) == 0) {
        int32_t n = 0;
        // substr(6) skips "dword:", so "dword:-5" reads as "-5". A malformed number falls through
        // to "".
        if (as_dword(raw->substr(6), n)) return std::to_string(n);
    }
    return "";
}

bool reg_write_value(registry_root root, const std::string& key_path, const std::string& name,
                     const std::string& value) {
    const std::string path = reg_key_file(root, key_path);
    // A folder that cannot be made fails the save below, which says why.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    ini_file ini = ini_file::load(path);
    const std::string text = trim(value);
    int32_t n = 0;
    // The value is trimmed first, so " 42 " is stored as dword:42. "+7" is stored as dword:7 and
    // reads back as "7".
    ini.set(kSection, name, as_dword(text, n) ? kDwordPrefix + std::to_string(n) : "\"" + escape(text) + "\"");
    return ini.save(path);
}

std::string regdata_read(const std::string& name, const std::string& fallback, const std::string& key_path) {
    std::string v = reg_read_value(registry_root::LocalMachine, key_path, name);
    if (v.empty()) v = fallback;
    // The last character is removed whatever it is, so a stored "/data/scanx" reads as
    // "/data/scan". An empty stored value uses the fallback, which loses its last character the
    // same way.
    if (!v.empty()) v.pop_back();
    return v;
}

bool regdata_write(const std::string& name, const std::string& value, const std::string& key_path) {
    return reg_write_value(registry_root::LocalMachine, key_path, name, value);
}
