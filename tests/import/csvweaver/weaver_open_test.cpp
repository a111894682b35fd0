#include "import/csvweaver/weaver_open.h"
#include "import/csvweaver/weaver_save.h"

#include <gtest/gtest.h>
#include <sstream>

using lines = std::vector<std::string>;

namespace {
weaver_lines read_text(const std::string& bytes) {
    std::istringstream in(bytes);
    return read_weaver_lines(in);
}
}  // namespace

TEST(WeaverOpenTest, LinesReadWhateverTheLineEnds) {
    const std::pair<const char*, lines> cases[] = {
        {"a,1\r\nb,2\r\n", {"a,1", "b,2"}},
        {"a,1\nb,2\n", {"a,1", "b,2"}},
        {"a,1\rb,2\r", {"a,1", "b,2"}},
        {"a,1\r\n\r\n\nb,2\r\n", {"a,1", "b,2"}},  // blank lines leave nothing
        {"\r\na,1\r\n", {"", "a,1"}},              // a break at the very start is one empty line
        {"a,1\r\nb,2", {"a,1", "b,2"}},            // a last line without a break counts
        {"a\t1,\x01x\x1f\x0b\x0c\x7f\x80\xe9", {"a1,x\x1f\x0b\x0c\x7f"}},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes);
        const weaver_lines read = read_text(bytes);
        EXPECT_EQ(read.lines, expected);
        EXPECT_FALSE(read.too_large);
    }
}

TEST(WeaverOpenTest, ReadingStopsPastTheLineLimit) {
    std::string at_limit;
    for (std::size_t i = 0; i < kWeaverLineLimit; ++i) at_limit += "x,1\r\n";
    EXPECT_FALSE(read_text(at_limit).too_large);
    EXPECT_EQ(read_text(at_limit).lines.size(), kWeaverLineLimit);

    // The rest of a large file is left unread.
    std::istringstream in(at_limit + "y,2\r\nz,3\r\n" + std::string(100000, 'x'));
    const weaver_lines over = read_weaver_lines(in);
    EXPECT_TRUE(over.too_large);
    ASSERT_EQ(over.lines.size(), kWeaverLineLimit + 1);
    EXPECT_EQ(over.lines.back(), "y,2");
    const std::string rest(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(rest.find("z,3\r\n"), std::string::npos);
    EXPECT_GT(rest.size(), 100000u);
}

TEST(WeaverOpenTest, ModeWordsBetweenCommasTakeTheProgramsCase) {
    EXPECT_EQ(mode_words_fixed("1,fm,2,am,3,wfm,x,OFF,ON"), "1,FM,2,AM,3,WFM,x,Off,On");
    EXPECT_EQ(mode_words_fixed("fm,Fm,x,fm"), "fm,Fm,x,fm");  // first field, other case, no comma after
    EXPECT_EQ(mode_words_fixed("x,fm,fm,"), "x,FM,fm,");      // the comma is taken by the first
    EXPECT_EQ(mode_words_fixed("x,ONE"), "x,OnE");
}

TEST(WeaverOpenTest, FieldsCutAtCommasOutsideQuotedFields) {
    const std::pair<const char*, lines> cases[] = {
        // no field begins with a quote: every comma cuts, every quote goes
        {"a\x0b,,b", {"a", "", "b"}},
        {"1,fm,x,OFF,ONE", {"1", "FM", "x", "Off", "OnE"}},
        {"5'2\",say \"hi\" there,a\"b,c\"d", {"5'2", "say hi there", "ab", "cd"}},
        // quoted as Save writes them
        {"147.0000,\"Club, North\",am", {"147.0000", "Club, North", "am"}},
        {"1,\"Say \"\"hi\"\"\",\"\"\"\",\"\",", {"1", "Say \"hi\"", "\"", "", ""}},
        {"\"a,fm,b\",fm,\"x,ON\",ON,\"OFF\",", {"a,fm,b", "FM", "x,ON", "On", "OFF", ""}},
        {"\"10,\x0b" "5\"", {"10,5"}},
        {"\"Club\" North,x", {"Club North", "x"}},  // after its closing quote a field goes on as before
        // a quote left open: the line is read as if nothing were quoted
        {"1,\"Club, North,fm,", {"1", "Club", " North", "FM", ""}},
        {"1,\"Say \"\"hi\"\",x", {"1", "Say hi", "x"}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(weaver_fields(line), fields) << line;
}

TEST(WeaverOpenTest, PassingLinesBecomeRowsWithNineEmptyRowsAfter) {
    weaver_grid g;
    open_empty_grid(g);
    EXPECT_EQ(g.rows(), 100);
    EXPECT_EQ(g.cols(), 10);
    fill_weaver_grid(g, {"header line", "1,2", "a,b,c,d,e,f,g,h,i,j,k,l", "3,4"}, line_rules{});
    EXPECT_EQ(g.rows(), 13);
    EXPECT_EQ(g.cols(), 13);  // twelve fields need columns 1 to 12
    EXPECT_EQ(g.cell(1, 1), "1");
    EXPECT_EQ(g.cell(2, 12), "l");
    EXPECT_EQ(g.cell(3, 2), "4");
    EXPECT_EQ(g.cell(12, 0), "12");
    EXPECT_EQ(g.cell(4, 1), "");

    weaver_grid none;
    open_empty_grid(none);
    fill_weaver_grid(none, {"no comma"}, line_rules{});
    EXPECT_EQ(none.rows(), 100);
    EXPECT_EQ(none.cell(99, 0), "99");
}

// What Save As CSV writes opens again with every cell as it was, one column
// right of where it stood (the row numbers take column 1) and one row down
// (below the file's first line).
TEST(WeaverOpenTest, ASavedGridOpensWithItsCellsAsTheyWere) {
    weaver_grid saved;
    saved.clear(5, 5);
    saved.number_rows();
    const char* const cells[][4] = {
        {"146.5200", "Fire, Disp", "Say \"hi\"", "fm"},
        {"\"", "a,fm,b", ",", "x,ON"},
        {"155.1000", "", "\"quoted\", twice \"\"", "OFF"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) saved.set_cell(r + 1, c + 1, cells[r][c]);
    std::string file;
    for (std::size_t n = 0; n < weaver_csv_line_count(saved); ++n) file += weaver_csv_line(saved, n) + "\r\n";

    weaver_grid g;
    open_empty_grid(g);
    fill_weaver_grid(g, read_text(file).lines, line_rules{});
    EXPECT_EQ(g.cell(1, 1), "TrunkNetgleaner");
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 4; ++c) {
            // A mode or on/off word alone in a cell takes the program's case, as in any file opened.
            const std::string expected = r == 1 && c == 4 ? "FM" : r == 3 && c == 4 ? "Off" : saved.cell(r, c);
            EXPECT_EQ(g.cell(r + 1, c + 1), expected) << r << "," << c;
        }
    EXPECT_EQ(g.cols(), 10);  // five cells and the comma after the last: no column moved
}
