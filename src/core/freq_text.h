#pragma once
// The two text forms of a frequency.
#include <string>

// A number text of fixed width with its point at position point (1-based):
// leading blanks and zeros stripped, zeros put in front until the point stands
// there, zeros appended, then cut to last + 1 characters. With last 8 and
// point 5, "145.2" gives "0145.2000". The caller's text is left stripped and
// padded but not cut.
std::string freq_fixed(std::string& text, int last, int point);

// The text without leading blanks and zeros and with at least the given number
// of decimals; never cuts decimals. "0145.2" gives "145.2000" with 4. The
// caller's text is changed the same way.
std::string freq_decimals(std::string& text, int decimals);

inline std::string freq_fixed_of(std::string text) { return freq_fixed(text, 8, 5); }

// The text held inside the scanner's range, tested on the whole MHz part:
// below 25 "25", above 1300 "1300", above 512 and below 806 "512", above 960
// and below 1240 "960"; any other text comes back unchanged.
std::string limited_freq(const std::string& freq);

// Whether the scanner can hold the frequency: the limits leave it unchanged.
inline bool within_limits(const std::string& freq) { return limited_freq(freq) == freq; }
