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
