// The simulated scanner's command set, without the pseudo-terminal.
#include "scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using command_reply = std::pair<std::string, std::string>;

// Runs the commands in order on one scanner and checks every reply.
void expect_dialogue(sim::scanner_state& s, const std::vector<command_reply>& dialogue) {
    // EXPECT rather than ASSERT lets every pair run, so one wrong reply does not hide later ones;
    // each failure names its command, and the state carries from one command to the next.
    for (const auto& [command, reply] : dialogue) EXPECT_EQ(sim::answer(s, command), reply) << "command " << command;
}

// The text of display line n (1..4) and whether it is shown inverse.
std::string lcd_line(const std::string& lcd, int n) {
    const size_t p = lcd.find("LCD" + std::to_string(n) + " [");
    return p == std::string::npos ? "<none>" : lcd.substr(p + 6, 16);
}

bool lcd_line_selected(const std::string& lcd, int n) {
    const size_t p = lcd.find("LCD" + std::to_string(n) + " [");
    // Offset 24 skips the 6-character label, the 16 text characters and the two-character ][
    // before the attribute field; a line counts as selected only when all 16 attribute characters
    // are *.
    return p != std::string::npos && lcd.substr(p + 24, 16) == std::string(16, '*');
}

TEST(SimScanner, IdentifiesItselfAndRefusesWhatItDoesNotKnow) {
    sim::scanner_state s;
    // Malformed forms are refused: MA with two digits or above 1000, KEY17, KEY02 without its
    // digit, PM with a seven-digit frequency and bank K; TA B A answers with its empty tag after a
    // space.
    expect_dialogue(s, {{"SI", "SI UBC785XLT"},
                        {"VR", "VR 1.00"},
                        {"IDF", "OK"},
                        {"CDF", "OK"},
                        {"QUF", "OK"},
                        {"", "ERR"},
                        {"XYZ", "ERR"},
                        {"MA1001", "ERR"},
                        {"MA12", "ERR"},
                        {"KEY17", "ERR"},
                        {"KEY02 ", "ERR"},
                        {"PM005 0145525", "ERR"},
                        {"TA B K", "ERR"},
                        {"TA B A", "TA B A "}});
}

TEST(SimScanner, ProgramsAChannelAndRecallsEveryField) {
    sim::scanner_state s;
    // The T after the channel number and LON, ATN, ARN and BAN each set a flag, which MA reports
    // as TN LN AN RN against TF LF AF RF for the untouched channel 1; CS143, ST 13K and RM XFM are
    // refused.
    expect_dialogue(s, {{"PM205T01455250", "OK"},
                        {"ST 12.5K", "OK"},
                        {"LON", "OK"},
                        {"ATN", "OK"},
                        {"ARN", "OK"},
                        {"DLN -10", "OK"},
                        {"BAN C 205", "OK"},
                        {"TA C 205 Fire North", "OK"},
                        {"RM NFM", "OK"},
                        {"CS012L", "OK"},
                        {"MA001", "C001 F00000000 TF LF AF RF"},
                        {"MA205", "C205 F01455250 TN LN AN RN"},
                        {"RM", "RM NFM"},
                        {"DL", "DLN -10"},
                        {"BA C 205", "BAN C 205"},
                        {"ST", "ST 12.5K"},
                        {"TA C 205", "TA C 205 Fire North"},
                        {"CS", "CS012L"},
                        {"DLF", "OK"},
                        {"DL", "DLF"},
                        {"CS000", "OK"},
                        {"CS", "CS000"},
                        {"CS143", "ERR"},
                        {"ST 13K", "ERR"},
                        {"RM XFM", "ERR"}});
    const sim::memory_channel& c = s.channels[205];
    EXPECT_EQ(c.freq, "01455250");
    EXPECT_EQ(c.tag, "Fire North");
    EXPECT_TRUE(c.trunk && c.lockout && c.atten && c.record && c.beep);
}

