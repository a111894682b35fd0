// Channel shift, Fill Down and Fill Series on the grid, in both directions of
// a selection.
#include "memory/grid_commands.h"
#include "memory/grid_model.h"

#include <array>
#include <gtest/gtest.h>

namespace {
// Fills frequency, tag and step (column 11) of a row, so line() can show whether a whole row
// moved.
void put_line(grid_model& g, int row, const std::string& freq, const std::string& tag) {
    g.set_text_matrix(row, 1, freq);
    g.set_text_matrix(row, 2, tag);
    g.set_text_matrix(row, 11, "12.5");
}
std::string line(const grid_model& g, int row) {
    return g.text_matrix(row, 1) + "|" + g.text_matrix(row, 2) + "|" + g.text_matrix(row, 11);
}
}  // namespace

// With the cursor in column 4 of row 1, shift_row_down swaps rows 1 and 2 and selects all of the
// moved row, columns 1 to 11, at its new place.
TEST(GridCommandsTest, ShiftSwapsWithTheNeighbourAndSelectsTheMovedLine) {
    grid_model g;
    put_line(g, 1, "146.52", "A");
    put_line(g, 2, "147.00", "B");
    g.select(1, 4, 1, 4);
    EXPECT_EQ(shift_row_down(g), shift_result::Moved);
    EXPECT_EQ(line(g, 1), "147.00|B|12.5");
    EXPECT_EQ(line(g, 2), "146.52|A|12.5");
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.row_sel(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.col_sel(), 11);

    EXPECT_EQ(shift_row_up(g), shift_result::Moved);
    EXPECT_EQ(line(g, 1), "146.52|A|12.5");
    EXPECT_EQ(line(g, 2), "147.00|B|12.5");
    EXPECT_EQ(g.row(), 1);

    // A tab inside a cell stays in its cell.
    g.set_text_matrix(1, 2, "A\tB");
    // The tab stays inside column 2 of the moved row and column 3 stays empty.
    shift_row_down(g);
    EXPECT_EQ(g.text_matrix(2, 2), "A\tB");
    EXPECT_EQ(g.text_matrix(2, 3), "");
}

TEST(GridCommandsTest, ShiftAtTheEdgesAndWithSeveralRows) {
    grid_model g;
    put_line(g, 100, "146.52", "Z");
    // Shifting down off row 100 or up off row 1 gives Beep; a two-row selection gives Nothing
    // going down but Beep going up, whichever row is the anchor.
    const struct {
        int row, row_sel;
        shift_result down, up;
    } cases[] = {
        {100, 100, shift_result::Beep, shift_result::Moved},
        {1, 1, shift_result::Moved, shift_result::Beep},
        {5, 6, shift_result::Nothing, shift_result::Beep},
        {6, 5, shift_result::Nothing, shift_result::Beep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        g.select(c.row, 1, c.row_sel, 11);
        EXPECT_EQ(shift_row_down(g), c.down);
        g.select(c.row, 1, c.row_sel, 11);
        EXPECT_EQ(shift_row_up(g), c.up);
    }
    // Nothing also means the selection is left as it was.
    g.select(5, 1, 6, 11);
    shift_row_down(g);
    EXPECT_EQ(g.row(), 5);  // nothing moved
    EXPECT_EQ(g.row_sel(), 6);
}

// fill_down copies the top row of the selection into the rows below it, only in the selected
// columns; an upward, leftward or one-row selection returns false and changes nothing.
TEST(GridCommandsTest, FillDownOnlyDownwardsAndRightwards) {
    const struct {
        int row, col, row_sel, col_sel;
        bool filled;
    } cases[] = {
        {3, 1, 5, 2, true},
        {5, 1, 3, 2, false},  // upwards
        {3, 2, 5, 1, false},  // leftwards
        {3, 1, 3, 2, false},  // one row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        grid_model g;
        put_line(g, 3, "146.52", "Top");
        put_line(g, 5, "147.00", "Bottom");
        g.select(c.row, c.col, c.row_sel, c.col_sel);
        EXPECT_EQ(fill_down(g), c.filled);
        EXPECT_EQ(g.text_matrix(4, 1), c.filled ? "146.52" : "");
        EXPECT_EQ(g.text_matrix(5, 2), c.filled ? "Top" : "Bottom");
        EXPECT_EQ(g.text_matrix(5, 11), "12.5");  // outside the selection
        EXPECT_EQ(line(g, 3), "146.52|Top|12.5");
    }
}

// The trailing digits of the tag go up by one per row: leading zeros are not kept (09 becomes 10),
// trailing spaces are dropped, and a tag without trailing digits writes nothing and returns false.
TEST(GridCommandsTest, FillSeriesContinuesTheNumberOfTheTag) {
    const struct {
        const char* tag;
        const char* second;
        const char* third;
    } cases[] = {
        {"Unit 9", "Unit 10", "Unit 11"},    {"Unit 09", "Unit 10", "Unit 11"},
        {"CH1234567", "CH1234568", "CH1234569"}, {"Tac 1  ", "Tac 2", "Tac 3"},
        {"7", "8", "9"},                     {"999999", "1000000", "1000001"},
        {"Fire", "", ""},                    {"Unit 9a", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        grid_model g;
        g.set_text_matrix(4, 2, c.tag);
        g.select(4, 2, 6, 2);
        // fill_series returns true exactly when the row below got a text, and the first row never
        // changes.
        EXPECT_EQ(fill_series(g), *c.second != '\0');
        EXPECT_EQ(g.text_matrix(5, 2), c.second);
        EXPECT_EQ(g.text_matrix(6, 2), c.third);
        EXPECT_EQ(g.text_matrix(4, 2), c.tag);
    }
}

TEST(GridCommandsTest, FillSeriesNeedsTheTagColumnAloneAndADownwardSelection) {
    grid_model g;
    g.set_text_matrix(4, 2, "Unit 1");
    g.set_text_matrix(4, 1, "146.1");
    g.set_text_matrix(6, 2, "Unit 5");
    // A selection in column 1, one spanning columns 1..2 or 2..3, or one dragged upwards is
    // refused, and the rows between keep their cells.
    for (const auto& sel : {std::array{4, 1, 6, 1}, std::array{4, 1, 6, 2}, std::array{4, 2, 6, 3},
                            std::array{6, 2, 4, 2}}) {
        g.select(sel[0], sel[1], sel[2], sel[3]);
        EXPECT_FALSE(fill_series(g));
    }
    EXPECT_EQ(g.text_matrix(5, 1), "");
    EXPECT_EQ(g.text_matrix(5, 2), "");

    g.select(4, 2, 6, 2);
    EXPECT_TRUE(fill_series(g));
    EXPECT_EQ(g.row(), 6);  // the cursor ends on the last row
    EXPECT_EQ(g.row_sel(), 6);
    EXPECT_EQ(g.col(), 2);
}
