/*
 * Copies text byte by byte, keeping bytes from 32 upward except 127, so the bytes 128..255 of
 * Windows-1252 stay.
 */
#include "core/control_chars.h"

std::string without_control_chars(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) out += c;
    }
    return out;
}
