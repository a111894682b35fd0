/*
 * Tests the program-folder files that hold the last opened file, the window's place and the grid's
 * column widths. When a file is short or a line is no number, only that value takes its default.
 */
#include "memory/window_files.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using WindowFilesTest = ProgramFolderTest;

// The first line is taken whole, with commas and quotes. A missing file gives nullopt, while an
// empty file gives an empty string. Writing ends the line with CRLF.
TEST_F(WindowFilesTest, LastFileIsTheWholeFirstLine) {
    EXPECT_EQ(read_last_file(), std::nullopt);
    write("lastfile.ini", "/home/scan/a,b \"c\".mem\r\nsecond\r\n");
    EXPECT_EQ(read_last_file(), "/home/scan/a,b \"c\".mem");
    write("lastfile.ini", "");
    EXPECT_EQ(read_last_file(), "");
    ASSERT_TRUE(write_last_file("/home/scan/c.mem"));
    EXPECT_EQ(read("lastfile.ini"), "/home/scan/c.mem\r\n");
}

// window.dat has only left and top, so width and height become 1000 and state becomes 0. In
// tabw785.ini, "wide" and the missing lines each become 100.
TEST_F(WindowFilesTest, ShortOrBrokenFilesFallBackPerValue) {
    write("window.dat", "200\r\n300\r\n");
    const auto place = read_window_dat();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->left, 200);
    EXPECT_EQ(place->top, 300);
    EXPECT_EQ(place->width, 1000);
    EXPECT_EQ(place->height, 1000);
    EXPECT_EQ(place->state, 0);

    write("tabw785.ini", "1500\r\nwide\r\n");
    const auto widths = read_column_widths();
    ASSERT_TRUE(widths);
    EXPECT_EQ((*widths)[0], 1500);
    EXPECT_EQ((*widths)[1], 100);
    EXPECT_EQ((*widths)[10], 100);
}
