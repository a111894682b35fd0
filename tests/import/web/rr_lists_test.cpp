// The lists read from the service's answers.
#include "import/web/rr_lists.h"
#include "import/web/rr_text.h"

#include <gtest/gtest.h>

namespace {

// Only state elements become entries and the note element is skipped. Each entry's text joins code
// and name, and its piece keeps the raw element so rr_id can pull out the id. A list of 250 states
// yields only the first 200.
TEST(RrLists, StatesFromPieces1To200) {
    const auto states = parse_states(clean_response(
        "<state_result>\n<state stid=\"5\" state_code=\"AR\" name=\"Arkansas\"/>\n<note x=\"1\"/>\n"
        "<state stid=\"6\" state_code=\"CA\" name=\"California\"/>\n</state_result>\n"));
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].text, "AR / Arkansas");
    EXPECT_EQ(states[1].text, "CA / California");
    EXPECT_EQ(rr_id(states[1].piece, "stid="), "6");

    std::string many = "<state_result>";
    // All 250 elements sit on one line, so splitting into pieces does not depend on line breaks.
    for (int i = 1; i <= 250; ++i) many += "<state stid=\"" + std::to_string(i) + "\" state_code=\"S\" name=\"N\"/>";
    const auto first = parse_states(many);
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(rr_id(first.back().piece, "stid="), "200");
}

// Sorting ignores case: "Alpha" comes before "beta" although uppercase letters sort first
// byte-wise. Each entry keeps its own aid, so the first one's is 2.
TEST(RrLists, AgenciesSortLikeASortedList) {
    const auto agencies = parse_agencies(
        "<state_agency_result>\n<agency aid=\"3\" name=\"gamma\"/>\n<agency aid=\"1\" name=\"beta\"/>\n"
        "<agency aid=\"2\" name=\"Alpha\"/>\n</state_agency_result>\n");
    ASSERT_EQ(agencies.size(), 3u);
    EXPECT_EQ(agencies[0].text, "Alpha");
    EXPECT_EQ(agencies[1].text, "beta");
    EXPECT_EQ(agencies[2].text, "gamma");
    EXPECT_EQ(rr_id(agencies[0].piece, "aid="), "2");
}

// Each sub-category carries the name of the nearest category before it, so Tactical belongs to
// Fire and Sheriff to Law; agencies are listed separately.
TEST(RrLists, CountyContentsCarryTheirCategory) {
    const auto c = parse_county_contents(
        "<county_trs_result>\n<cat cid=\"1\" name=\"Fire\"/>\n<subcat scid=\"11\" name=\"Dispatch\"/>\n"
        "<subcat scid=\"12\" name=\"Tactical\"/>\n<cat cid=\"2\" name=\"Law\"/>\n<subcat scid=\"21\" name=\"Sheriff\"/>\n"
        "<agency aid=\"300\" name=\"Little Rock\"/>\n</county_trs_result>\n");
    ASSERT_EQ(c.subcats.size(), 3u);
    EXPECT_EQ(c.subcats[1].name, "Tactical");
    EXPECT_EQ(c.subcats[1].category, "Fire");
    EXPECT_EQ(c.subcats[2].category, "Law");
    ASSERT_EQ(c.agencies.size(), 1u);
    EXPECT_EQ(c.agencies[0].text, "Little Rock");

    // Agency categories are paired the same way, even without a closing result tag.
    const auto a = parse_agency_categories(
        "<agency_conv_cat_result>\n<cat cid=\"4\" name=\"Ops\"/>\n<subcat scid=\"41\" name=\"Main\"/>\n");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].name, "Main");
    EXPECT_EQ(a[0].category, "Ops");
}

// Every freq element is counted, but only those with a frequency above 0 are listed. The tone
// loses its marker, so "CSQ" becomes empty. The key joins the raw element with its 1-based
// position, so the fourth element's key ends in "-punter=4".
TEST(RrLists, FrequencyLinesAreCountedAndThoseAbove0Listed) {
    const auto f = parse_frequencies(clean_response(
        "<scid_result>\n"
        "<freq freq_out=\"154.1900\" desc=\"Fire Dispatch\" tone=\"67.0 PL\" fcc=\"KAB123\"/>\n"
        "<freq freq_out=\"0\" desc=\"Nothing\"/>\n"
        "<freq desc=\"No frequency\"/>\n"
        "<freq freq_out=\"460.5000\" desc=\"Tac\" tone=\"CSQ\"/>\n"
        "</scid_result>\n"));
    EXPECT_EQ(f.counted, 4);
    ASSERT_EQ(f.listed.size(), 2u);
    EXPECT_EQ(f.listed[0].freq, "154.1900");
    EXPECT_EQ(f.listed[0].desc, "Fire Dispatch");
    EXPECT_EQ(f.listed[0].tone, "67.0 ");
    EXPECT_EQ(f.listed[0].callsign, "KAB123");
    EXPECT_EQ(f.listed[0].key,
              "<freq freq_out=\"154.1900\" desc=\"Fire Dispatch\" tone=\"67.0 PL\" fcc=\"KAB123\"/>-punter=1");
    EXPECT_EQ(f.listed[1].tone, "");
    EXPECT_EQ(f.listed[1].key.substr(f.listed[1].key.size() - 9), "-punter=4");
}

// A frequency must be plain digits with at most one dot followed by digits, from 25 to 1300.9999.
// Leading spaces, signs, units, exponents and trailing dots are refused.
TEST(RrLists, OnlyPlainNumbersInTheScannersRangeAreFrequencies) {
    const std::pair<const char*, bool> cases[] = {
        {"154.4300", true}, {"460", true},        {"25", true},         {"1300.9999", true}, {"0154.43", true},
        {"154;4300.", false}, {"154.", false},    {".5", false},        {"24.9999", false},  {"1301", false},
        {"-154.1", false},  {" 154.1", false},    {"154.1 MHz", false}, {"1.54e2", false},   {"", false},
    };
    for (const auto& [text, taken] : cases) EXPECT_EQ(scanner_freq(text), taken) << text;
}

}  // namespace
