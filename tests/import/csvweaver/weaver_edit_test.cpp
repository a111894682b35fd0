/*
 * Tests the grid edit commands: removing, filling and clearing the selection, replace and case
 * changes on it, select all, adding a column, dropping empty rows, and sorting by one column. Two
 * helpers build a grid with a distinct value in every data cell and read one column from row 1
 * down. A test can then compare whole columns after a command, or compare with a freshly built
 * grid to show that nothing changed.
 */
#include "import/csvweaver/weaver_edit.h"

#include <gtest/gtest.h>

namespace {
// A grid whose column c of row r holds "r.c" (rows numbered in column 0).
weaver_grid filled(int rows, int cols) {
    weaver_grid g;
    g.clear(rows, cols);
    g.number_rows();
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) g.set_cell(r, c, std::to_string(r) + "." + std::to_string(c));
    return g;
}

std::vector<std::string> column(const weaver_grid& g, int c) {
    std::vector<std::string> out;
    // Starts at row 1, so heading row 0 is never compared.
    for (int r = 1; r < g.rows(); ++r) out.push_back(g.cell(r, c));
    return out;
}
}  // namespace

TEST(WeaverEditTest, RemoveSelectedLinesMovesTheRowsBelowUp) {
    weaver_grid g = filled(20, 3);
    // Rows 3 and 4 go: row 5 moves to row 3 and row 19 to row 17. The grid keeps its 20 rows, and
    // the two freed rows at the bottom are empty.
    g.select(3, 1, 4, 2);
    remove_selected_lines(g);
    EXPECT_EQ(g.rows(), 20);
    EXPECT_EQ(g.cell(3, 1), "5.1");
    EXPECT_EQ(g.cell(17, 2), "19.2");
    EXPECT_EQ(g.cell(18, 1), "");
    EXPECT_EQ(g.cell(19, 2), "");
    EXPECT_EQ(g.cell(3, 0), "3");  // the row numbers stay
    EXPECT_EQ(g.cell(19, 0), "19");

    weaver_grid up = filled(20, 3);
    up.select(4, 2, 3, 1);  // selected upwards: the same rows go
    remove_selected_lines(up);
    EXPECT_EQ(column(up, 1), column(g, 1));

    // A wide row and a short one: each keeps its own cells as it moves.
    weaver_grid ragged;
    ragged.clear(5, 30);
    ragged.number_rows();
    ragged.set_cell(2, 29, "wide");
    ragged.set_cell(3, 1, "short");
    // Removing row 2 moves the short row 3 into it, and cell 29 of the wide row must not linger
    // there.
    ragged.select(2, 1, 2, 1);
    remove_selected_lines(ragged);
    EXPECT_EQ(ragged.cell(2, 1), "short");
    EXPECT_EQ(ragged.cell(2, 29), "");
    EXPECT_EQ(ragged.cell(2, 0), "2");
    EXPECT_EQ(ragged.cell(4, 0), "4");
}

TEST(WeaverEditTest, FillDownAndApplyOnlyForwards) {
    weaver_grid g = filled(12, 4);
    // The selection's top row, row 1, is copied into rows 2-10 of columns 2-3. Row 11 and column 1
    // lie outside the selection.
    g.select(1, 2, 10, 3);
    fill_down(g);
    EXPECT_EQ(g.cell(10, 2), "1.2");
    EXPECT_EQ(g.cell(10, 3), "1.3");
    EXPECT_EQ(g.cell(11, 2), "11.2");
    EXPECT_EQ(g.cell(2, 1), "2.1");

    weaver_grid up = filled(12, 4);
    // The anchor row 10 lies below the end row 1; neither fill_down nor apply_filter changes
    // column 2 then.
    up.select(10, 2, 1, 2);
    fill_down(up);
    apply_filter(up, cell_filter::replace, ".", "-");
    EXPECT_EQ(column(up, 2), column(filled(12, 4), 2));
}

