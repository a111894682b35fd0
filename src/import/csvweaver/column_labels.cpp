/*
 * Guesses what each CSV Weaver column holds from key words in its cells, and keeps the chosen
 * label number of columns 1 to 21 beside the heading text it writes into row 0. guess_labels looks
 * at up to twenty data rows per column, and the first cell with a key word decides through choose.
 * clear empties only the headings of columns that had a choice.
 */
#include "import/csvweaver/column_labels.h"

namespace {
struct key_word {
    const char* word;
    int label;
};
// In the order they are tried: the tone words come before "TS", so a column
// of "TSQL" is a subtone column, not a step column.
constexpr key_word kKeyWords[] = {
    {"FREQ", 1}, {"Frequency", 1}, {"(MHz)", 1}, {"tgid", 2}, {"ID", 2},  {"DPL", 17},  {"PL", 17},
    {"CSQ", 17}, {"TSQL", 17},     {"TONE", 17}, {"AM", 9},   {"FM", 9},  {"NFM", 9},   {"WFM", 9},
    {"Mode", 9}, {"ATT", 13},      {"TS", 10},   {"SKIP", 6},
};
constexpr int kRowsLookedAt = 20;
}  // namespace

int label_of_cell(const std::string& text) {
    // The search is a case-sensitive substring search, and the first entry in table order wins,
    // not the earliest position in the text. For example, "TSQL 88.5" gives 17 because TSQL is
    // tried before TS.
    for (const auto& k : kKeyWords)
        if (text.find(k.word) != std::string::npos) return k.label;
    return -1;
}

int column_labels::choice(int col) const {
    // A column outside 1 to 21 reports -1, the same as no choice.
    return col >= 1 && col <= kLastColumn ? choice_[static_cast<std::size_t>(col)] : -1;
}

void column_labels::choose(weaver_grid& grid, int col, int label) {
    // An invalid column or label is ignored, and neither the choice nor the heading changes.
    if (col < 1 || col > kLastColumn || label < 0 || label >= static_cast<int>(kColumnLabels.size())) return;
    choice_[static_cast<std::size_t>(col)] = label;
    grid.set_cell(0, col, kColumnLabels[static_cast<std::size_t>(label)]);
}

void column_labels::clear(weaver_grid& grid) {
    for (int col = 1; col <= kLastColumn; ++col) {
        int& c = choice_[static_cast<std::size_t>(col)];
        // Headings of columns without a choice are left as they are.
        if (c != -1) grid.set_cell(0, col, "");
        c = -1;
    }
}

void column_labels::guess_labels(weaver_grid& grid) {
    for (int col = 1; col < grid.cols(); ++col) {
        for (int row = 1; row <= kRowsLookedAt && row < grid.rows(); ++row) {
            const int label = label_of_cell(grid.cell(row, col));
            if (label < 0) continue;
            // Every later column also lies past 21, so ending the whole guess here loses no
            // choice.
            if (col > kLastColumn) return;
            choose(grid, col, label);
            break;
        }
    }
}
