// Save As CSV: the lines of the file, the bytes written row by row, and the
// extension a bare name gets.
#include "core/text_file.h"
#include "import/csvweaver/weaver_edit.h"
#include "import/csvweaver/weaver_open.h"
#include "import/csvweaver/weaver_save.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using lines = std::vector<std::string>;

namespace {
// Collects every line weaver_csv_line gives for the grid, in order and without line ends.
lines csv_lines(const weaver_grid& g) {
    lines out;
    for (std::size_t n = 0; n < weaver_csv_line_count(g); ++n) out.push_back(weaver_csv_line(g, n));
    return out;
}
}  // namespace

TEST(WeaverSaveTest, LinesOfTheFileWithTheFixedFirstLine) {
    weaver_grid g;
    g.clear(3, 4);
    g.number_rows();
    g.set_cell(0, 1, "Frequency (MHz)");  // the heading row is not written
    g.set_cell(1, 1, "146.5200");
    g.set_cell(1, 2, "Club, North");
    g.set_cell(1, 3, "say \"hi\"");
    // After the fixed first line comes one line per data row: its number, then each cell followed
    // by a comma. A cell with a comma or a quote is wrapped in quotes, with inner quotes doubled,
    // so the empty row 2 of this 3 by 4 grid gives "2,,,,".
    EXPECT_EQ(csv_lines(g), (lines{"TrunkNetgleaner,data,Zarvo,Vandrelund",
                                   "1,146.5200,\"Club, North\",\"say \"\"hi\"\"\",", "2,,,,"}));
}

namespace {
// The records of a CSV text as RFC 4180 reads them: quoted fields may hold
// commas, doubled quotes and line breaks; CR LF ends a record.
std::vector<lines> rfc4180_records(const std::string& text) {
    // Starts with one record holding one empty field, so text before the first comma fills that
    // field.
    std::vector<lines> records(1, lines(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = records.back().back();
        // Inside quotes, a doubled quote adds one quote and a single quote closes the field.
        // Commas and line breaks in there are kept as text.
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only CR LF outside quotes ends a record; a lone CR or LF is kept in the field.
            ++i;
            records.emplace_back(1);
        } else {
            field += c;
        }
    }
    if (records.back() == lines(1)) records.pop_back();  // after the last CR LF
    return records;
}
}  // namespace

TEST(WeaverSaveTest, ALineBreakInACellKeepsItsRecordWhole) {
    weaver_grid g;
    g.clear(4, 4);
    g.number_rows();
    g.set_cell(1, 1, "146.5200");
    // Cells with CR LF, a lone LF and a lone CR, and a comma and quotes in the first of them.
    g.set_cell(1, 2, "first line\r\nsecond, \"quoted\"");
    g.set_cell(1, 3, "after");
    g.set_cell(2, 2, "lf\nonly");
    g.set_cell(3, 2, "cr\ronly");
    std::string file;
    for (const std::string& line : csv_lines(g)) file += line + "\r\n";

    const std::vector<lines> records = rfc4180_records(file);
    ASSERT_EQ(records.size(), 4u);  // the first line and rows 1 to 3
    // Each record holds the row number, four cells and the empty field after the trailing comma,
    // so a break inside a cell never splits its record.
    for (std::size_t r = 1; r < records.size(); ++r) EXPECT_EQ(records[r].size(), 5u) << r;
    EXPECT_EQ(records[1], (lines{"1", "146.5200", "first line\r\nsecond, \"quoted\"", "after", ""}));
    EXPECT_EQ(records[2][2], "lf\nonly");
    EXPECT_EQ(records[3][2], "cr\ronly");
}

TEST(WeaverSaveTest, CsvAddedWhenTheFileNameHasNoExtension) {
    // Only the part after the last slash counts. A dot in a folder name adds nothing, and a
    // trailing dot counts as an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/list", "/home/u/list.csv"},
        {"/home/u.v/radio.d/list", "/home/u.v/radio.d/list.csv"},
        {"/home/u/list.txt", "/home/u/list.txt"},
        {"/home/u/list.", "/home/u/list."},
        {"list", "list.csv"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(weaver_file_name(in), out);
}

namespace {
// The file as it was written when the whole text was built first.
std::string former_file_bytes(const weaver_grid& grid) {
    // Quotes a cell only when it holds a comma, quote, CR or LF, doubling each quote inside.
    const auto csv_cell = [](const std::string& text) {
        if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
        std::string out = "\"";
        for (const char c : text) {
            out += c;
            if (c == '"') out += '"';
        }
        return out + "\"";
    };
    std::string bytes = "TrunkNetgleaner,data,Zarvo,Vandrelund\r\n";
    for (int r = 1; r < grid.rows(); ++r) {
        std::string line;
        // Every column from 0 on is written, each followed by a comma, so the line of a wide grid
        // ends in as many commas.
        for (int c = 0; c < grid.cols(); ++c) line += csv_cell(grid.cell(r, c)) + ",";
        bytes += line + "\r\n";
    }
    return bytes;
}

// Fills an empty grid with the lines as Open does, so the column count follows the widest passing
// line.
weaver_grid opened(std::vector<std::string> file_lines) {
    weaver_grid g;
    open_empty_grid(g);
    fill_weaver_grid(g, std::move(file_lines), line_rules{});
    return g;
}
}  // namespace

using WeaverSaveFileTest = ProgramFolderTest;

TEST_F(WeaverSaveFileTest, WrittenRowByRowTheFileIsTheFormerWritersByteForByte) {
    // Short lines and one of 4,000 fields: every row is written that wide,
    // well past the size of one write.
    std::vector<std::string> long_line(300, "a,");
    // Element 150 gets 3999 commas and a word, which is 4,000 fields, so every row of the opened
    // grid is that wide.
    long_line[150] = std::string(3999, ',') + "last";

    weaver_grid breaks;
    breaks.clear(6, 4);
    breaks.number_rows();
    breaks.set_cell(1, 1, "first\r\nsecond");
    breaks.set_cell(2, 2, "ends in CR LF\r\n");
    breaks.set_cell(3, 1, "lf\nonly");
    breaks.set_cell(3, 3, "cr\r");
    breaks.set_cell(4, 2, "Club, \"North\"");
    breaks.set_cell(5, 3, " caf\xe9 ");

    // One opened grid with a column added, and one with twelve fields cut down to four columns.
    weaver_grid widened = opened({"1,2,3", "x,y"});
    add_column(widened);
    weaver_grid narrowed = opened({"1,2,3,4,5,6,7,8,9,10,11,12", "x,y"});
    narrowed.set_cols(4);

    // A grid cleared without number_rows, and one never cleared, cover grids lacking row numbers
    // or rows.
    weaver_grid fresh;
    fresh.clear(5, 5);
    weaver_grid no_rows;

    const std::pair<const char*, weaver_grid> cases[] = {
        {"one very long line", opened(long_line)},
        {"line breaks, commas and quotes in cells", breaks},
        {"a column added", widened},
        {"columns taken away", narrowed},
        {"a new grid", fresh},
        {"no rows", no_rows},
    };
    for (const auto& [name, grid] : cases) {
        SCOPED_TRACE(name);
        // write_weaver_csv writes row by row. Its bytes must match the whole text built at once,
        // and only out.csv may remain, so no temporary is left.
        ASSERT_TRUE(write_weaver_csv(file("out.csv"), grid));
        const std::string written = read("out.csv");
        const std::string former = former_file_bytes(grid);
        EXPECT_EQ(written.size(), former.size());
        EXPECT_TRUE(written == former);
        EXPECT_EQ(files(), std::vector<std::string>{"out.csv"});
    }
}
