/*
 * Moves the bank on show between the grid and mem_table: store_bank copies every grid cell in,
 * then normalises each frequency and turns display texts into codes, while show_cell and
 * redraw_cells go the other way. Both directions feed tags into the tag history when option9 is 1.
 * store_bank and redraw_cells keep the grid's selection through saved_selection.
 */
#include "memory/bank_binding.h"

#include "core/dialogs.h"
#include "core/freq_text.h"
#include "core/main_hooks.h"
#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "memory/grid_cells.h"
#include "memory/grid_columns.h"
#include "memory/tag_history.h"

#include <QApplication>
#include <cmath>

namespace {
bool bank_on_show_valid() { return current_bank >= 0 && current_bank <= kDummyBank; }

struct saved_selection {
    int row, col, row_sel, col_sel;
    explicit saved_selection(const grid_cells& g)
        : row(g.row()), col(g.col()), row_sel(g.row_sel()), col_sel(g.col_sel()) {}
    void restore(grid_cells& g) const { g.select(row, col, row_sel, col_sel); }
};

// Keeps only characters 33 to 57 (punctuation up to the slash, and the digits), so "146.52 MHz"
// becomes "146.52". The result is formatted by the zero setting, and any whole part above 1300
// becomes "1300".
std::string stored_freq(std::string text) {
    if (text.empty()) text = "0";
    std::string kept;
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code >= 33 && code <= 57) kept += ch;
    }
    const std::string result = setup_settings.zero == 1 ? freq_decimals(kept, 4) : freq_fixed(kept, 8, 5);
    return std::trunc(val(result)) > 1300 ? "1300" : result;
}
}  // namespace

void store_bank(grid_cells& grid, tag_histories& tags) {
    if (!bank_on_show_valid()) {
        QApplication::beep();
        msg_box("Create error, click tabs and try again.");
        return;
    }
    stop_waiting = 0;
    const saved_selection sel(grid);
    const int bank = current_bank;
    for (int gc = 1; gc < kGridCols; ++gc) {
        const int tc = kTableColOfGridCol[gc];
        for (int row = 1; row <= 100; ++row) {
            std::string text = grid.text_matrix(row, gc);
            mem_table[tc][row][bank] = text;
            if (tc == kColTag && setup_settings.option9 == 1) tags.add(text, bank);
        }
    }
    // Only rows with a non-zero frequency get codes; a row without one keeps the display texts
    // just copied from the grid.
    for (int row = 1; row <= 100; ++row) {
        progress_show(static_cast<int16_t>(row));
        std::string& freq = mem_table[kColFreq][row][bank];
        freq = stored_freq(freq);
        if (val(freq) != 0) {
            for (const int tc : {kColTrunk, kColRecord, kColSpare, kColBeep, kColLockout, kColAtten, kColMode,
                                 kColDelay, kColStep, kColTone})
                mem_table[tc][row][bank] = code_of_display(tc, mem_table[tc][row][bank]);
        }
        std::string& comment = mem_table[kColComment][row][bank];
        // Comments longer than kCommentMax are cut, whatever the frequency.
        if (comment.size() > static_cast<std::size_t>(kCommentMax)) comment.resize(kCommentMax);
    }
    sel.restore(grid);
    progress_hide();
}

void show_cell(grid_cells& grid, tag_histories& tags, int table_col, int row, int grid_col) {
    if (!bank_on_show_valid()) {
        QApplication::beep();
        msg_box("convert error");
        return;
    }
    const int bank = current_bank;
    // The cell is cleared first, so a channel with a zero frequency shows as blank.
    grid.set_text_matrix(row, grid_col, "");
    if (val(mem_table[kColFreq][row][bank]) == 0) return;
    std::string& cell = mem_table[table_col][row][bank];
    std::string shown;
    switch (table_col) {
    case kColFreq: shown = freq_display(cell); break;
    case kColTag: {
        shown = cell;
        std::string tag = cell;
        if (setup_settings.option9 == 1) tags.add(tag, bank);
        break;
    }
    case kColComment: shown = cell; break;
    case kColTone:
        // The scanner marks a "-" tone with an L; the table keeps its own code.
        if (cell.find('L') != std::string::npos) cell = std::to_string(int16_of(cell) + 149);
        // cell is a reference, so the converted code is also left in mem_table, and the 149 is
        // added only once.
        shown = display_of_code(table_col, cell);
        break;
    default: shown = display_of_code(table_col, cell); break;
    }
    grid.set_text_matrix(row, grid_col, shown);
}

void redraw_cells(grid_cells& grid, tag_histories& tags) {
    saved_selection sel(grid);
    // A saved row past chans_per_bank is brought back within the bank before the selection is
    // restored.
    if (sel.row > chans_per_bank) sel.row = chans_per_bank;
    for (int gc = 1; gc < kGridCols; ++gc) {
        progress_show(to_int16(100.0 / 11.0 * gc));
        for (int row = 1; row <= 100; ++row) show_cell(grid, tags, kTableColOfGridCol[gc], row, gc);
    }
    progress_hide();
    sel.restore(grid);
}

std::string empty_status_string() {
    // Bank b of 0..8 puts its digit at index 2b, bank 9 writes "10" at 18 and 19, and the Dummy
    // bank's D replaces the closing blank at 21. For example, data in banks 0 and 2 gives "1---3"
    // followed by dashes.
    std::string s(21, '-');
    s += ' ';
    for (int b = 0; b <= 8; ++b)
        if (bank_has_data(b)) s[static_cast<std::size_t>(2 * b)] = static_cast<char>('1' + b);
    if (bank_has_data(9)) s.replace(18, 2, "10");
    if (bank_has_data(kDummyBank)) s[21] = 'D';
    return s;
}