TEST(SimScanner, Channel1000IsWrittenAs000OrWithFourDigits) {
    sim::scanner_state s;
    s.channels[1000].freq = "04605000";
    // Channel 1000 is stored at index 1000 but spoken as 000, and requests may name it either way;
    // PC accepts J1000 too, while PC A101 is refused.
    expect_dialogue(s, {{"MA000", "C000 F04605000 TF LF AF RF"},
                        {"MA1000", "C000 F04605000 TF LF AF RF"},
                        {"TA C 000 Last", "OK"},
                        {"TA C 000", "TA C 000 Last"},
                        {"BAN C 1000", "OK"},
                        {"BA C 000", "BAN C 000"},
                        {"PC J000", "OK"},
                        {"PC J", "PC J000"},
                        {"PC J1000", "OK"},
                        {"PC J901", "OK"},
                        {"PC J", "PC J901"},
                        {"PC A101", "ERR"}});
}

TEST(SimScanner, BankTagsListsLimitsAndFipsCodes) {
    sim::scanner_state s;
    // Bank tags are cut to 16 characters, so the 20-digit tag reads back as its first 16; CB with
    // an empty list clears the chosen banks, and FP 10 -- restores the six dashes of an unset
    // code.
    expect_dialogue(s, {{"TA B C Police, City", "OK"},
                        {"TA B C", "TA B C Police, City"},
                        {"TA B D 12345678901234567890", "OK"},
                        {"TA B D", "TA B D 1234567890123456"},
                        {"TA S J AIR", "OK"},
                        {"TA S J", "TA S J AIR"},
                        {"SB ACD", "OK"},
                        {"SB", "SB ACD"},
                        {"CB ", "OK"},
                        {"CB", "CB "},
                        {"SB AZ", "ERR"},
                        {"IS", "IS ABCDEFGHIJ"},
                        {"LL01180000 J", "OK"},
                        {"LU01370000 J", "OK"},
                        {"LL J", "LL01180000 J"},
                        {"LU J", "LU01370000 J"},
                        {"LL A", "LL00000000 A"},
                        {"LL0118 J", "ERR"},
                        {"FP 01", "FIPS 01 ------"},
                        {"FP 10 012345", "OK"},
                        {"FP 10", "FIPS 10 012345"},
                        {"FP 10 --", "OK"},
                        {"FP 10", "FIPS 10 ------"},
                        {"FP 16", "ERR"}});
}

TEST(SimScanner, ResetClearsTheWholeMemory) {
    sim::scanner_state s;
    // AC clears channels to 00000000 and tags to empty.
    expect_dialogue(s, {{"PM001 01455250", "OK"}, {"TA B A Fire", "OK"}, {"AC", "OK"}});
    EXPECT_EQ(s.channels[1].freq, "00000000");
    EXPECT_EQ(s.bank_tags[0], "");
}

// As the device answers: the squelch by its sign alone, "NG" for a mode or a
// trunk bank it has not got.
TEST(SimScanner, StatusQueriesOfThePanel) {
    sim::scanner_state s;
    s.channels[1].freq = "01455250";
    s.squelch_open = true;
    s.signal = 128;
    // SQ answers + or - alone; KEY01 gives MD00, KEY13 gives MD12 with TB naming bank A, KEY11
    // makes MD and TB answer NG, and KEY00 on the busy channel moves on, so SQ ends at -.
    expect_dialogue(s, {{"SQ", "+"}, {"SG", "S128 F01455250"}, {"MD", "MD01"}, {"TB", "NG"}, {"AT", "ATF"},
                        {"ST", "ST 5K"}, {"RM", "RM FM"}, {"SB", "SB ABCDEFGHIJ"}, {"KEY01", "OK"},
                        {"MD", "MD00"}, {"KEY13", "OK"}, {"MD", "MD12"}, {"TB", "TB A"}, {"KEY11", "OK"},
                        {"MD", "NG"}, {"TB", "NG"}, {"KEY07", "OK"}, {"MD", "MD01"}, {"KEY00", "OK"},
                        {"SQ", "-"}});
}

