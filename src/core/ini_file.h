#pragma once
// INI files with the semantics of the Windows private-profile calls: sections
// and keys without regard to case, values trimmed, a value in matching double
// quotes loses them, a key present with an empty value told apart from a
// missing one, and every write a rewrite of the whole file.
#include <optional>
#include <string>
#include <vector>

class ini_file {
public:
    // A missing or unreadable file gives an empty one.
    static ini_file load(const std::string& path);

    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // The value as it stands after "=", trimmed, quotes kept.
    std::optional<std::string> raw_value(const std::string& section, const std::string& key) const;
    std::string get(const std::string& section, const std::string& key, const std::string& fallback) const;

    // Replaces the key's line in place, or adds it at the end of its section
    // (the section is added at the end of the file when missing).
    void set(const std::string& section, const std::string& key, const std::string& value);

    // Rewrites the whole file, lines ending in CR LF; false on failure.
    bool save(const std::string& path) const;

private:
    std::vector<std::string> lines_;
    // Index of the line that holds the key, or -1.
    int find_key(const std::string& section, const std::string& key) const;
};

// GetPrivateProfileString: the value of one key, fallback when the file or key
// is missing, cut to what a 255-character buffer holds.
std::string read_profile_string(const std::string& path, const std::string& section,
                                const std::string& key, const std::string& fallback);
