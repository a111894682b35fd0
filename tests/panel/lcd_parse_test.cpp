// The display parser over crafted screens, malformed ones included.
#include "lcd_screens.h"
#include "panel/lcd_parse.h"

#include <gtest/gtest.h>

namespace {

// Parses into a default-constructed screen, so each call starts from empty state. The
// malformed-reply test instead reuses one screen to see what a second reply leaves in place.
lcd_screen parsed(const std::string& reply) {
    lcd_screen s;
    parse_lcd_reply(reply, s);
    return s;
}

}  // namespace

TEST(LcdParse, ManualChannelGivesChannelFrequencyAndTheLockoutMark) {
    const lcd_screen s = parsed(lcd_reply("MAN       0205Lo", " 145.5250 NFM", "Fire North", "County"));
    EXPECT_EQ(s.channel_text, "0205");
    EXPECT_EQ(s.freq_text, " 145.5250");
    EXPECT_TRUE(s.lockout_lamp);
    EXPECT_EQ(s.lcd_text[0], "MAN       0205 L/O");
    EXPECT_EQ(s.lcd_text[2], "Fire North      ");
    // lcd_attr keeps the whole bracketed span of a line: 16 text characters, "][", then 16
    // attribute characters, 34 in all.
    EXPECT_EQ(s.lcd_attr[2], "Fire North      ][                ");
    EXPECT_FALSE(s.trunk_display);
    EXPECT_FALSE(scanning_display(s));

    const lcd_screen plain = parsed(lcd_reply("MAN       0205", " 145.5250 NFM", "", ""));
    EXPECT_FALSE(plain.lockout_lamp);
    EXPECT_EQ(plain.lcd_text[0], "MAN       0205  ");
}

TEST(LcdParse, InverseOnlyWhenEveryAttributeIsAStar) {
    const std::string stars(16, '*');
    const std::string reply = lcd_line(1, "RANGE A STEP") + lcd_line(2, "5KHz", stars) +
                              lcd_line(3, "7.5KHz", std::string(15, '*')) + lcd_line(4, "") + "\r";
    const lcd_screen s = parsed(reply);
    EXPECT_FALSE(s.line_inverse[0]);
    EXPECT_TRUE(s.line_inverse[1]);
    EXPECT_FALSE(s.line_inverse[2]);
    EXPECT_EQ(lcd_attribute(s, 1, 0), '*');
    EXPECT_EQ(lcd_attribute(s, 2, 15), ' ');
    EXPECT_EQ(lcd_attribute(s, 7, 0), ' ');
    EXPECT_EQ(lcd_attribute(s, 0, 99), ' ');
}

TEST(LcdParse, BankFromTheBlinkingDigitOrTheNumberAfterIt) {
    struct test_case {
        const char* line3;
        const char* attr3;
        int16_t before;
        // panel_bank is the value before parsing. Its expected value after parsing is the next
        // field.
        int16_t bank;
    } cases[] = {
        {"Bank  1234567890", "        #       ", 0, 3},   // "#" under character 9
        {"Bank  1234567890", "      #       # ", 0, 9},   // the last blinking digit wins
        {"Range 7", "", 0, 7},
        {"Range 10", "", 0, 10},
        {"Bank  55", "", 4, 4},                         // no bank 55: unchanged
        {"Bank  1234567890", "#               ", 6, 6},  // "#" but under no digit
        {"Fire North", "", 5, 5},                       // neither "Bank" nor "Range"
    };
    for (const test_case& c : cases) {
        lcd_screen s;
        s.panel_bank = c.before;
        parse_lcd_reply(lcd_reply("SCAN", "    SCANNING", c.line3, "", c.attr3), s);
        EXPECT_EQ(s.panel_bank, c.bank) << c.line3 << " / " << c.attr3;
    }
}

TEST(LcdParse, ScanningSearchingAndTheFastCycle) {
    struct test_case {
        const char* l1;
        const char* l2;
        const char* l3;
        bool fast;
        const char* line2_after;
    } cases[] = {
        {"SCAN", "    SCANNING", "Bank  1234567890", true, "SCANNING"},
        {"", "     S", "", true, "SCANNING"},
        {"", " CAN   x", "", true, "SCANNING"},
        {"SRCH", " 118.0000", "Range 1", false, " 118.0000       "},
        {"", " 118.0000", "Range 1", true, " 118.0000       "},
        {"", "", "SERVICE SEARCH", true, "                "},
        {"SRVC", "", "SERVICE SEARCH", false, "                "},
        {"ID SRCH", "", "", true, "                "},
        {"MAN       0001", " 145.5250 FM", "", false, " 145.5250 FM    "},
    };
    for (const test_case& c : cases) {
        const lcd_screen s = parsed(lcd_reply(c.l1, c.l2, c.l3, ""));
        EXPECT_EQ(scanning_display(s), c.fast) << c.l1 << "|" << c.l2 << "|" << c.l3;
        EXPECT_EQ(s.lcd_text[1], c.line2_after);
    }
}