TEST(WeaverEditTest, ApplyReplacesAndChangesCase) {
    weaver_grid g;
    g.clear(4, 3);
    g.set_cell(1, 1, "Fire fire FIRE");
    g.set_cell(2, 1, "Caf\xe9");
    g.set_cell(3, 1, "untouched fire");
    g.select(1, 1, 2, 2);
    // Replacing is case-sensitive, so only the lower-case word changes.
    apply_filter(g, cell_filter::replace, "fire", "Fire Dept");
    EXPECT_EQ(g.cell(1, 1), "Fire Fire Dept FIRE");
    // An empty search text changes nothing.
    apply_filter(g, cell_filter::replace, "", "x");
    EXPECT_EQ(g.cell(1, 1), "Fire Fire Dept FIRE");
    apply_filter(g, cell_filter::upper, "", "");
    EXPECT_EQ(g.cell(2, 1), "CAF\xc9");
    apply_filter(g, cell_filter::lower, "", "");
    EXPECT_EQ(g.cell(1, 1), "fire fire dept fire");
    // Row 3 lies outside the selection, and no filter touched it.
    apply_filter(g, cell_filter::none, "", "");
    EXPECT_EQ(g.cell(3, 1), "untouched fire");
}

TEST(WeaverEditTest, DeleteSelectAllAndAddColumn) {
    weaver_grid g = filled(5, 4);
    g.select(3, 3, 2, 2);  // upwards still deletes
    delete_selection(g);
    EXPECT_EQ(g.cell(2, 2), "");
    EXPECT_EQ(g.cell(3, 3), "");
    EXPECT_EQ(g.cell(4, 3), "4.3");

    // Select all runs from row 1, column 0 to the last row and column, which are 4 and 3 in this 5
    // by 4 grid.
    select_all(g);
    EXPECT_EQ(g.row, 1);
    EXPECT_EQ(g.col, 0);
    EXPECT_EQ(g.row_sel, 4);
    EXPECT_EQ(g.col_sel, 3);

    // The new column comes last and empty, and the existing cells stay.
    add_column(g);
    EXPECT_EQ(g.cols(), 5);
    EXPECT_EQ(g.cell(4, 4), "");
    EXPECT_EQ(g.cell(4, 3), "4.3");
}

TEST(WeaverEditTest, RemoveEmptyLinesKeepsOnlyRowsWithText) {
    weaver_grid g;
    g.clear(8, 3);
    g.number_rows();
    g.set_cell(0, 1, "Mode");
    g.set_cell(2, 1, "a");
    g.set_cell(5, 2, "b");
    // Rows 2 and 5 hold text and move up to rows 1 and 2 behind heading row 0, which stays. The
    // rows are renumbered, leaving three in all.
    remove_empty_lines(g);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cell(0, 1), "Mode");
    EXPECT_EQ(g.cell(1, 1), "a");
    EXPECT_EQ(g.cell(2, 2), "b");
    EXPECT_EQ(g.cell(2, 0), "2");

    weaver_grid empty;
    empty.clear(8, 3);
    empty.number_rows();  // numbers alone are no text
    // With no text anywhere, the grid keeps all eight rows.
    remove_empty_lines(empty);
    EXPECT_EQ(empty.rows(), 8);

    weaver_grid unnumbered;  // as New leaves it: rows that hold no cell at all
    unnumbered.clear(5, 5);
    unnumbered.set_cell(3, 4, "x");
    remove_empty_lines(unnumbered);
    // Only row 3 holds text, so the grid shrinks to row 0 and that row.
    EXPECT_EQ(unnumbered.rows(), 2);
    EXPECT_EQ(unnumbered.cell(1, 4), "x");
}