TEST(SimScanner, ManualDisplayShowsChannelFrequencyTagAndLockout) {
    sim::scanner_state s;
    s.channels[205] = {.freq = "01455250", .tag = "Fire North", .lockout = true};
    sim::answer(s, "MA205");
    const std::string lcd = sim::answer(s, "LCD");
    // Four 41-character lines (LCDn [, 16 text characters, ][, 16 attributes and ]) make 164, and
    // three CRs bring the total to 167.
    EXPECT_EQ(lcd.size(), 4u * 41u + 3u);  // a CR between the lines
    EXPECT_EQ(lcd.substr(40, 7), "]\rLCD2 ");
    EXPECT_EQ(lcd_line(lcd, 1), "MAN       0205Lo");
    EXPECT_EQ(lcd_line(lcd, 2), " 145.5250 FM    ");
    EXPECT_EQ(lcd_line(lcd, 3), "Fire North      ");
}

std::string lcd_attributes(const std::string& lcd, int n) {
    const size_t p = lcd.find("LCD" + std::to_string(n) + " [");
    return p == std::string::npos ? "<none>" : lcd.substr(p + 24, 16);
}

TEST(SimScanner, ScanStopsOnABusyChannelWithItsSubtoneAndBankTag) {
    sim::scanner_state s;
    s.channels[205] = {.freq = "01455250", .tag = "Fire North", .mode = "NFM"};
    s.bank_tags[2] = "Fire Dept";
    s.channel = 205;
    s.mode = 0;
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 2), "    SCANNING    ");
    s.squelch_open = true;
    std::string lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 1), "SCAN      0205  ");
    EXPECT_EQ(lcd_line(lcd, 2), " 145.5250 NFM   ");
    EXPECT_EQ(lcd_line(lcd, 3), "Fire North      ");
    EXPECT_EQ(lcd_line(lcd, 4), "Fire Dept       ");

    s.ctcss = "67.0";
    lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 3), "CTCSS   67.0    ");
    EXPECT_EQ(lcd_attributes(lcd, 3), "##### ####      ");
    s.ctcss.clear();
    s.dcs = "023";
    lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 3), "DCS     023     ");
    EXPECT_EQ(lcd_attributes(lcd, 3), "###   ###       ");

    sim::answer(s, "KEY00");  // RESUME: scanning again, the subtone gone with the signal
    lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 2), "    SCANNING    ");
}

TEST(SimScanner, TrunkingShowsTheTalkGroupOnAirAndSearchTheFrequencyFound) {
    sim::scanner_state s;
    s.mode = 10;  // Motorola ID search
    s.trunk_bank = 'C';
    s.talk_group = "4567";
    s.talk_freq = "08510125";
    s.talk_list = 10;
    std::string lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 1), "M ID:  4567     ");
    EXPECT_EQ(lcd_line(lcd, 2), " 851.0125 FM    ");
    EXPECT_EQ(lcd_line(lcd, 3), "Bank C          ");
    s.mode = 20;  // LTR ID scan: bank and list first
    s.talk_mode = "P25";
    lcd = sim::answer(s, "LCD");
    EXPECT_EQ(lcd_line(lcd, 1), " L3-0     4567  ");  // LTR IDs take eight places
    EXPECT_EQ(lcd_line(lcd, 2), " 851.0125 P25   ");
    sim::answer(s, "KEY00");
    // After RESUME the talk group is gone and dashes stand in its place.
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 1), "L ID:------     ");

    s.mode = 2;
    s.ranges[0].lower = "01440000";
    s.found = "01465200";
    s.squelch_open = true;
    // Search mode 2 shows the found frequency while squelch is open; RESUME drops it, and the line
    // falls back to the range's lower edge.
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 2), " 146.5200       ");
    sim::answer(s, "KEY00");
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 2), " 144.0000       ");
}

