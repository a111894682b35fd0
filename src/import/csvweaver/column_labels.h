#pragma once
// The label guess for the columns of an opened file: a key word in the first
// twenty data rows names what a column holds, shown in its heading cell.
#include "import/csvweaver/weaver_grid.h"

#include <array>

// The label texts, chosen by number.
inline constexpr std::array<const char*, 18> kColumnLabels = {
    "Unknown",           "Frequency (MHz)", "Trunk ID",    "Tag/Name", "Trunk On/Off",      "Trunk Frequency",
    "LockOut",           "Delay On/Off",    "Delay Time (Sec.)", "Mode", "Step",           "CTCSS",
    "DCS",               "Attenuator On/Off", "Beep On/Off", "Priority", "Record On/Off",   "Subtone"};

// The label choice of grid columns 1 to 21; -1 is no choice.
class column_labels {
public:
    static constexpr int kLastColumn = 21;

    int choice(int col) const;
    // Writes the label into the column's heading cell.
    void choose(weaver_grid& grid, int col, int label);
    // Columns that had a choice get an empty heading.
    void clear(weaver_grid& grid);
    // The guess after Open.
    void guess_labels(weaver_grid& grid);

private:
    std::array<int, kLastColumn + 1> choice_ = filled();
    static std::array<int, kLastColumn + 1> filled() {
        std::array<int, kLastColumn + 1> a{};
        a.fill(-1);
        return a;
    }
};

// The label number of the first key word found in the cell, -1 for none.
int label_of_cell(const std::string& text);
