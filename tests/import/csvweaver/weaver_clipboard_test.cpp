/*
 * Tests copying a grid selection to tab-separated text, pasting such text back at the current
 * cell, and building a new grid of words and descriptions from clipboard text. A helper gives an
 * empty grid with numbered rows. Each test then sets cells, selects with select(), and checks the
 * cells and the selection that a paste leaves behind.
 */
#include "import/csvweaver/weaver_clipboard.h"

#include <gtest/gtest.h>

namespace {
// Clears to rows by cols and numbers the rows, so column 0 holds each row's number and data starts
// at row 1, column 1.
weaver_grid empty_grid(int rows, int cols) {
    weaver_grid g;
    g.clear(rows, cols);
    g.number_rows();
    return g;
}
}  // namespace

TEST(WeaverClipboardTest, CopiedBlockPastesAtTheCurrentCellCutAtTheLastRow) {
    weaver_grid g = empty_grid(12, 6);
    g.set_cell(1, 1, "a");
    g.set_cell(1, 3, "c");
    g.set_cell(2, 2, "e");
    g.select(2, 3, 1, 1);  // copied whichever way it was selected
    const auto text = weaver_copy_text(g);
    ASSERT_TRUE(text);
    // Rows 1-2 and columns 1-3 are taken. Cells are joined by tabs and rows by CR LF, with no
    // break after the last row, and empty cells still keep their place.
    EXPECT_EQ(*text, "a\t\tc\r\n\te\t");

    // Pasting the 2 by 3 block at row 5, column 2 fills rows 5-6 and columns 2-4, and leaves that
    // block selected.
    g.select(5, 2, 5, 2);
    weaver_paste(g, *text);
    EXPECT_EQ(g.row_sel, 6);
    EXPECT_EQ(g.col_sel, 4);
    EXPECT_EQ(g.cell(5, 2), "a");
    EXPECT_EQ(g.cell(5, 4), "c");
    EXPECT_EQ(g.cell(6, 3), "e");

    // In a 12 by 6 grid the last row is 11 and the last column 5, so only the first two cells of
    // the block's first row fit; the second of them is the empty one between a and c.
    g.select(11, 4, 11, 4);
    weaver_paste(g, *text);
    EXPECT_EQ(g.row_sel, 11);
    EXPECT_EQ(g.col_sel, 5);  // cut at the last column too
    EXPECT_EQ(g.cell(11, 4), "a");
    EXPECT_EQ(g.cell(11, 5), "");
}

TEST(WeaverClipboardTest, LfOnlyLineEndsPasteAsRows) {
    // LF, CR LF, and CR LF with no final break each paste as two rows. A break at the end adds no
    // third row, so row 7 keeps its text.
    for (const char* text : {"x\ty\nz\tw\n", "x\ty\r\nz\tw\r\n", "x\ty\r\nz\tw"}) {
        SCOPED_TRACE(text);
        weaver_grid g = empty_grid(10, 5);
        g.set_cell(7, 2, "keep");
        g.select(5, 2, 5, 2);
        weaver_paste(g, weaver_clipboard_bytes(QString::fromLatin1(text)));
        EXPECT_EQ(g.row_sel, 6);
        EXPECT_EQ(g.col_sel, 3);
        EXPECT_EQ(g.cell(5, 3), "y");
        EXPECT_EQ(g.cell(6, 2), "z");
        EXPECT_EQ(g.cell(6, 3), "w");
        EXPECT_EQ(g.cell(7, 2), "keep");
    }
}

TEST(WeaverClipboardTest, EmptySelectionTextAndEmptyClipboardChangeNothing) {
    weaver_grid g = empty_grid(5, 4);
    g.select(2, 2, 2, 2);
    // A selection holding only empty cells gives no text at all.
    EXPECT_FALSE(weaver_copy_text(g));
    g.set_cell(2, 2, "z");
    weaver_paste(g, "");
    EXPECT_EQ(g.cell(2, 2), "z");
    // A lone line break holds no cell to paste.
    weaver_paste(g, "\n");
    EXPECT_EQ(g.cell(2, 2), "z");
}

TEST(WeaverClipboardTest, NewFromClipboardMakesAWordAndADescriptionPerLine) {
    weaver_grid g;
    // Each line with text becomes a row, with its first word in column 1 and the rest joined by
    // single spaces in column 2. Blank lines and a line of one space make no row.
    weaver_from_clipboard(g, "146.5200  Calling   channel  north\r\n\r\n155.3400 Fire\tDispatch \n \nSOLO\n 460.1 x");
    // Ten columns, and ten rows here; row 0 is numbered across and column 0 down.
    EXPECT_EQ(g.cols(), 10);
    EXPECT_EQ(g.rows(), 10);
    EXPECT_EQ(g.cell(0, 1), "1");
    EXPECT_EQ(g.cell(0, 9), "9");
    EXPECT_EQ(g.cell(1, 1), "146.5200");
    EXPECT_EQ(g.cell(1, 2), "Calling channel north");
    EXPECT_EQ(g.cell(2, 2), "FireDispatch");  // the tab is dropped
    EXPECT_EQ(g.cell(3, 1), "SOLO");
    EXPECT_EQ(g.cell(3, 2), "");
    EXPECT_EQ(g.cell(4, 1), "");  // a line starting with a space
    EXPECT_EQ(g.cell(4, 2), "460.1 x");
    EXPECT_EQ(g.cell(9, 0), "9");
}

TEST(WeaverClipboardTest, NewFromClipboardGrowsAndCutsLongText) {
    std::string text;
    // Twelve lines fill rows 1 to 12 ("10 line" to "111 line"), and the grid gets one empty row
    // more: 14 in all with row 0.
    for (int i = 0; i < 12; ++i) text += "1" + std::to_string(i) + " line\n";
    weaver_grid g;
    weaver_from_clipboard(g, text);
    EXPECT_EQ(g.rows(), 14);  // one empty row after the twelfth
    EXPECT_EQ(g.cell(12, 1), "111");
    EXPECT_EQ(g.cell(13, 1), "");
    EXPECT_EQ(g.cell(13, 0), "13");

    // 57,990 letters, a break and "b " make 57,993 characters, so seven digits reach 58,000; the
    // rest, the last two bytes included, is cut.
    std::string lng(57990, 'a');
    lng += "\nb 123456789012345";
    weaver_grid cut;
    weaver_from_clipboard(cut, lng + "~\xe9");
    EXPECT_EQ(cut.cell(2, 1), "b");
    EXPECT_EQ(cut.cell(2, 2), "1234567");  // the first 58,000 characters only
}

TEST(WeaverClipboardTest, EmptyClipboardLeavesAFreshGrid) {
    weaver_grid g;
    weaver_from_clipboard(g, "");
    // An empty clipboard still gives the numbered 10-row grid, with no text in it.
    EXPECT_EQ(g.rows(), 10);
    EXPECT_EQ(g.cell(1, 1), "");
    EXPECT_EQ(g.cell(1, 0), "1");
}
