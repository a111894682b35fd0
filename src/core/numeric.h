#pragma once
// Numbers taken from text the way every file, cell and setting is read.
#include <cstdint>
#include <string_view>

// The number formed by the text's leading sign, digits and one decimal point,
// blanks inside skipped; 0 when the text starts with anything else.
double val(std::string_view text);

// A whole number from a value: nearest, halves to the even neighbour; 0 when
// the result does not fit the type.
int16_t to_int16(double value);
int32_t to_int32(double value);

inline int16_t int16_of(std::string_view text) { return to_int16(val(text)); }
inline int32_t int32_of(std::string_view text) { return to_int32(val(text)); }