// The key walk of a search range's menu, read off the display as the link does.
std::string range_screen(sim::scanner_state& s, int range, int item) {
    // KEY09 then KEY09H opens the menu; the first digit picks the range as (range + 1) % 10, so
    // range 9 is picked with 0, and the second digit picks the item; each key must answer OK.
    for (const std::string& key :
         {std::string("KEY09"), std::string("KEY09H"), "KEY02 " + std::to_string((range + 1) % 10),
          "KEY02 " + std::to_string(item)})
        EXPECT_EQ(sim::answer(s, key), "OK");
    return sim::answer(s, "LCD");
}

TEST(SimScanner, SearchRangeMenuShowsAndSetsModeStepAndTag) {
    sim::scanner_state s;
    s.ranges[9] = {.mode = 3, .step = 10, .tag = "AIR"};
    EXPECT_NE(range_screen(s, 9, 3).find("[3:WFM           ][*****"), std::string::npos);
    EXPECT_NE(range_screen(s, 9, 2).find("[0:AUTO          ][*****"), std::string::npos);
    EXPECT_EQ(lcd_line(range_screen(s, 9, 4), 3), "AIR             ");

    // A digit typed in the step item stays pending until KEY09, which stores step 5 and closes the
    // menu.
    range_screen(s, 2, 2);
    sim::answer(s, "KEY02 5");
    sim::answer(s, "KEY09");
    EXPECT_EQ(s.ranges[2].step, 5);
    EXPECT_EQ(s.menu, sim::menu_position::None);
    EXPECT_NE(range_screen(s, 2, 2).find("[5:12.5KHz       ][*****"), std::string::npos);

    range_screen(s, 0, 3);
    sim::answer(s, "KEY02 4");
    EXPECT_EQ(s.ranges[0].mode, 4);
    const std::string lcd = sim::answer(s, "LCD");
    EXPECT_NE(lcd.find("[4:NFM           ][*****"), std::string::npos);
    EXPECT_TRUE(lcd_line_selected(lcd, 3));
    EXPECT_FALSE(lcd_line_selected(lcd, 2));
}

TEST(SimScanner, SystemOptionMenuShowsTheChosenOption) {
    sim::scanner_state s;
    s.system_options[8] = 2;  // SQ mode: tone search
    // MA001 puts the scanner in manual, then KEY11 and 3 open the system option menu; an option's
    // shown number is its stored value plus one, so stored 2 appears as 3:TONE SEARCH and stored 1
    // as 2:MEDIUM.
    for (const char* key : {"MA001", "KEY11", "KEY02 3"}) sim::answer(s, key);
    EXPECT_NE(sim::answer(s, "LCD").find("SYSTEM OPTION  "), std::string::npos);
    sim::answer(s, "KEY02 8");
    EXPECT_NE(sim::answer(s, "LCD").find("[ 3:TONE SEARCH  ][*****"), std::string::npos);

    for (const char* key : {"KEY07", "KEY11", "KEY02 3", "KEY02 1", "KEY02 2"}) sim::answer(s, key);
    EXPECT_EQ(s.system_options[1], 1);
    EXPECT_NE(sim::answer(s, "LCD").find("[ 2:MEDIUM       ][*****"), std::string::npos);
}

