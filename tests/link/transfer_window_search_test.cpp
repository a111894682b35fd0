// The ten search ranges read and sent through the read/send window, against
// the simulated scanner's menus and display.
#include "core/text_file.h"
#include "range_silence.h"
#include "transfer_fixture.h"

#include <QProgressBar>
#include <algorithm>
#include <array>

namespace {

using SearchTest = TransferTest;

// Builds the keys that open the menu for one search range and one item. The tenth range uses the
// digit '0'.
std::vector<std::string> key_path(char range_digit, char item) {
    return {"KEY09", "KEY09H", std::string("KEY02 ") + range_digit, std::string("KEY02 ") + item};
}

TEST_F(SearchTest, ReadsLimitsTagsModesAndStepsOffTheDisplay) {
    scanner.edit([](sim::scanner_state& s) {
        for (int i = 0; i < 10; ++i) {
            // Limits are stored as eight digits, so range 0's lower limit "01180000" should read
            // back as "0118.0000".
            s.ranges[i].lower = "0" + std::to_string(118 + i) + "0000";
            s.ranges[i].upper = "0" + std::to_string(136 + i) + "9750";
            // Modes cycle through 1 to 5 and steps run 1 to 10, so each range holds its own
            // values.
            s.ranges[i].mode = i % 5 + 1;
            s.ranges[i].step = i + 1;
            s.ranges[i].tag = "Range " + std::to_string(i);
        }
        s.ranges[9].tag = "Sixteen chars ok and more";  // the display shows 16
    });
    // The read overwrites this value with the scanner's limit, which is checked below as
    // "0127.0000".
    search_ranges[0][9] = "kept?";
    // This mirror-bank cell must come through a search-only read unchanged.
    mem_table[kColFreq][1][kSearchMirrorBank] = "0118.0000";
    auto w = open_window(transfer_window::transfer_mode::Read);
    // Only search ranges are ticked, so no channel or priority command is sent.
    tick(*w, false, true);
    click(*w, "command1");
    ASSERT_TRUE(closes(*w, 60000));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(search_ranges[0][i], "0" + std::to_string(118 + i) + ".0000") << i;
        EXPECT_EQ(search_ranges[1][i], "0" + std::to_string(136 + i) + ".9750") << i;
        EXPECT_EQ(search_ranges[2][i], std::to_string(i % 5 + 1)) << i;
        EXPECT_EQ(search_ranges[3][i], std::to_string(i + 1)) << i;
        // Range 9's tag is longer than the display shows, so it is checked on its own below.
        if (i < 9) {
            EXPECT_EQ(search_ranges[4][i], "Range " + std::to_string(i)) << i;
        }
    }
    EXPECT_EQ(search_ranges[3][9], "10");  // "[0:AUTO ...][*****"
    EXPECT_EQ(search_ranges[4][9], "Sixteen chars ok");
    EXPECT_EQ(mem_table[kColFreq][1][kSearchMirrorBank], "0118.0000");

