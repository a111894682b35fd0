/*
 * Keeps an INI file as its list of text lines, so set and save change only the touched line and
 * keep comments, blank lines and order. Lookups walk the lines, track the current section through
 * each "[name]" header, and compare section and key names case-insensitively. The first matching
 * key in any block of that section wins. get and value strip one pair of surrounding double
 * quotes; raw_value does not. read_profile_string loads the file for one lookup.
 */
#include "core/ini_file.h"

#include "core/text_file.h"

#include <algorithm>
#include <cctype>

namespace {
// Only blanks and tabs are trimmed.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Compares byte by byte through std::tolower on unsigned char, so names of different lengths never
// match.
bool same_name(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Section name when the line is a "[section]" header.
std::optional<std::string> section_of(const std::string& line) {
    const std::string t = trim(line);
    // The name is the trimmed text between "[" and the first "]"; anything after "]" is ignored. A
    // line starting with "[" that has no "]" is not a header.
    if (t.size() >= 2 && t.front() == '[') {
        const auto close = t.find(']');
        if (close != std::string::npos) return trim(t.substr(1, close - 1));
    }
    return std::nullopt;
}
}  // namespace

ini_file ini_file::load(const std::string& path) {
    ini_file ini;
    // A file that cannot be read leaves an empty line list, so get returns its fallbacks and set
    // builds the file from scratch.
    if (auto lines = read_text_lines(path)) ini.lines_ = std::move(*lines);
    return ini;
}

int ini_file::find_key(const std::string& section, const std::string& key) const {
    bool in_section = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto s = section_of(lines_[i])) {
            in_section = same_name(*s, section);
            continue;
        }
        if (!in_section) continue;
        // Lines without "=" are skipped. The key is the text before the first "=", so a key can
        // never contain "=".
        const auto eq = lines_[i].find('=');
        if (eq != std::string::npos && same_name(trim(lines_[i].substr(0, eq)), key))
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> ini_file::raw_value(const std::string& section, const std::string& key) const {
    const int i = find_key(section, key);
    if (i < 0) return std::nullopt;
    const std::string& line = lines_[static_cast<std::size_t>(i)];
    return trim(line.substr(line.find('=') + 1));
}

std::optional<std::string> ini_file::value(const std::string& section, const std::string& key) const {
    auto v = raw_value(section, key);
    // Quotes are stripped only when the value has at least two characters and starts and ends with
    // a quote; a lone quote stays as it is.
    if (v && v->size() >= 2 && v->front() == '"' && v->back() == '"') *v = v->substr(1, v->size() - 2);
    return v;
}

std::string ini_file::get(const std::string& section, const std::string& key, const std::string& fallback) const {
    return value(section, key).value_or(fallback);
}

void ini_file::set(const std::string& section, const std::string& key, const std::string& value) {
    // Key and value are written as given, with no trimming or quoting.
    const std::string line = key + "=" + value;
    const int i = find_key(section, key);
    if (i >= 0) {
        lines_[static_cast<std::size_t>(i)] = line;
        return;
    }
    // Insert after the last non-blank line of the section.
    int header = -1;
    // Only the first header of the section is used for inserting, even when the section appears
    // more than once.
    for (std::size_t j = 0; j < lines_.size(); ++j) {
        if (auto s = section_of(lines_[j]); s && same_name(*s, section)) {
            header = static_cast<int>(j);
            break;
        }
    }
    // A missing section is appended at the end, header first, then the key.
    if (header < 0) {
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
        return;
    }
    std::size_t insert_at = static_cast<std::size_t>(header) + 1;
    // Scans up to the next header and places the key after the last non-blank line. For "[a]",
    // "x=1", a blank line and "[b]", the new key goes in at index 2, above the blank line.
    for (std::size_t j = insert_at; j < lines_.size() && !section_of(lines_[j]); ++j)
        if (!trim(lines_[j]).empty()) insert_at = j + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at), line);
}

bool ini_file::save(const std::string& path) const { return write_text_lines(path, lines_); }

std::string read_profile_string(const std::string& path, const std::string& section,
                                const std::string& key, const std::string& fallback) {
    std::string v = ini_file::load(path).get(section, key, fallback);
    // Values are cut to 254 characters.
    if (v.size() > 254) v.resize(254);
    return v;
}
