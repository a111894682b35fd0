/*
 * Looks up the plan row of a frequency in the table picked by the bandplan setting and applies its
 * mode and step: as display texts through the grid in bandplan_fill, or as codes written straight
 * into mem_table by the check functions. step_name and mode_name serve only the grid path.
 */
#include "memory/bandplan_auto.h"

#include "core/bandplans.h"
#include "core/cell_codes.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/grid_cells.h"
#include "memory/grid_columns.h"

namespace {
struct plan_row {
    std::string mode, step;
};

// Tables 3, 4 and 5 number their steps their own way.
constexpr const char* kPlanStepNames[10] = {"5.0",  "6.25", "7.5",  "10.0",  "12.5",
                                            "20.0", "25.0", "50.0", "100.0", "Auto"};

// bandplan_row gives a negative row when no plan row covers f; out is then left as it was.
bool row_of(const std::string (&table)[3][21], double f, plan_row& out) {
    const int r = bandplan_row(table, f);
    if (r < 0) return false;
    out = {table[kPlanMode][r], table[kPlanStep][r]};
    return true;
}

bool user_row_of(double f, plan_row& out) {
    const int r = user_bandplan_row(f);
    if (r < 0) return false;
    out = {mem_table[kUserPlanModeCol][r][kUserBandplanBank], mem_table[kUserPlanStepCol][r][kUserBandplanBank]};
    return true;
}

// The step text of a plan's step code; "" for a code without one.
std::string step_name(const std::string& code, bool plan_scheme) {
    // The code must equal a single digit exactly: code "3" gives "10.0" under the plan scheme,
    // while "03" or "10" match nothing and give "".
    for (int i = 0; i <= 9; ++i) {
        if (code != std::to_string(i)) continue;
        if (plan_scheme) return kPlanStepNames[i];
        // The channel scheme as the plans use it: 7 and 9 have no text.
        return i == 7 || i == 9 ? "" : kStepNames[i];
    }
    return "";
}

std::string mode_name(const std::string& code) { return code_name(kModeNames, code); }

// The check's plan row for a frequency under the bandplan setting.
bool check_row_of(double f, plan_row& out) {
    switch (setup_settings.bandplan) {
    case 1: return row_of(bandplan_table1, f, out);
    case 2: return user_row_of(f, out);
    case 3: return row_of(bandplan_table2, f, out);
    default: return false;
    }
}

// Rows whose frequency is not above zero are skipped; changed is taken before the codes are
// written, so rewriting equal codes reports nothing.
bool check_row(int row, int bank) {
    const double f = val(mem_table[kColFreq][row][bank]);
    plan_row plan;
    if (f <= 0 || !check_row_of(f, plan)) return false;
    std::string& mode = mem_table[kColMode][row][bank];
    std::string& step = mem_table[kColStep][row][bank];
    const bool changed = mode != plan.mode || step != plan.step;
    mode = plan.mode;
    step = plan.step;
    return changed;
}
}  // namespace

std::string bandplan_fill(grid_cells& grid, const std::string& freq_text) {
    const int freq_col = grid_col_of(kColFreq);
    const double f = val(freq_text);
    if (grid.col() != freq_col || f <= 0) return "";
    plan_row plan;
    bool found = false;
    switch (setup_settings.bandplan) {
    case 1: found = row_of(bandplan_table1, f, plan); break;
    case 2: found = user_row_of(f, plan); break;
    case 3: found = row_of(bandplan_table3, f, plan); break;
    case 4: found = row_of(bandplan_table4, f, plan); break;
    case 5: found = row_of(bandplan_table5, f, plan); break;
    default: break;
    }
    if (!found) return "";

    // set_text writes only the current cell, hence the column moves to Mode, then Step, then back
    // to the frequency column.
    grid.set_col(grid_col_of(kColMode));
    const std::string mode = mode_name(plan.mode);
    if (!mode.empty()) grid.set_text(mode);
    grid.set_col(grid_col_of(kColStep));
    std::string bandplan_step = "0";
    // Settings 3, 4 and 5 use the plan's own step names; settings 1 and 2 use the channel names.
    const std::string step = step_name(plan.step, setup_settings.bandplan >= 3);
    if (!step.empty()) {
        grid.set_text(step);
        bandplan_step = step;
    }
    grid.set_col(freq_col);
    return bandplan_step;
}

bool bandplan_check_all() {
    bool changed = false;
    // check_row stands before ||, so every row is checked even after a change; the reverse order
    // would skip the remaining rows.
    for (int bank = 0; bank <= 9; ++bank)
        for (int row = 1; row <= 100; ++row) changed = check_row(row, bank) || changed;
    return changed;
}

bool bandplan_check_rows(int first, int last) {
    // Unlike bandplan_check_all, this also reaches the Dummy bank when it is on show.
    if (current_bank < 0 || current_bank > kDummyBank) return false;
    bool changed = false;
    for (int row = first; row <= last; ++row)
        if (row >= 1 && row <= 100) changed = check_row(row, current_bank) || changed;
    return changed;
}