    std::vector<std::string> expected;
    // The lower limits of ranges A to J are asked first, then the upper limits, before any menu is
    // opened.
    for (char c = 'A'; c <= 'J'; ++c) expected.push_back(std::string("LL ") + c);
    for (char c = 'A'; c <= 'J'; ++c) expected.push_back(std::string("LU ") + c);
    // Ranges are keyed 1 to 9 and then 0. Each takes items 4, 3 and 2, and after each item the
    // display is read and KEY09 leaves the menu.
    for (char range : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'})
        for (char item : {'4', '3', '2'}) {
            const auto keys = key_path(range, item);
            expected.insert(expected.end(), keys.begin(), keys.end());
            expected.insert(expected.end(), {"LCD", "KEY09"});
        }
    EXPECT_EQ(after_check(), expected);  // no priority channels without "Frequencies"
}

TEST_F(SearchTest, SendsLimitsTagsAndWalksTheMenusForModeAndStep) {
    // With linkbank set, the ticked scan bank goes out first, and index 1 becomes "SB B".
    setup_settings.linkbank = 1;
    scan_banks[1] = 1;
    for (int i = 0; i < 10; ++i) {
        search_ranges[0][i] = "0" + std::to_string(150 + i) + ".0000";
        // A short upper limit such as "160.5" is padded to eight digits, "01605000".
        search_ranges[1][i] = std::to_string(160 + i) + ".5";
        // A mode or step of "0" walks no menu, so only ranges 0 and 9 open menus below.
        search_ranges[2][i] = "0";
        search_ranges[3][i] = "0";
        search_ranges[4][i] = "Tag " + std::to_string(i);
    }
    search_ranges[2][0] = "4";
    search_ranges[3][0] = "10";
    search_ranges[3][9] = "2";
    search_ranges[0][3] = "";  // no lower limit: asked, not set, and no menus
    search_ranges[2][3] = "3";
    // The scanner refuses range J's tag. The send goes on and reports that one refusal at the end.
    scanner.answer_err("TA S J");
    auto w = open_window(transfer_window::transfer_mode::Send);
    tick(*w, false, true);
    click(*w, "Command20");
    ASSERT_TRUE(closes(*w, 30000));

    const auto state = scanner.state();
    EXPECT_EQ(state.scan_banks, "B");
    EXPECT_EQ(state.ranges[0].lower, "01500000");
    EXPECT_EQ(state.ranges[0].upper, "01605000");
    EXPECT_EQ(state.ranges[0].mode, 4);
    EXPECT_EQ(state.ranges[0].step, 10);
    EXPECT_EQ(state.ranges[9].step, 2);
    EXPECT_EQ(state.ranges[5].tag, "Tag 5");
    // Range 3's lower limit is left at "00000000" on the scanner.
    EXPECT_EQ(state.ranges[3].lower, "00000000");
    // Range 3's mode is left at the simulator's default.
    EXPECT_EQ(state.ranges[3].mode, sim::search_range().mode);

    std::vector<std::string> limits, expected_limits;
    for (char c = 'A'; c <= 'J'; ++c) {
        const int i = c - 'A';
        // Range 3 has no lower limit, so it is only asked ("LL D") and not set.
        expected_limits.push_back(i == 3 ? "LL D" : "LL0" + std::to_string(150 + i) + "0000 " + c);
    }
    for (char c = 'A'; c <= 'J'; ++c) expected_limits.push_back("LU0" + std::to_string(160 + c - 'A') + "5000 " + c);
    const auto sent = after_check();
    // This guards the fixed indexes up to sent[21] used below.
    ASSERT_GT(sent.size(), 22u);
    EXPECT_EQ(sent[0], "SB B");
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 1, sent.begin() + 21), expected_limits);
    // The ten tags take indexes 21 to 30, so the menu walks start at index 31.
    EXPECT_EQ(sent[21], "TA S A Tag 0");
    // Range 1 gets mode 4 and then step 10, which is keyed as '0'. Range 10 gets step 2.
    auto menus = key_path('1', '3');
    menus.insert(menus.end(), {"KEY02 4", "KEY09"});
    for (const auto& k : key_path('1', '2')) menus.push_back(k);
    menus.insert(menus.end(), {"KEY02 0", "KEY09"});
    for (const auto& k : key_path('0', '2')) menus.push_back(k);
    menus.insert(menus.end(), {"KEY02 2", "KEY09"});
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 31, sent.begin() + 31 + static_cast<long>(menus.size())), menus);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 20, sent.end()), expected_limits);  // the limits once more

    const std::string summary =
        "The scanner refused 1 command(s) of this send (ERR or NG). They are listed in txlog.txt.";
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{summary});
    const auto log = read_text_lines(file("txlog.txt")).value();
    // The log holds the refused command with its full text, followed by the same summary the user
    // saw.
    EXPECT_EQ(log, (std::vector<std::string>{"Error: ERR reply txd:TA S J Tag 9", summary}));
}

// The scanner falls silent for a while at one point of the read and then
// answers what queued up at once. Every value the read stores must be the
// scanner's own for that range and item; or the read says it failed, naming
// the ranges it did not read whole, which keep what they had.
class SearchSilenceTest : public TransferTest, public ::testing::WithParamInterface<silence_case> {};

