#pragma once
// The "VFO:" box: what may be typed, and the frequency a "Tune" sends. Only a
// plain frequency inside the scanner's limits goes out; any other text
// (pasted, signed, two points, letters) is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Typing: digits, "-", "." and control characters up to 9 (backspace, tab).
bool vfo_key_allowed(char16_t typed);

// The box's text as the fixed form "0145.5000"; nullopt when it is no plain
// frequency or lies outside the scanner's limits.
std::optional<std::string> vfo_frequency(std::string_view text);

// "MA999", then "RF" + the eight digits of the fixed form.
std::vector<std::string> vfo_tune_commands(const std::string& fixed);

// Shown when the box's text is refused.
std::string vfo_refusal(std::string_view text);
