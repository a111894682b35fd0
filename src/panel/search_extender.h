#pragma once
// The search-range extender: a preset range of SEARCH.TXT (search_presets)
// programmed into the scanner's spare range J, which is then searched.
#include "panel/key_commands.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kPresetRows = 200;

// Row 1..200 holds a preset: its start has a number above 0.
bool preset_present(int row);

// "ST " + the step + "K" for the steps a preset holds; "" for any other.
std::string preset_step_command(std::string_view step);

// The steps that program row's preset into range J and start searching it:
// polling stopped, then each command followed by the pause (seconds), the
// step command last without one, and polling started again. Empty for a row
// without a preset.
std::vector<key_step> search_range_steps(int row, float pause);
