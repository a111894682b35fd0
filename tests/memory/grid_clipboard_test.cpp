/*
 * Exercises the clipboard helpers for grid_model: clip_rows and clip_cols size tab and line-break
 * text, clipboard_bytes prepares raw text, copy_text turns a selection into text, and paste_text
 * writes text into cells from the selection anchor. Pasting is cut off at row 100 and column 11,
 * and blank_selection empties a selection given in either direction.
 */
#include "memory/grid_clipboard.h"
#include "memory/grid_model.h"

#include <gtest/gtest.h>

// Both counts are last indexes, not sizes: two lines give 1 row and three cells give 2 columns.
TEST(GridClipboardTest, RowsAndColumnsOfClipboardText) {
    const struct {
        const char* text;
        int rows;
        int cols;
    } cases[] = {
        {"", 0, 0},
        {"a", 0, 0},
        {"a\tb\tc", 0, 2},
        {"a\tb\r\nc\td\r\n", 1, 1},  // a closing CR LF is no extra row
        {"a\tb\rc\td\r", 2, 1},      // a closing CR alone is
        {"a\tb\r\nc\td", 1, 1},
        {"a\tb\tc\r\nd", 1, 1},      // 2 tabs over 2 rows
        {"a\t\t\r\nb\r\nc\r\n", 2, 1},  // 2 tabs over 3 rows rounds to 1
        {"\t\t\t\r\n\t\t\t\r\n\t\t\t\r\n\t", 3, 2},  // 10 tabs over 4 rows: 2.5 to even
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(clip_rows(c.text), c.rows);
        // clip_cols divides the tab count by rows + 1 and rounds half to even: 10 tabs over 4 rows
        // is 2.5, giving 2.
        EXPECT_EQ(clip_cols(c.text, c.rows), c.cols);
    }
}

TEST(GridClipboardTest, ClipboardBytesNormaliseLineEndsAndDropWideCharacters) {
    // A lone LF becomes CR LF while CR and CR LF stay; é, ü and the CJK character are all dropped.
    EXPECT_EQ(clipboard_bytes("a\tb\nc\td\n"), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(clipboard_bytes("a\r\nb\rc"), "a\r\nb\rc");
    EXPECT_EQ(clipboard_bytes(QString::fromUtf8("Caf\u00e9 M\u00fcnchen \u6771")), "Caf Mnchen ");
}

TEST(GridClipboardTest, CopyTextHasCrLfBetweenRowsOnly) {
    grid_model g;
    g.set_text_matrix(2, 3, "On");
    g.set_text_matrix(3, 4, "None");
    g.select(2, 3, 3, 4);
    // Rows join with CR LF and cells with a tab, with no closing break; a selection of one empty
    // cell gives nullopt.
    EXPECT_EQ(copy_text(g), std::optional<std::string>("On\t\r\n\tNone"));
    g.select(10, 1, 10, 1);
    EXPECT_EQ(copy_text(g), std::nullopt);
}

TEST(GridClipboardTest, PasteIsCutOffAtTheLastRowAndColumn) {
    grid_model g;
    g.select(99, 1, 99, 1);
    // Three rows of four cells starting at row 99: only rows 99 and 100 are written and the
    // selection ends at 100.
    paste_text(g, "1\t2\t3\t4\r\n5\t6\t7\t8\r\n9\t10\t11\t12\r\n");
    EXPECT_EQ(g.text_matrix(99, 1), "1");
    EXPECT_EQ(g.text_matrix(99, 4), "4");
    EXPECT_EQ(g.text_matrix(100, 1), "5");
    EXPECT_EQ(g.row_sel(), 100);

    grid_model h;
    h.select(5, 10, 5, 10);
    paste_text(h, "a\tb\tc\td");
    EXPECT_EQ(h.text_matrix(5, 10), "a");
    EXPECT_EQ(h.text_matrix(5, 11), "b");
    EXPECT_EQ(h.col_sel(), 11);
}

TEST(GridClipboardTest, CrAndCrLfPasteTheSameCells) {
    for (const char* text : {"x\ty\rz\tw\r", "x\ty\r\nz\tw\r\n", "x\ty\rz\tw"}) {
        SCOPED_TRACE(text);
        grid_model g;
        g.set_text_matrix(7, 2, "keep");
        g.select(5, 2, 5, 2);
        paste_text(g, clipboard_bytes(text));
        EXPECT_EQ(g.text_matrix(5, 2), "x");
        EXPECT_EQ(g.text_matrix(5, 3), "y");
        EXPECT_EQ(g.text_matrix(6, 2), "z");
        EXPECT_EQ(g.text_matrix(6, 3), "w");
        EXPECT_EQ(g.text_matrix(7, 2), "keep");  // a closing line break blanks nothing
    }
}

TEST(GridClipboardTest, PastedFrequenciesAndTagsStayReadable) {
    grid_model g;
    g.select(1, 1, 1, 1);
    // Column 1 keeps digits, dot and minus only, so 146,520 MHz becomes 146520 and -12.5e becomes
    // -12.5; in the other columns double quotes are removed.
    paste_text(g, "146,520 MHz\t\"Fire\" dept, north\tOn\"\r\n-12.5e\tA\tB");
    EXPECT_EQ(g.text_matrix(1, 1), "146520");
    EXPECT_EQ(g.text_matrix(1, 2), "Fire dept, north");
    EXPECT_EQ(g.text_matrix(1, 3), "On");
    EXPECT_EQ(g.text_matrix(2, 1), "-12.5");
}

TEST(GridClipboardTest, PasteStartsAtTheAnchorOfAnUpwardSelection) {
    grid_model g;
    g.select(20, 2, 10, 2);  // dragged upwards from row 20
    paste_text(g, "a\r\nb\r\n");
    EXPECT_EQ(g.text_matrix(20, 2), "a");
    EXPECT_EQ(g.text_matrix(21, 2), "b");
    EXPECT_EQ(g.text_matrix(10, 2), "");
    EXPECT_EQ(g.row(), 20);
    EXPECT_EQ(g.row_sel(), 21);
}

TEST(GridClipboardTest, BlankSelectionEmptiesEverySelectedCell) {
    grid_model g;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) g.set_text_matrix(r, c, "x");
    g.select(3, 3, 2, 2);
    blank_selection(g);
    EXPECT_EQ(g.text_matrix(2, 2), "");
    EXPECT_EQ(g.text_matrix(3, 3), "");
    EXPECT_EQ(g.text_matrix(1, 1), "x");
    EXPECT_EQ(g.text_matrix(4, 3), "x");
    EXPECT_FALSE(g.fill_repeat);
}