TEST_P(SearchSilenceTest, NoValueComesFromAnotherRangeOrItem) {
    const silence_case& c = GetParam();
    const std::string kept = "kept";
    // Expected values per field, in the same layout as search_ranges (field, then range), built
    // from what the scanner is given.
    std::array<std::array<std::string, 10>, 5> scanners;
    scanner.edit([&](sim::scanner_state& s) {
        for (int i = 0; i < 10; ++i) {
            s.ranges[i] = {"0" + std::to_string(118 + i) + "0000", "0" + std::to_string(136 + i) + "9750", i % 5 + 1,
                           i + 1, "Range " + std::to_string(i)};
            scanners[0][i] = "0" + std::to_string(118 + i) + ".0000";
            scanners[1][i] = "0" + std::to_string(136 + i) + ".9750";
            scanners[2][i] = std::to_string(i % 5 + 1);
            scanners[3][i] = std::to_string(i + 1);
            scanners[4][i] = "Range " + std::to_string(i);
        }
    });
    // Every field starts as "kept", so any value the read did not store can be told apart from one
    // it did.
    for (auto& field : search_ranges) std::fill(std::begin(field), std::end(field), kept);
    fall_silent(scanner, c);
    auto w = open_window(transfer_window::transfer_mode::Read);
    tick(*w, false, true);
    // Starts the read, waits out the silence, and may press STOP (command3d1), depending on the
    // case.
    read_past_the_silence(scanner, c, child<QPushButton>(*w, "command1"), child<QPushButton>(*w, "command3d1"));
    const int whole = c.in_screens ? 2 : 10;  // ranges read whole when the read was stopped
    // When the silence falls among the limits, only the two limit fields are read for the ten
    // ranges; in the screens, all five fields are read for the first two ranges.
    const int fields = c.in_screens ? 5 : 2;

    std::string not_whole;
    for (int i = 0; i < 10; ++i) {
        bool all = true;
        for (int f = 0; f < 5; ++f) {
            const std::string& v = search_ranges[f][i];
            // A value is either untouched or the scanner's own for this range and field. A value
            // taken from a neighbouring range or item fails here.
            EXPECT_TRUE(v == kept || v == scanners[f][i]) << "range " << i << " field " << f << ": " << v;
            all = all && v == scanners[f][i];
        }
        // Collects the letters of ranges not read whole, for example "A, C", in the form the
        // failure message uses.
        if (!all) not_whole += (not_whole.empty() ? "" : ", ") + std::string(1, static_cast<char>('A' + i));
    }
    const auto messages = dialog_script::messages();
    if (messages.empty()) {
        // No message means the read succeeded, which only a silence shorter than 5 seconds allows.
        EXPECT_LT(c.ms, 5000) << "a silence that outlasts every try must fail the read";
        for (int i = 0; i < whole; ++i)
            for (int f = 0; f < fields; ++f) EXPECT_EQ(search_ranges[f][i], scanners[f][i]) << i << " " << f;
    } else {
        EXPECT_EQ(messages, std::vector<std::string>{"The scanner did not answer in time.\r\n\r\nSearch ranges not "
                                                     "read completely: " + not_whole + "."});
        // After a failed read, the options frame is enabled again.
        EXPECT_TRUE(child<QGroupBox>(*w, "Frame3D6")->isEnabled());
        if (c.in_screens) {
            // A read stopped inside the menus must finish with KEY09, so the scanner is left
            // outside the menu.
            EXPECT_EQ(scanner.commands().back(), "KEY09");  // out of the menu
        }
    }
}

// Each point is tried with silences of 1 s and 2 s, and the limit and screen points also with 20
// s. The test itself only checks that a 5 s or longer silence never ends without a message.
INSTANTIATE_TEST_SUITE_P(
    Points, SearchSilenceTest,
    ::testing::Values(silence_case{"AfterEachLimit1s", false, "", true, 1000},
                      silence_case{"AfterEachLimit2s", false, "", true, 2000},
                      silence_case{"AfterEachLimitTooLong", false, "", true, 20000},
                      silence_case{"AtAScreen1s", true, "LCD", false, 1000},
                      silence_case{"AtAScreen2s", true, "LCD", false, 2000},
                      silence_case{"AtAScreenTooLong", true, "LCD", false, 20000},
                      silence_case{"AfterAScreen1s", true, "LCD", true, 1000},
                      silence_case{"AfterAScreen2s", true, "LCD", true, 2000},
                      silence_case{"InAStepKeyPath1s", true, "KEY02 2", false, 1000},
                      silence_case{"InAStepKeyPath2s", true, "KEY02 2", false, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
