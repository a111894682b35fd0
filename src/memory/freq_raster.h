#pragma once
// Arithmetic on entered frequencies shared by the table check and the
// frequency entry: 100 Hz units, the VHF window of the 7.5 kHz raster and the
// 6.25 kHz mark (the scanner's limits are in core/freq_text.h).
#include <string>

// f × 10000 in whole 100 Hz units, halves to the even neighbour.
long long units_of(double f);
// The whole part of f × 10000. The small nudge keeps a decimal text such as
// 146.5123 from landing just below its own value.
long long whole_units_of(double f);
// f × 10000 − 50 rounded like units_of: the 7.5 kHz raster shifted by 5 kHz.
long long shifted_units_of(double f);

// 150.81 < f < 154.6275, both bounds excluded.
bool in_vhf_window(double f);

// The fixed form's third and fourth decimals are 62, 87, 12 or 37: a 6.25 kHz
// raster point between two 12.5 kHz points.
bool has_625_mark(const std::string& freq);

// The decimal text of a value as the entry writes it back: up to 15
// significant digits, no trailing zeros.
std::string number_text(double f);
