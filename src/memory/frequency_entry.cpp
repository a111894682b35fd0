/*
 * Takes the typed text, limits it to the scanner's range, and cuts it to 5 kHz when it lies on no
 * raster. It then lets the bandplan fill Mode and Step, may round the value to the plan's step,
 * and writes it back in the chosen text form. The bandplan_fill result decides the rounding, so
 * the lookup must run before any rounding. fill_default_data then writes the enabled default
 * columns of the current row.
 */
#include "memory/frequency_entry.h"

#include "core/cell_codes.h"
#include "core/freq_text.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/bandplan_auto.h"
#include "memory/freq_raster.h"
#include "memory/grid_cells.h"
#include "memory/grid_columns.h"

#include <cmath>

namespace {
// Down to a multiple of 5 kHz.
double cut_to_5khz(double f) { return static_cast<double>(whole_units_of(f) / 50 * 50) / 10000.0; }

// To the nearest multiple of the step (kHz); half a step and more rounds up.
double rounded_to_step(double f, double step_khz) {
    const double s = step_khz * 10;  // 100 Hz units; 6.25 kHz stays 62.5
    const double q = std::floor(static_cast<double>(units_of(f)) / s);
    // p is the fraction of a step in hundredths. For example, f = 146.52 with a 12.5 kHz step: s =
    // 125, 1465200 / 125 = 11721.6, so q = 11721 and p = 60. That rounds up to 11722 × 125 / 10000
    // = 146.525.
    const double p = std::floor(100 * (f * 10000.0 / s - q) + 1e-6);
    return (p >= 50 ? q + 1 : q) * s / 10000.0;
}

std::string entered_form(double f, int decimals) {
    std::string text = number_text(f);
    return setup_settings.zero == 1 ? freq_decimals(text, decimals) : freq_fixed(text, 8, 5);
}

void set_step(grid_cells& grid, const char* step) {
    grid.set_text_matrix(grid.row(), grid_col_of(kColStep), step);
}

void to_next_row(grid_cells& grid) { grid.set_row(grid.row_sel() + 1); }
}  // namespace

void commit_grid_frequency(grid_cells& grid) {
    const std::string typed = grid.text();
    // A value of 0 also covers an empty cell.
    if (val(typed) == 0) {
        to_next_row(grid);
        return;
    }
    const setup_values& s = setup_settings;
    double f = val(limited_freq(typed));
    const long long n = units_of(f);
    // r625 is taken in 10 Hz units, where 6.25 kHz is 625. r75 and r50 are in 100 Hz units, for
    // 7.5 kHz and 5 kHz.
    const long long r625 = std::llrint(f * 100000.0) % 625, r75 = n % 75, r50 = n % 50;
    const bool mark = has_625_mark(number_text(f));
    // The cut applies only when rounding is off and the value is on none of the 6.25, 7.5 or 5 kHz
    // rasters and carries no mark.
    if (s.round == 0 && r625 != 0 && r75 != 0 && r50 != 0 && !mark) f = cut_to_5khz(f);

    // The step is the one this entry's lookup wrote, never an older one.
    const std::string bandplan_step = bandplan_fill(grid, number_text(f));
    if (val(bandplan_step) > 0 && s.round == 1 && s.bandplan < 5) f = rounded_to_step(f, val(bandplan_step));
    // The Step is set after bandplan_fill, so the 6.25 mark overrides the Step the plan wrote.
    if (mark) set_step(grid, "6.25");
    grid.fill_selection(entered_form(f, 4));
    fill_default_data(grid);
    to_next_row(grid);
}

void commit_text_frequency(grid_cells& grid, const std::string& text) {
    const setup_values& s = setup_settings;
    if (val(text) == 0) return;
    double f = val(limited_freq(text));
    const bool mark = has_625_mark(number_text(f));
    if (!mark) {
        const long long n = units_of(f);
        // These remainders come from the value before the cut and the rounding, while the window
        // tests at the lines after use the changed value.
        const long long r125 = n % 125, r75 = n % 75, r50 = n % 50, r75_shifted = shifted_units_of(f) % 75;
        if (s.round == 0) {
            const bool on_raster = r125 == 0 || r75 == 0 || r50 == 0 || (in_vhf_window(f) && r75_shifted == 0);
            if (!on_raster) f = cut_to_5khz(f);
        }
        const std::string bandplan_step = bandplan_fill(grid, number_text(f));
        // Unlike the grid path, this path rounds outside the VHF window instead of checking the
        // bandplan setting below 5.
        if (val(bandplan_step) > 0 && s.round == 1 && !in_vhf_window(f)) f = rounded_to_step(f, val(bandplan_step));
        if (s.option11 == 1 && r75_shifted == 0 && in_vhf_window(f)) set_step(grid, "7.5");
    }
    // A marked frequency skips the raster cut, the bandplan lookup and the rounding entirely.
    if (mark) set_step(grid, "6.25");
    grid.fill_selection(entered_form(f, 5));
    fill_default_data(grid);
}

void fill_default_data(grid_cells& grid) {
    struct slot_col {
        int slot, table_col;
    };
    // Slot 3 is not listed, so its flag is never read here.
    static constexpr slot_col kSlots[] = {{0, kColTrunk}, {1, kColDelay},   {2, kColBeep},
                                          {4, kColLockout}, {5, kColAtten}, {6, kColRecord}};
    for (const auto& [slot, table_col] : kSlots) {
        if (defdata_flags[slot] != 1) continue;
        const int v = defdata_values[0][slot];
        std::string text;
        if (table_col == kColDelay) {
            // A Delay code outside 0..7, or an On/Off code other than 0 or 1, writes nothing.
            if (v >= 0 && v <= 7) text = kDelayNames[v];
        } else if (v == 0 || v == 1) {
            text = v == 1 ? "On" : "Off";
        }
        if (!text.empty()) grid.set_text_matrix(grid.row(), grid_col_of(table_col), text);
    }
}
