#include "memory/paste_frequencies.h"

#include "core/numeric.h"
#include "core/tables.h"

#include <algorithm>

namespace {
bool is_tone(double v) {
    for (int i = 1; i <= 50; ++i) {
        const double tone = val(ctcss_table[i]);
        if (tone > 0 && tone == v) return true;
    }
    return false;
}
}  // namespace

std::vector<std::string> pasted_frequencies(const std::string& clip) {
    std::string text;
    for (const char ch : clip) {
        const auto code = static_cast<unsigned char>(ch);
        if ((code >= 1 && code <= 31) || (code >= 33 && code <= 45) || code == 47)
            text += ' ';
        else if (code < 58 && code != 0)
            text += ch;
    }
    text += ' ';

    std::vector<std::string> found;
    std::string piece;
    for (const char ch : text) {
        if (ch != ' ') {
            piece += ch;
            continue;
        }
        const double v = val(piece);
        const bool seen = std::any_of(found.begin(), found.end(), [&](const std::string& f) { return val(f) == v; });
        if (v > 0 && piece.find('.') != std::string::npos && v > 25 && !seen) found.push_back(piece);
        piece.clear();
    }
    std::erase_if(found, [](const std::string& f) { return is_tone(val(f)); });
    return found;
}