TEST(WeaverEditTest, ReplaceGoesOnAfterEachReplacement) {
    const struct {
        const char *text, *find, *by, *expected;
    } cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"fire", "fire", "fire fire", "fire fire"},  // the replacement is not searched again
        {"x,fm,fm,", ",fm,", ",FM,", "x,FM,fm,"},
        {"abc", "abc", "", ""},
        {"abc", "d", "e", "abc"},
    };
    // Each case gives a text, a search, a replacement and the result. After a match the search
    // goes on just past it, so "aaa" with "aa" gives "ba", and the comma shared by two ",fm," is
    // taken by the first.
    for (const auto& c : cases) EXPECT_EQ(replace_every(c.text, c.find, c.by), c.expected) << c.text;
}

// Windows-1252 letters and their other case, both in the code page.
TEST(WeaverEditTest, CaseChangesLetterByLetterWithinTheCodePage) {
    const std::pair<const char*, const char*> pairs[] = {
        {"a", "A"},       {"z", "Z"},       {"\xe0", "\xc0"}, {"\xe9", "\xc9"}, {"\xf1", "\xd1"},
        {"\xf0", "\xd0"}, {"\xf8", "\xd8"}, {"\xfe", "\xde"}, {"\xff", "\x9f"}, {"\x9a", "\x8a"},
        {"\x9c", "\x8c"}, {"\x9e", "\x8e"},
    };
    // Puts the text in cell (1, 1) of a fresh 2 by 2 grid, runs the filter with no select call,
    // and returns that cell.
    auto converted = [](const std::string& text, cell_filter filter) {
        weaver_grid g;
        g.clear(2, 2);
        g.set_cell(1, 1, text);
        apply_filter(g, filter, "", "");
        return g.cell(1, 1);
    };
    // Each pair must convert both ways: lower to upper, and upper back to lower.
    for (const auto& [lower, upper] : pairs) {
        SCOPED_TRACE(lower);
        EXPECT_EQ(converted(lower, cell_filter::upper), upper);
        EXPECT_EQ(converted(upper, cell_filter::lower), lower);
    }
    // Whose other case is no single character of the code page, or who have
    // none: micro, sharp s, f hook, ordinals, signs, digits, unassigned bytes.
    const std::string kept = "\xb5\xdf\x83\xaa\xba\xd7\xf7\x80\x81\x8d 1-?";
    EXPECT_EQ(converted(kept, cell_filter::upper), kept);
    EXPECT_EQ(converted(kept, cell_filter::lower), kept);
    // The letters around the kept bytes still change, while the kept bytes stay as they are inside
    // the words.
    EXPECT_EQ(converted("Stra\xdf" "e \xb5s", cell_filter::upper), "STRA\xdf" "E \xb5S");
}

TEST(WeaverEditTest, SortComparesNumbersAsNumbersBothWays) {
    weaver_grid g;
    g.clear(9, 3);
    const char* values[] = {"146.52", "9", "Fire", "", "10", "alpha", "-2.5", "460.125"};
    for (int r = 1; r <= 8; ++r) {
        g.set_cell(r, 1, values[r - 1]);
        g.set_cell(r, 2, "row " + std::to_string(r));
    }
    // Ascending puts numbers first in numeric order, so "9" comes before "10". Text follows by
    // letter whatever its case, and the empty cell comes last.
    sort_by_column(g, 1, true);
    EXPECT_EQ(column(g, 1),
              (std::vector<std::string>{"-2.5", "9", "10", "146.52", "460.125", "alpha", "Fire", ""}));
    EXPECT_EQ(g.cell(2, 2), "row 2");  // whole rows move
    EXPECT_EQ(g.cell(8, 0), "8");      // renumbered
    // Descending reverses both numbers and text, but the empty cell still comes last.
    sort_by_column(g, 1, false);
    EXPECT_EQ(column(g, 1),
              (std::vector<std::string>{"Fire", "alpha", "460.125", "146.52", "10", "9", "-2.5", ""}));
    // Row 1 now holds "Fire", which began in row 3, together with the rest of that row.
    EXPECT_EQ(g.cell(1, 2), "row 3");
}
