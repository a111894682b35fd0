#pragma once
// Paste Frequencies: the frequencies found in a clipboard text, in order of
// arrival.
#include <cstddef>
#include <string>
#include <vector>

// Pieces between blanks, after every character but digits, points and blanks
// has been dropped (control characters and punctuation become blanks first),
// that hold a point and are above 25 (MHz). A value met before is skipped,
// and so is a value that equals a CTCSS tone (tones are not frequencies).
// The pieces come back as they stood in the text, at most max_count of them:
// the rest of the text is not looked at.
std::vector<std::string> pasted_frequencies(const std::string& clip, std::size_t max_count);
