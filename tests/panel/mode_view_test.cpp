// The scanner's mode on the panel: lamps, captions, status line, mode class.
#include "panel/mode_view.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The lit keys among SCAN, AIR/STEP, SEARCH, HOLD, MENU, TRUNK and MANUAL.
std::vector<int> lit(const std::string& mode) {
    // Keys come out in the order of kModeLampKeys, so the expected vectors are written in that
    // order.
    std::vector<int> keys;
    for (const int k : kModeLampKeys)
        if (function_lamp(k, mode)) keys.push_back(k);
    return keys;
}

// Fields are filled in declaration order: mode code, tone state, trunk system, channel, trunk
// bank. The defaults mean no tone, no system, no channel and bank 0.
mode_status status(const char* mode, int16_t tone = 0, const char* system = "", const char* channel = "",
                   int16_t trunk_bank = 0) {
    return {mode, tone, system, channel, trunk_bank};
}

}  // namespace

TEST(ModeView, LampsAndCaptionsFollowTheMode) {
    EXPECT_EQ(lit("00"), (std::vector<int>{0}));
    EXPECT_EQ(lit("01"), (std::vector<int>{11}));
    EXPECT_EQ(lit("03"), (std::vector<int>{2, 3}));
    EXPECT_EQ(lit("05"), (std::vector<int>{1, 3}));
    // VFO mode "09" lights none of the mode keys.
    EXPECT_EQ(lit("09"), (std::vector<int>{}));
    EXPECT_EQ(lit("10"), (std::vector<int>{2, 5}));
    EXPECT_EQ(lit("13"), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(lit("21"), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(lit("Menu"), (std::vector<int>{4}));

    const auto captions = [](const std::string& mode) {
        std::vector<std::string> c;
        // Keys 0, 2, 3, 4 and 11, then the point key's caption last.
        for (const int k : {0, 2, 3, 4, 11}) c.push_back(function_caption(k, mode));
        c.push_back(point_key_caption(mode));
        return c;
    };
    EXPECT_EQ(captions("09"), (std::vector<std::string>{"SCAN", "SEARCH", "HOLD", "MENU", "MANUAL", "."}));
    // Trunk modes prefix "ID " to the scan, search and hold captions.
    EXPECT_EQ(captions("13"), (std::vector<std::string>{"ID SCAN", "ID SEARCH", "ID HOLD", "MENU", "MANUAL", "."}));
    EXPECT_EQ(captions("16"), (std::vector<std::string>{"ID SCAN", "ID SEARCH", "ID HOLD", "MENU", "MANUAL", "bank/list"}));
    EXPECT_EQ(captions("Menu"), (std::vector<std::string>{"SCAN", "SEARCH", "HOLD", "BACK", "EXIT MENU", "."}));
}

TEST(ModeView, StatusLineByModeToneTrunkSystemAndBank) {
    struct test_case {
        mode_status status;
        const char* text;  // nullptr: the line keeps what it shows
    };
    // The bank in manual mode comes from the channel: "0205" gives (205 − 1) / 100 + 1 = 3 and
    // "1000" gives 10. A trunk system name replaces the tone phrase. Trunk modes append "Bank:"
    // with two spaces only when trunk_bank is nonzero. Tone 2 in scan mode, tone 3 in limit search
    // and the unknown mode "22" give nullopt.
    const test_case cases[] = {
        {status("Menu"), "Menu mode"},
        {status("00", 0), "Scan Mode"},
        {status("00", 1), "Scan Mode - subtone detected"},
        {status("00", 2), nullptr},
        {status("00", 3), "Scan Mode - searching subtone"},
        {status("01", 0, "", "0205"), "Manual Mode - Bank: 3"},
        {status("01", 1, "", "1000"), "Manual Mode - subtone detected - Bank: 10"},
        {status("01", 2, "", "0001"), "Manual Mode - DCS tone detected - Bank: 1"},
        {status("01", 3, "", "0100"), "Manual Mode - searching subtone - Bank: 1"},
        {status("01", 1, "Motorola", "0101"), "Manual Mode - Motorola Trunk Channel - Bank: 2"},
        {status("01", 0, "Edacs", "0901"), "Manual Mode - Edacs Trunk Channel - Bank: 10"},
        {status("01", 0, "LTR", "0450"), "Manual Mode - LTR Trunk Channel - Bank: 5"},
        {status("02", 0), "Limit Search"},
        {status("02", 1), "Limit Search - subtone detected"},
        {status("02", 3), nullptr},
        {status("03", 0), "Limit Search Hold"},
        {status("03", 1), "Limit Search Hold - subtone detected"},
        {status("04", 2), "Service Search"},
        {status("05"), "Service Search Hold"},
        {status("07"), "--"},
        {status("09"), "VFO"},
        {status("10"), "Trunk - Motorola ID Search"},
        {status("12", 0, "", "", 4), "Trunk - Motorola ID Scan - Bank:  4"},
        {status("12", 0, "", "", 0), "Trunk - Motorola ID Scan"},
        {status("15", 0, "", "", 10), "Trunk - EDACS ID Search Hold - Bank:  10"},
        {status("17"), "Trunk - EDACS ID Scan Hold"},
        {status("18"), "Trunk - LTR ID Search"},
        {status("21", 0, "", "", 1), "Trunk - LTR ID Scan Hold - Bank:  1"},
        {status("22"), nullptr},
    };
    for (const test_case& c : cases) {
        // A nullptr in the table means the status line must be left unchanged, which shows up as
        // nullopt.
        const std::optional<std::string> text = mode_status_text(c.status);
        if (c.text)
            EXPECT_EQ(text, std::optional<std::string>(c.text)) << c.status.mode_code;
        else
            EXPECT_EQ(text, std::nullopt) << c.status.mode_code << " " << c.status.tone_state;
    }
}

TEST(ModeView, ModeClassAndAMenuKeepsIt) {
    // The second argument is the previous class; only "Menu" returns it unchanged.
    EXPECT_EQ(mode_class_of("00", 2), 1);
    EXPECT_EQ(mode_class_of("01", 2), 0);
    for (const char* m : {"02", "03", "04", "05"}) EXPECT_EQ(mode_class_of(m, 0), 3) << m;
    for (const char* m : {"06", "09", "12", "21"}) EXPECT_EQ(mode_class_of(m, 0), 2) << m;
    EXPECT_EQ(mode_class_of("Menu", 3), 3);
    EXPECT_EQ(mode_class_of("Menu", 0), 0);
}
