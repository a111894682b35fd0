// Cleaning of the service's answers and the routines that take them apart.
#include "import/web/rr_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(RrText, CleaningKeepsPlainAsciiWithoutCommasAndEntities) {
    const std::string body = "<r>\r\n<state name=\"Montr\xC3\xA9" "al &amp; Co, &quot;big&quot;\"\n/>\n<x>\x01\ttab\x7F\0</x>"s;
    EXPECT_EQ(clean_response(body), "<r>\r\n<state name=\"Montral & Co; 'big'\"/>\r\n<x>tab\x7F</x>");
    // Bandplan elements on one line are put on lines of their own.
    EXPECT_EQ(clean_response("<a/><bandplan x=\"1\"/>"), "<a/>\r\n<bandplan x=\"1\"/>");
    // An "&amp;" that the cleaning leaves becomes ";" in the response text.
    EXPECT_EQ(keep_response(clean_response("a&amp;amp;b")), "a;b");
}

TEST(RrText, PieceTakesPieces0To300) {
    EXPECT_EQ(rr_piece("a>b>c", 0), "a");
    EXPECT_EQ(rr_piece("a>b>c", 2), "c");
    EXPECT_EQ(rr_piece("a>b>c", 3), "");
    EXPECT_EQ(rr_piece("a>b>c", -1), "");
    std::string long_text;
    for (int i = 0; i <= 304; ++i) long_text += "p" + std::to_string(i) + ">";
    EXPECT_EQ(rr_pieces(long_text).size(), 301u);
    EXPECT_EQ(rr_piece(long_text, 300), "p300");
    EXPECT_EQ(rr_piece(long_text, 301), "");
}

TEST(RrText, AttributeCases) {
    struct test_case {
        const char* line;
        const char* key;
        const char* value;
    };
    const test_case cases[] = {
        {"", "name", ""},
        {"<state stid=\"5\" name=\"Alabama\"/", "name", "Alabama"},
        {"<x a=\"1\" b=\"2\"/", "b=", "2"},
        // A key without "=" also matches inside a longer word; the first one counts.
        {"<agency aid=\"12\" fullname=\"Long\" name=\"Short\"/", "name", "Long"},
        {"<x id=\"1\"/", "Name", ""},                              // exact case
        {"<x name=\"Open/", "name=", "Open"},                      // no closing quote
        {"<x name=\"/", "name", ""},                               // the opening quote is all there is
        {"<x name=Bare/", "name=", "<x name=Bare"},                // no quote at all
        {"<x a=\"1\" name=Bare/", "name", "<x a=\"1\" name=Bare"},  // no quote from the key on
    };
    for (const test_case& c : cases) EXPECT_EQ(rr_attribute(c.line, c.key), c.value) << c.line << " " << c.key;
}

TEST(RrText, IdsAreTheWholeRunOfDigitsOrNothing) {
    EXPECT_EQ(rr_id("<county ctid=\"12345\" name=\"X\"/", "ctid="), "12345");
    EXPECT_EQ(rr_id("<state stid=\"7\"/", "stid="), "7");
    EXPECT_EQ(rr_id("<agency aid=\"12a\"/", "aid="), "");
    EXPECT_EQ(rr_id("<subcat scid=\"1&x=2\"/", "scid="), "");
    EXPECT_EQ(rr_id("<state stid=\"\"/", "stid="), "");
    EXPECT_EQ(rr_id("<state name=\"X\"/", "stid="), "");
}

TEST(RrText, ToneLosesItsMarks) {
    EXPECT_EQ(strip_tone("67.0 PL"), "67.0 ");
    EXPECT_EQ(strip_tone("023 DPL"), "023 D");
    EXPECT_EQ(strip_tone("CSQ"), "");
    EXPECT_EQ(strip_tone("NA"), "");
}

}  // namespace
