/*
 * Builds the key steps that program one SEARCH.TXT preset row into the scanner's range J and start
 * a search there. preset_present gates the row, and search_range_steps wraps the commands between
 * stopping and restarting polling. preset_step_command adds a step only when it is one of the
 * listed values.
 */
#include "panel/search_extender.h"

#include "core/numeric.h"
#include "core/tables.h"
#include "link/range_link.h"

namespace {

constexpr int kRangeJ = 9;

enum preset_field { kStart, kEnd, kMode, kStep, kName };

// search_presets is indexed by field first, then by row, and preset_field gives the field order.
const std::string& preset(preset_field field, int row) { return search_presets[field][row]; }

}  // namespace

bool preset_present(int row) { return row >= 1 && row <= kPresetRows && val(preset(kStart, row)) > 0; }

std::string preset_step_command(std::string_view step) {
    for (const char* known : {"5", "7.5", "10", "12.5", "25", "50", "100"})
        if (step == known) return "ST " + std::string(step) + "K";
    return "";
}

std::vector<key_step> search_range_steps(int row, float pause) {
    if (!preset_present(row)) return {};
    std::vector<key_step> steps{stop_polling_step(pause)};
    for (std::string command : {std::string("KEY07"), limit_command("LL", preset(kStart, row), kRangeJ),
                                limit_command("LU", preset(kEnd, row), kRangeJ),
                                range_tag_command(kRangeJ, preset(kName, row)), std::string("KEY01"),
                                std::string("KEY09"), std::string("CB J"), "RM " + preset(kMode, row)})
        steps.push_back(send_step(std::move(command), pause));
    // A step outside the listed values adds no step command at all.
    if (const std::string step = preset_step_command(preset(kStep, row)); !step.empty()) steps.push_back(send_step(step));
    steps.push_back(start_polling_step());
    return steps;
}