// The receiver's keys outside the menus, as the panel presses them.
TEST(SimScanner, FrontPanelKeysChangeTheMode) {
    sim::scanner_state s;
    // Presses a key, expects OK and returns the MD reply; s carries over, so the order of presses
    // decides each expected mode.
    const auto mode_after = [&](const char* key) {
        EXPECT_EQ(sim::answer(s, key), "OK") << key;
        return sim::answer(s, "MD");
    };
    EXPECT_EQ(mode_after("KEY10"), "MD04");  // AIR/STEP: service search
    EXPECT_EQ(mode_after("KEY07"), "MD05");  // on hold
    EXPECT_EQ(mode_after("KEY00"), "MD04");  // RESUME
    EXPECT_EQ(mode_after("KEY01"), "MD00");
    EXPECT_EQ(mode_after("KEY13"), "MD12");  // TRUNK: ID scan of the bank's system
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 1), "M ID:------     ");
    EXPECT_EQ(mode_after("KEY07"), "MD13");
    EXPECT_EQ(mode_after("KEY09"), "MD10");  // ID search
    EXPECT_EQ(mode_after("KEY13"), "MD00");  // out of trunking
    // With trunk system L the same keys lead to different modes.
    s.trunk_system = 'L';
    EXPECT_EQ(mode_after("KEY09"), "MD02");
    EXPECT_EQ(mode_after("KEY13"), "MD18");
    EXPECT_EQ(mode_after("KEY01"), "MD20");
    // MANUAL from trunking: TRUNK, SCAN, HOLD.
    for (const char* key : {"KEY13", "KEY01"}) sim::answer(s, key);
    EXPECT_EQ(mode_after("KEY07"), "MD01");

    // RESUME on a busy channel moves on; HOLD (UP) and DOWN step the channel.
    s.squelch_open = true;
    s.mode = 0;
    sim::answer(s, "KEY00");
    EXPECT_FALSE(s.squelch_open);
    s.mode = 1;
    s.channel = 1000;
    sim::answer(s, "KEY07");
    // HOLD on channel 1000 wraps to 1, and DOWN from 1 wraps back to 1000.
    EXPECT_EQ(s.channel, 1);
    sim::answer(s, "KEY08");
    EXPECT_EQ(s.channel, 1000);
}

TEST(SimScanner, KeypadEntryMuteAndVolume) {
    sim::scanner_state s;
    s.channels[205].freq = "01455250";
    for (const char* key : {"KEY02 2", "KEY02 0", "KEY02 5"}) sim::answer(s, key);
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 4), "205             ");
    sim::answer(s, "KEY04");  // E
    EXPECT_EQ(s.channel, 205);
    // With a point, the entry is taken as a frequency: 146.5 becomes tuned 01465000.
    for (const char* key : {"KEY02 1", "KEY02 4", "KEY02 6", "KEY03", "KEY02 5", "KEY04"}) sim::answer(s, key);
    EXPECT_EQ(s.tuned, "01465000");
    for (const char* key : {"KEY02 9", "KEY03", "KEY03", "KEY04"}) sim::answer(s, key);  // CLR: "." twice
    EXPECT_EQ(s.tuned, "01465000");
    EXPECT_EQ(s.entry, "");

    sim::answer(s, "KEY12H");
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 4), "MUTE ON         ");
    sim::answer(s, "KEY12H");
    EXPECT_EQ(lcd_line(sim::answer(s, "LCD"), 4), "                ");
    // Ten presses of KEY15 leave the volume at 15, and one KEY16 lowers it by one.
    for (int i = 0; i < 10; ++i) sim::answer(s, "KEY15");
    EXPECT_EQ(s.volume, 15);
    sim::answer(s, "KEY16");
    EXPECT_EQ(s.volume, 14);
    // The H suffix is accepted on these keys, while KEY17 and the X suffix are refused.
    expect_dialogue(s, {{"KEY05H", "OK"}, {"KEY06H", "OK"}, {"KEY12", "OK"}, {"KEY17", "ERR"}, {"KEY07X", "ERR"}});
}

TEST(SimScanner, WhileSearchingModulationAndStepSpeakOfTheRangeSearched) {
    sim::scanner_state s;
    // With search bank J, the tenth letter, RM and ST write range index 9 rather than the channel;
    // AM is stored as mode 1 and 25K as step 7.
    s.search_banks = "J";
    s.mode = 2;
    expect_dialogue(s, {{"RM AM", "OK"}, {"ST 25K", "OK"}, {"RM", "RM AM"}, {"ST", "ST 25K"}, {"ST 3K", "ERR"},
                        {"RM XM", "ERR"}});
    EXPECT_EQ(s.ranges[9].mode, 1);
    EXPECT_EQ(s.ranges[9].step, 7);
    EXPECT_EQ(s.channels[1].mode, "FM");  // the channel keeps its own
    s.mode = 1;
    // Back in mode 1, RM and ST report the channel's own values again.
    expect_dialogue(s, {{"RM", "RM FM"}, {"ST", "ST 5K"}});
}

}  // namespace
