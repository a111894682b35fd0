#include "core/item_reader.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> all_items(const std::string& bytes) {
    item_reader r(bytes);
    std::vector<std::string> items;
    while (!r.at_end()) items.push_back(r.read_item());
    return items;
}
}  // namespace

TEST(item_reader, ItemsEndAtCommaOrLineEnd) {
    struct test_case {
        const char* bytes;
        std::vector<std::string> items;
    } cases[] = {
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"  lead, trail  \r\n", {"lead", "trail  "}},  // blanks skipped in front only
        {"\"x, y\",\"\"\r\n", {"x, y", ""}},            // quotes keep commas
        {"\"5\" dish\",next\r\n", {"5", "next"}},       // the rest after the closing quote is dropped
        {"\"two\r\nlines\",z", {"two\r\nlines", "z"}},  // a quoted value runs to its closing quote
        {"\"open", {"open"}},                           // no closing quote: to the end
        {"a,,b\r\n\r\nc", {"a", "", "b", "", "c"}},
        {" \r\n", {""}},
        {"TD412 ,\"1\"", {"TD412 ", "1"}},
    };
    for (const test_case& c : cases) EXPECT_EQ(all_items(c.bytes), c.items) << c.bytes;
}

TEST(item_reader, LinesTakeTheRestOfTheLineWhole) {
    item_reader r("label,\"q\",rest, of \"line\"\r\n#$BT0 Air, civil\nlast");
    EXPECT_EQ(r.read_item(), "label");
    EXPECT_EQ(r.read_item(), "q");
    EXPECT_EQ(r.read_line(), "rest, of \"line\"");
    EXPECT_EQ(r.read_line(), "#$BT0 Air, civil");
    EXPECT_EQ(r.read_line(), "last");
    EXPECT_TRUE(r.at_end());
}

TEST(item_reader, ReadingPastTheEndThrows) {
    item_reader r("x\r\n");
    EXPECT_EQ(r.read_item(), "x");
    EXPECT_TRUE(r.at_end());
    EXPECT_THROW(r.read_item(), input_past_end);
    EXPECT_THROW(r.read_line(), input_past_end);
    EXPECT_THROW(item_reader("").read_item(), input_past_end);
    EXPECT_FALSE(item_reader::open("/no/such/file"));
}

// A record must not move the reads after it: it starts a line and ends one,
// all on that line or each item on a line of its own. 0: the record stands.
TEST(item_reader, RecordsStandOnOneLineOrEachItemOnItsOwn) {
    struct test_case {
        const char* bytes;
        int items;
        int damaged_line;
    } cases[] = {
        {"a,\"b\",\"c\"\r\nnext", 3, 0},
        {"a\r\n\"b\"\r\n\"c\"\r\nnext", 3, 0},       // each item on its own line
        {"a,b,c", 3, 0},                             // the file ends the last record
        {"a,b,c\nnext", 3, 0},                       // LF or CR alone end lines too
        {"a,b,c\rnext", 3, 0},
        {"\"x, y\",\"5\" dish\"\r\nnext", 2, 0},     // a stray quote cuts its value only
        {"\"two\r\nlines\",z\r\nnext", 2, 0},         // a line end inside quotes
        {"a,b", 3, 0},                               // cut short: its reads tell
        {"a,b,", 3, 0},
        {"a,b,c,d\r\nnext", 3, 1},                   // an item too many
        {"a,b\r\nc,d\r\n", 3, 1},                    // an item too few takes the next line's first
        {"a,b\r\nc\r\n", 3, 1},                      // ... also when that line holds nothing else
        {"a,\"b,\"c\"\r\nd,e,f\r\n", 3, 1},          // a quote left open
        {"a,\"b\",\"c\r\nd,\"e\",\"f\"\r\n", 3, 1},  // ... at the end of the line
        {"x\r\ny\r\na,b,c,d\r\n", 3, 3},             // the line is counted in the file
        {"x\ny\r\rz\r\na,b,c,d", 3, 5},
    };
    for (const test_case& c : cases) {
        item_reader r(c.bytes);
        for (int skip = 0; skip < c.damaged_line - 1; ++skip) r.read_line();
        try {
            r.expect_record(c.items);
            EXPECT_EQ(c.damaged_line, 0) << c.bytes;
        } catch (const damaged_record& damage) {
            EXPECT_EQ(damage.line, c.damaged_line) << c.bytes;
        }
    }
}

TEST(item_reader, ARecordNotStartingALineIsDamaged) {
    item_reader r("a,b\r\n");
    EXPECT_EQ(r.read_item(), "a");
    EXPECT_THROW(r.expect_record(1), damaged_record);
    EXPECT_EQ(r.read_item(), "b");  // the check reads nothing
}
