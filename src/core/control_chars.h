#pragma once
// Text from outside (files, pastes, answers) reaches a cell or a tag without
// control characters, as typing already ensures.
#include <string>
#include <string_view>

// The text without bytes below 32 and without DEL.
std::string without_control_chars(std::string_view text);
