#pragma once
// Easy Fill: a range of channels 1..1100 (1001..1100 the Dummy bank) filled
// with a frequency series and, field by field, with a tag and channel codes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct channel_range {
    int from;
    int to;
};

// Apply's first step on the two channel boxes, which it changes in place:
// exchanged when To is below From, then From raised to "1" and To lowered to
// "1100". Text that is no number counts as 0.
channel_range fill_range(std::string& from, std::string& to);

// The step box kept within 5..10000 kHz, in place.
void clamp_fill_step(std::string& step);

// Frequency k (from 0) of the series start MHz + k × step kHz, worked out in
// whole units so no error builds up; a step of 8.33 is 8 1/3 kHz. Ten
// characters, five decimals cut, not rounded: "0118.00833".
std::string series_frequency(const std::string& start, const std::string& step, int k);

// Tag k (from 0). Without series, or when the box (trailing blanks dropped)
// does not end in a digit: the box's first 16 characters. With series: the
// text before the trailing digits, then their number + k without leading
// zeros ("Unit 099" gives "Unit 99", "Unit 100", ...); of a box of digits
// only, the last six form the number. Cut to 16.
std::string series_tag(const std::string& box, bool series, int k);

// The tone code of channel k (from 0) for the tone list's position: position
// + 1, rising by one a channel with auto_increase, never past the last DCS code.
int series_tone(int position, bool auto_increase, int k);

struct easy_fill_plan {
    channel_range range{1, 1};
    std::optional<std::pair<std::string, std::string>> frequency;  // start box, step box
    std::optional<std::string> tag;                                // tag box
    bool tag_series = false;
    std::optional<int> tone;  // tone list position
    bool tone_auto = false;
    // Codes written alike into every channel: mem_table column, code text.
    std::vector<std::pair<int, std::string>> codes;
};

// Writes every field asked for into the channels of the range; the rest of
// each channel stays.
void easy_fill(const easy_fill_plan& fill);
