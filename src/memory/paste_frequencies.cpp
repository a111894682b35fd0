/*
 * Turns a clipboard text into the frequency strings it holds. It cleans the text to digits, points
 * and blanks, then judges each blank-separated piece against a set of CTCSS tone values and a set
 * of values already taken.
 */
#include "memory/paste_frequencies.h"

#include "core/numeric.h"
#include "core/tables.h"

#include <unordered_set>

namespace {
std::unordered_set<double> tone_values() {
    std::unordered_set<double> tones;
    for (int i = 1; i <= 50; ++i)
        if (const double tone = val(ctcss_table[i]); tone > 0) tones.insert(tone);
    return tones;
}
}  // namespace

// One pass over the text, each piece parsed once: a large clipboard text
// must not freeze the window.
std::vector<std::string> pasted_frequencies(const std::string& clip, std::size_t max_count) {
    std::string text;
    for (const char ch : clip) {
        const auto code = static_cast<unsigned char>(ch);
        // Codes 1–31, 33–45 and 47 become blanks, while blank (32), point (46) and digits (48–57)
        // are kept. Code 0 and everything from 58 up, letters included, are dropped, so
        // "145.500MHz" becomes "145.500".
        if ((code >= 1 && code <= 31) || (code >= 33 && code <= 45) || code == 47)
            text += ' ';
        else if (code < 58 && code != 0)
            text += ch;
    }
    // The closing blank makes the last piece get judged.
    text += ' ';

    const std::unordered_set<double> tones = tone_values();
    std::unordered_set<double> seen;
    std::vector<std::string> found;
    std::string piece;
    for (const char ch : text) {
        if (found.size() >= max_count) break;
        if (ch != ' ') {
            piece += ch;
            continue;
        }
        const double v = val(piece);
        // For example, "25.5" passes, "146" fails for lack of a point and "25.0" fails for not
        // being above 25.
        if (v > 25 && piece.find('.') != std::string::npos && seen.insert(v).second && !tones.contains(v))
            found.push_back(piece);
        piece.clear();
    }
    return found;
}
