/*
 * Builds the bank and search-range printouts from mem_table, bank_tags and search_ranges as
 * print_page values. Each page has a title-and-date head, its own header lines, a column-heading
 * line with a rule under it, and one line per channel or range, with stored codes turned into
 * printed names.
 */
#include "memory/print_layout.h"

#include "core/cell_codes.h"
#include "core/numeric.h"
#include "core/tables.h"

#include <algorithm>

namespace {

// The printout's own labels where they differ from the grid's.
constexpr const char* kPrintStepNames[10] = {"5.0", "7.5", "10.0", "12.5", "25.0",
                                             "50.0", "100", "Auto", "6.25", "20.0"};
constexpr const char* kPrintSearchStepNames[11] = {"--", "5",  "6.25", "7.5", "10",  "12.5",
                                                   "20", "25", "50",   "100", "Auto"};

// A line of one cell, starting at tab 1.
print_line text_line(const std::string& text) { return {{{1, text}}}; }

std::vector<print_line> page_head(const print_context& context) {
    // The head is the title with the date, then an empty line.
    return {text_line(std::string(kAppTitle) + " - " + context.date), {}};
}

std::string bank_name(int bank) {
    // Other banks are counted from 0 in the table, so bank 0 prints as "Bank: 1".
    if (bank == kDummyBank) return "Bank: Dummy";
    return "Bank: " + std::to_string(bank + 1);
}

// A tone code without a text prints as "--".
std::string tone_label(const std::string& code) {
    const std::string name = tone_name(code);
    return name.empty() ? "--" : name;
}

print_line channel_line(int bank, int row) {
    auto cell = [&](int col) -> const std::string& { return mem_table[col][row][bank]; };
    // The channel number is bank × 100 + row, so bank 2, row 7 prints "207: ".
    const std::string number = std::to_string(bank * 100 + row) + ": ";
    // A frequency that val reads as 0 or less prints as "Empty" at tab 8, with no other columns.
    if (val(cell(kColFreq)) <= 0) return {{{1, number}, {8, "Empty"}}};
    return {{{1, number},
             {7, cell(kColFreq)},
             {21, cell(kColTag)},
             {60, code_name(kDelayNames, cell(kColDelay))},
             {70, code_name(kOnOffNames, cell(kColRecord))},
             {79, code_name(kOnOffNames, cell(kColBeep))},
             {88, tone_label(cell(kColTone))},
             {97, code_name(kOnOffNames, cell(kColLockout))},
             {105, code_name(kOnOffNames, cell(kColAtten))},
             {111, code_name(kModeNames, cell(kColMode))},
             {118, code_name(kPrintStepNames, cell(kColStep))}}};
}

print_page bank_page(int bank, int first_row, int page, int total_pages, const print_context& context) {
    print_page p;
    p.lines = page_head(context);
    p.lines.push_back(text_line(bank_name(bank)));
    p.lines.push_back(text_line("Bankname: " + bank_tags[bank]));
    p.lines.push_back(text_line("Filename: " + context.file_name));
    p.lines.emplace_back();
    p.lines.push_back({{{7, "Frequency"},
                        {21, "Tag"},
                        {60, "Delay"},
                        {70, "Record"},
                        {79, "Beep"},
                        {88, "PL/DPL"},
                        {97, "L.out"},
                        {105, "ATT"},
                        {111, "Mode"},
                        {118, "Step"}},
                       true});
    // Fifty rows per page. After every tenth row an empty line follows, except after row 100, the
    // last of the bank.
    for (int row = first_row; row < first_row + 50; ++row) {
        p.lines.push_back(channel_line(bank, row));
        if (row % 10 == 0 && row < 100) p.lines.emplace_back();
    }
    p.lines.emplace_back();
    p.lines.emplace_back();
    // With "Notice" as the opening text, this gives "Notice   ---   Page 3 / 22".
    p.footer = context.notice + "   ---   Page " + std::to_string(page) + " / " + std::to_string(total_pages);
    return p;
}

}  // namespace

std::vector<print_page> bank_pages(int bank, int first_page, int total_pages, const print_context& context) {
    // Rows 1–50 go on the first page and 51–100 on the second.
    return {bank_page(bank, 1, first_page, total_pages, context),
            bank_page(bank, 51, first_page + 1, total_pages, context)};
}

print_page search_page(const print_context& context) {
    print_page p;
    // This page starts 800 twips from the left, against 1000 for bank pages.
    p.left_twips = 800;
    p.lines = page_head(context);
    p.lines.push_back(text_line("Search / Edge data."));
    p.lines.push_back(text_line("Filename: " + context.file_name));
    p.lines.emplace_back();
    p.lines.push_back({{{6, "Start"}, {22, "End"}, {38, "Mode"}, {48, "Step"}, {60, "Comments"}}, true});
    for (int r = 0; r < 10; ++r) {
        const std::string number = std::to_string(r + 1) + ": ";
        // Ranges 0..9 print as 1..10. A start that val reads as 0 or less prints as "Empty".
        if (val(search_ranges[0][r]) <= 0) {
            p.lines.push_back({{{1, number}, {8, "Empty"}}});
            continue;
        }
        p.lines.push_back({{{1, number},
                            {6, search_ranges[0][r]},
                            {22, search_ranges[1][r]},
                            {38, code_name(kSearchModeNames, search_ranges[2][r])},
                            {48, code_name(kPrintSearchStepNames, search_ranges[3][r])},
                            {60, search_ranges[4][r]}}});
    }
    p.footer = context.notice;
    return p;
}

// Each cell past tab 1 limits the column so that its start, (tab − 1) × column, plus its text
// width stays within width. Tab-1 cells start at the origin and set no limit. For example, with
// width 9000, a text 600 wide at tab 118 gives (9000 − 600) / 117 ≈ 71.8, which replaces an
// average width of 80.
double tab_column_width(const print_page& page, double average_char_width, double width,
                        const std::function<double(const std::string&)>& text_width) {
    double column = average_char_width;
    for (const print_line& line : page.lines)
        for (const print_cell& cell : line.cells)
            if (cell.tab > 1) column = std::min(column, (width - text_width(cell.text)) / (cell.tab - 1));
    return column;
}
