/*
 * Sorts a row range of one bank by copying columns 1..kColStep into a vector, bubble-sorting by
 * the frequency's value and copying the result back. sort_selected_rows turns a grid selection
 * into that range.
 */
#include "memory/bank_sort.h"

#include "core/main_hooks.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int kLastRow = 100;
using channel = std::array<std::string, kColStep + 1>;  // columns 1..12 used

void sort_rows(int bank, int first, int last, sort_order order) {
    const int n = last - first;
    // An upward selection gives n < 0 and sorts nothing; a single row (n 0) passes through
    // unchanged.
    if (n < 0) return;
    std::vector<channel> entries(static_cast<std::size_t>(n + 1));
    for (int e = 0; e <= n; ++e)
        for (int col = 1; col <= kColStep; ++col) entries[e][col] = mem_table[col][first + e][bank];

    auto freq = [&](int e) { return val(entries[static_cast<std::size_t>(e)][kColFreq]); };
    // Bubble sort: equal values never swap, so the order of equals is kept.
    for (int pass = 1; pass <= n; ++pass) {
        // The pass loop runs only while n is at least 1, so the division never meets zero.
        progress_show(static_cast<int16_t>(pass * 100 / n));
        for (int i = 0; i <= n - pass; ++i) {
            const bool swap = order == sort_order::Ascending ? freq(i + 1) < freq(i) : freq(i + 1) > freq(i);
            if (swap) std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(i + 1)]);
        }
    }

    // Lines without a frequency that sorted to the front go to the end, emptied.
    int k = 0;
    while (k < n && freq(k) == 0) ++k;
    // k counts at most n leading zero-value lines. They are rotated behind the rest and lose every
    // cell of columns 1..kColStep, with the frequency becoming "Empty".
    if (k > 0) {
        std::rotate(entries.begin(), entries.begin() + k, entries.end());
        for (int e = n - k + 1; e <= n; ++e) {
            channel& c = entries[static_cast<std::size_t>(e)];
            c.fill("");
            c[kColFreq] = "Empty";
        }
    }
    progress_hide();

    for (int e = 0; e <= n; ++e)
        for (int col = 1; col <= kColStep; ++col) mem_table[col][first + e][bank] = entries[e][col];
}
}  // namespace

void sort_selected_rows(int bank, int row, int row_sel, sort_order order) {
    // A single-row selection stands for the whole bank, rows 1..100.
    if (row == row_sel) {
        row = 1;
        row_sel = kLastRow;
    }
    sort_rows(bank, row, row_sel, order);
}

bool edacs_warning_due(int bank) {
    const std::string& type = trunk_type[bank];
    if (type != "6" && !(type == "7" && setup_settings.option6 == 0)) return false;
    for (int row = 1; row <= kLastRow; ++row)
        if (mem_table[kColTrunk][row][bank] == "1") return true;
    return false;
}
