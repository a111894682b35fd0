#pragma once
// A stand-in for the Windows registry: each key path is an INI-format file
// under $XDG_CONFIG_HOME/tolvenpro/<root>/ (~/.config when unset), section
// [values]; text values are stored in double quotes, 32-bit numbers as
// dword:<decimal>.
#include <string>

enum class registry_root { LocalMachine, CurrentUser };

inline constexpr const char* kSettingsKey = "Software\\Zarvo\\TOLVENP\\settings";

// The file that stands in for the key.
std::string reg_key_file(registry_root root, const std::string& key_path);

// Text of a value, a number value as decimal text, "" when the key or value is
// missing or unreadable.
std::string reg_read_value(registry_root root, const std::string& key_path, const std::string& name);
// A value that reads as a whole number is stored as a number, anything else as
// its trimmed text. False when the store cannot be written.
bool reg_write_value(registry_root root, const std::string& key_path, const std::string& name,
                     const std::string& value);

// Values under the program's settings key carry one trailing "x" that the
// reader drops; callers pass defaults that end in "x" and append it on write.
// Another window's key (machine-wide) may keep the same convention.
std::string regdata_read(const std::string& name, const std::string& fallback,
                         const std::string& key_path = kSettingsKey);
bool regdata_write(const std::string& name, const std::string& value, const std::string& key_path = kSettingsKey);