TEST(LcdParse, TrunkDisplayAndTrunkIds) {
    struct test_case {
        const char* l1;
        bool trunk;
        const char* id;
        bool shown;
        const char* slot;
        const char* system;
    } cases[] = {
        {"M ID:  4321", true, "  4321", true, "", ""},
        {"M ID:------", true, "------", false, "", ""},
        {"L ID:--------", true, "--------", false, "", ""},
        {"L ID:1020345", true, "1020345 ", true, "", ""},
        {" M1-  12345", true, "12345 ", true, "1- ", ""},
        {"PE2-  ---", true, "---   ", false, "2- ", ""},
        {"SCAN M1-", false, "", false, "", ""},
        {"     M ID:", false, "", false, "", ""},
        {"MAN      M0205", false, "", false, "", "Motorola"},
        {"MAN      E0205", false, "", false, "", "Edacs"},
        {"MAN      L0205", false, "", false, "", "LTR"},
    };
    for (const test_case& c : cases) {
        const lcd_screen s = parsed(lcd_reply(c.l1, "", "", ""));
        EXPECT_EQ(s.trunk_display, c.trunk) << c.l1;
        EXPECT_EQ(s.trunk_id_text, c.id) << c.l1;
        EXPECT_EQ(s.id_shown, c.shown) << c.l1;
        EXPECT_EQ(s.id_slot_text, c.slot) << c.l1;
        EXPECT_EQ(s.trunk_system, c.system) << c.l1;
    }
}

TEST(LcdParse, SubtoneAndDcsDetection) {
    struct test_case {
        const char* l3;
        const char* a3;
        // Worked from the cases: CTCSS with attributes gives 1, DCS with attributes gives 2, and
        // CTCSS with SEARCH gives 3. DCS without attributes gives 0 but still fills tone_text.
        int16_t state;
        // These are up to five characters from index 8 with trailing padding dropped. " CTCSS
        // SEARCH" has 'S' at index 8, hence "SEARC".
        const char* tone;
    } cases[] = {
        {"CTCSS   114.8", "##### #####", 1, "114.8"},
        {"CTCSS   67.0", "##### ####", 1, "67.0"},
        {" CTCSS  SEARCH", "", 3, "SEARC"},
        {"DCS     023", "###   ###", 2, "023"},
        {"DCS     023", "", 0, "023"},
        {"Fire North", "", 0, ""},
    };
    for (const test_case& c : cases) {
        const lcd_screen s = parsed(lcd_reply("MAN       0001", " 145.5250 FM", c.l3, "", c.a3));
        EXPECT_EQ(s.tone_state, c.state) << c.l3;
        EXPECT_EQ(s.tone_text, c.tone) << c.l3;
    }
}

TEST(LcdParse, MenuHelpAndMute) {
    const lcd_screen menu = parsed(lcd_reply("SYSTEM OPTION", "1:DIMMER", "2:SCREEN MASK", "MUTE ON"));
    EXPECT_TRUE(menu.menu_help);
    EXPECT_TRUE(menu.mute_lamp);
    const lcd_screen other = parsed(lcd_reply("SYSTEM OPTIONS", "", "", "MUTE OFF"));
    EXPECT_FALSE(other.menu_help);
    EXPECT_FALSE(other.mute_lamp);
}

TEST(LcdParse, MalformedRepliesKeepWhatTheyCannotReplaceAndNeverReadPastTheEnd) {
    lcd_screen s;
    // A full reply first, so there is something for the broken one to keep or replace.
    parse_lcd_reply(lcd_reply("MAN       0205", " 145.5250 FM", "Fire", "County"), s);
    // Line 2 missing, line 3 cut short, rubbish before the first line.
    parse_lcd_reply("OK\r" + lcd_line(1, "MAN       0300") + "LCD3 [Po" + "LCD4 [\r", s);
    EXPECT_EQ(s.lcd_text[0], "MAN       0300  ");
    EXPECT_EQ(s.lcd_text[1], " 145.5250 FM    ");
    EXPECT_EQ(s.lcd_text[2], "PoLCD4 [\r");
    EXPECT_EQ(s.channel_text, "0300");
    EXPECT_EQ(s.freq_text, " 145.5250");

    for (const char* junk : {"", "\r", "LCD1", "LCD1 [", "LCD4 [][]\r", "LCD1 [\xff\xfe][####", "LCD3 [Bank  12][##########"}) {
        lcd_screen t;
        parse_lcd_reply(junk, t);
        EXPECT_LE(t.lcd_text[0].size(), 18u);
        EXPECT_GE(t.panel_bank, 0);
        EXPECT_LE(t.panel_bank, 10);
        for (int line = 0; line < 4; ++line)
            for (int pos = 0; pos < 18; ++pos) (void)lcd_attribute(t, line, pos);
    }
}
