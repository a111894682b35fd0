// The channel read's reply parsing, the channel send's commands and log
// lines, and the search ranges' commands and screens: no window, no port.
#include "core/tables.h"
#include "link/channel_read.h"
#include "link/channel_send.h"
#include "link/commands.h"
#include "link/link_forms.h"
#include "link/owed_replies.h"
#include "link/reply_fields.h"
#include "link/range_link.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

class ChannelLink : public ::testing::Test {
protected:
    void SetUp() override { reset_tables(); }
    // Maps channels 0 to 1000 to a cell: bank (channel - 1) / 100, row channel - 100 * bank. So
    // 205 is bank 2 row 5, 100 is bank 0 row 100, 1000 is bank 9 row 100, and 0 is bank 0 row 0.
    static std::string& cell(int column, int channel) {
        const int bank = channel > 0 ? (channel - 1) / 100 : 0;
        return mem_table[column][channel - 100 * bank][bank];
    }
    // Parses reply as code for channel; the code the chain goes on with.
    static int16_t parse(int16_t code, int channel, const std::string& reply) {
        std::vector<std::string> log;
        // The reply gets its closing CR here, and the log is discarded.
        return parse_reply(code, channel, reply + "\r", log);
    }
};

TEST_F(ChannelLink, ChannelRecordFrequencyAndFlags) {
    // Code 1 is the channel record. TN, AN and RN store 1 in trunk, attenuation and record, and LF
    // stores lockout 0.
    EXPECT_EQ(parse(1, 205, "C205 F01455250 TN LF AN RN"), 1);
    EXPECT_EQ(cell(kColFreq, 205), "0145.5250");
    EXPECT_EQ(cell(kColTrunk, 205), "1");
    EXPECT_EQ(cell(kColLockout, 205), "0");
    EXPECT_EQ(cell(kColAtten, 205), "1");
    EXPECT_EQ(cell(kColRecord, 205), "1");

    // " R" overwrites " D" and " N" overwrites " T"; letters other than N/F store nothing.
    EXPECT_EQ(parse(1, 7, "C007 F01455250 TN DN RF NF LX"), 1);
    EXPECT_EQ(cell(kColTrunk, 7), "0");
    EXPECT_EQ(cell(kColRecord, 7), "0");
    // LX stores nothing, so lockout keeps the empty value reset_tables left.
    EXPECT_EQ(cell(kColLockout, 7), "");

    // Without the channel's marker nothing is stored.
    cell(kColFreq, 8) = "0118.0000";
    std::vector<std::string> log;
    // The reply names channel 9 while channel 8 was asked, so channel 8's cell keeps its old
    // value.
    parse_reply(1, 8, "C009 F01455250 TN\r", log);
    EXPECT_EQ(cell(kColFreq, 8), "0118.0000");
    // The first log line holds FD:, the code, the bank, the row and the raw reply; the second
    // holds the marker failure with the channel in three digits.
    EXPECT_EQ(log, (std::vector<std::string>{"FD:1 0 8 C009 F01455250 TN\r", "channelmarker not found 008"}));
}

TEST_F(ChannelLink, EmptyChannelAndChannelZeroAnd1000) {
    cell(kColMode, 12) = "2";
    // An all-zero record returns kEmptyChannel but still stores its frequency and lockout.
    EXPECT_EQ(parse(1, 12, "C012 F00000000 TF LN AF RF"), kEmptyChannel);
    EXPECT_EQ(cell(kColFreq, 12), "0000.0000");
    EXPECT_EQ(cell(kColLockout, 12), "1");
    EXPECT_EQ(cell(kColMode, 12), "2");  // the rest of the row keeps what it had

    std::vector<std::string> log;
    parse_reply(1, 0, "C000 F04060000 TF\r", log);  // channel 0 is asked as "MA000": row 0 of bank 0
    EXPECT_EQ(mem_table[kColFreq][0][0], "0406.0000");
    // The found line names the row within the bank: 0 here, and 5 for channel 205 below.
    EXPECT_EQ(log[1], "channelmarker found 0");
    log.clear();
    // Channel 1000 goes out as 000, so C000 is its marker and the record lands in row 100 of bank
    // 9.
    parse_reply(1, 1000, "C000 F04070000 TF\r", log);
    EXPECT_EQ(mem_table[kColFreq][100][9], "0407.0000");
    EXPECT_EQ(log[0], "FD:1 9 100 C000 F04070000 TF\r");
    log.clear();
    // A record with a frequency but no flags still finds its marker.
    parse_reply(1, 205, "C205 F04070000\r", log);
    EXPECT_EQ(log[1], "channelmarker found 5");
}

TEST_F(ChannelLink, ModeDelayBeepStepTagTone) {
    struct test_case {
        int16_t code;
        const char* reply;
        int column;
        const char* stored;
    };
    // Codes 2 to 7 are mode, delay, beep, step, tag and tone; each reply stores a table index or
    // text. Tags are cut to 16 characters and a double quote becomes a space. A tone with L stores
    // 149 more than its digits: CS012L gives 12 + 149 = 161, and CS142L gives 291.
    const test_case cases[] = {
        {2, "RM FM", kColMode, "0"},         {2, "RM WFM", kColMode, "1"},      {2, "RM AM", kColMode, "2"},
        {2, "RM NFM", kColMode, "3"},        {3, "DLF", kColDelay, "0"},        {3, "DLN+1", kColDelay, "1"},
        {3, "DLN +1", kColDelay, "1"},       {3, "DLN +2", kColDelay, "2"},     {3, "DLN +4", kColDelay, "3"},
        {3, "DLN +-", kColDelay, "4"},       {3, "DLN -2", kColDelay, "5"},     {3, "DLN -5", kColDelay, "6"},
        {3, "DLN -10", kColDelay, "7"},      {3, "DLN-10", kColDelay, "7"},     {4, "BAN C 001", kColBeep, "1"},
        {4, "BAF C 001", kColBeep, "0"},     {5, "ST 5K", kColStep, "0"},       {5, "ST 7.5K", kColStep, "1"},
        {5, "ST 10K", kColStep, "2"},        {5, "ST 12.5K", kColStep, "3"},    {5, "ST 25K", kColStep, "4"},
        {5, "ST 50K", kColStep, "5"},        {5, "ST 100K", kColStep, "6"},     {5, "ST AUTO", kColStep, "7"},
        {5, "ST 6.25K", kColStep, "8"},      {5, "ST 20K", kColStep, "9"},      {5, "ST 3K", kColStep, "x"},
        {6, "TA C 001 Fire", kColTag, "Fire"},
        {6, "TA C 001 a\"b", kColTag, "a b"},
        {6, "TA C 001 ", kColTag, ""},
        {6, "TA C 001 Seventeen chars!!", kColTag, "Seventeen chars!"},
        {6, "TA C 001 Exactly sixteen ch.", kColTag, "Exactly sixteen "},
        {7, "CS000", kColTone, "0"},         {7, "CS012", kColTone, "12"},      {7, "CS012L", kColTone, "161"},
        {7, "CS142L", kColTone, "291"},      {7, "ERR", kColTone, "x"},
    };
    for (const test_case& c : cases) {
        // The cell is set to x first; cases expecting x, such as ST 3K or ERR, show that the cell
        // ends as it was set.
        cell(c.column, 1) = "x";
        // Every reply returns its own code, so the chain goes on.
        EXPECT_EQ(parse(c.code, 1, c.reply), c.code) << c.reply;
        EXPECT_EQ(cell(c.column, 1), c.stored) << c.reply;
    }
}

TEST_F(ChannelLink, ReadQueriesAndPriorityReplies) {
    // Query codes run one below the reply codes: read_query 1 is RM, parsed as code 2; 3 is BA,
    // code 4; 5 is TA, code 6; and 6 is CS, code 7. Channel 1000 is written as 000.
    EXPECT_EQ(read_query(1, 5), "RM");
    EXPECT_EQ(read_query(3, 1000), "BA C 000");
    EXPECT_EQ(read_query(5, 0), "TA C 000");
    EXPECT_EQ(read_query(6, 5), "CS");
    // The first whole PC line whose letter matches the bank (A for 0 through J for 9) is taken.
    // Lines without CR, with ERR for digits or with another bank's letter give nothing. J000 reads
    // as 1000, while A000 and I000 read as 0.
    const std::tuple<const char*, int, std::optional<int16_t>> replies[] = {
        {"PC C250\r", 2, 250},        {"PC J000\r", 9, 1000},       {"PC A000\r", 0, 0},
        {"PC I000\r", 8, 0},          {"PC A001\r", 0, 1},          {"PC AERR\r", 0, std::nullopt},
        {"PC JERR\r", 9, std::nullopt}, {"ERR\r", 9, std::nullopt},   {"PC B100\r", 0, std::nullopt},
        {"OK\rPC C250\r", 2, 250},    {"PC C250\rERR\r", 2, 250},   {"PC C25", 2, std::nullopt},
        {"PC C\rPC C250\r", 2, 250},  {"PC C\r", 2, std::nullopt},
    };
    for (const auto& [reply, bank, channel] : replies) EXPECT_EQ(priority_of_reply(reply, bank), channel) << reply;
    // The command holds the bank's letter and the channel's last three digits.
    EXPECT_EQ(priority_command(9, 1000), "PC J000");
    EXPECT_EQ(priority_command(2, 201), "PC C201");
}

// The scanner answers in order, also all at once after a silence: the reply
// to the last query is the line that pays its debt, whatever came before it.
TEST_F(ChannelLink, TheReplyToTheLastQueryIsKnownByItsPlaceAndForm) {
    // A reply form tests one line; query builds the form for a read of channel 139 with the given
    // code.
    const auto query = [](int16_t code) {
        return [code](std::string_view line) { return is_read_reply(code, 139, line); };
    };
    // No line fits an empty command's form, so any line in its place is taken as its refusal and
    // not as the next query's reply.
    const auto empty_command = [](std::string_view) { return false; };
    struct test_case {
        const char* name;
        std::vector<owed_replies::reply_form> owed;
        std::vector<const char*> lines;
        int answer;  // index of the line that is the last query's reply; -1 none
    };
    const test_case cases[] = {
        {"in step", {query(1)}, {"C139 F01544900 TF DN LN AF RF N125"}, 0},
        {"after a silence", {query(2), empty_command, empty_command, query(1)},
         {"RM FM", "ERR", "ERR", "C139 F01544900 TF DN LN AF RF N125"}, 3},
        {"a late tag with the marker's letters", {query(6), query(1)},
         {"TA C 139 C139 F Dispatch", "C139 F01544900 TF"}, 1},
        {"late refusals are the empty commands'", {query(2), empty_command, empty_command, query(1)},
         {"RM NFM", "ERR", "ERR"}, -1},
        {"a refusal in its place", {empty_command, query(7)}, {"ERR", "NG"}, 1},
        {"a lost reply: the form shows it", {query(5), query(6)}, {"TA C 139 Ham 2m FM"}, 0},
        {"another channel's tag", {query(6)}, {"TA C 138 Fire"}, -1},
        {"nothing owed", {}, {"RM FM"}, -1},
        // A line that repeats the query has no value: it pays nothing.
        {"a copy of the beep query", {query(4)}, {"BA C 139", "BAN C 139"}, 1},
        {"a copy of the tag query", {query(6)}, {"TA C 139", "TA C 139 "}, 1},
        {"a copy of the tone query", {query(7)}, {"CS", "CS012L"}, 1},
        {"a copy of the delay query", {query(3)}, {"DL", "DLN +2"}, 1},
        {"a copy of the step query", {query(5)}, {"ST", "ST 12.5K"}, 1},
        {"a copy of the mode query", {query(2)}, {"RM", "RM NFM"}, 1},
        {"a copy of the record query", {query(1)}, {"MA139", "C139 F01544900 TF"}, 1},
    };
    // Owes each case's forms in order, then feeds its lines; the last line that pay accepts must
    // have the expected index.
    for (const test_case& c : cases) {
        owed_replies owed;
        for (const auto& form : c.owed) owed.owe(form);
        int answer = -1;
        for (size_t i = 0; i < c.lines.size(); ++i)
            if (owed.pay(c.lines[i])) answer = static_cast<int>(i);
        EXPECT_EQ(answer, c.answer) << c.name;
    }
    // Splits at CR or CRLF and leaves out the unfinished tail, CS0.
    EXPECT_EQ(whole_lines("RM FM\r\nC139 F0\rCS0"), (std::vector<std::string_view>{"RM FM", "C139 F0"}));
}

// The watchdog asks the channel again after two empty commands: the lines of
// the asks before may come late, or never, and the empty commands' refusals
// too; the record is the last ask's reply either way, and a late refusal
// does not refuse the query that follows.
TEST_F(ChannelLink, AChannelAskedAgainSupersedesWhatWasOwedBefore) {
    const auto query = [](int16_t code) {
        // Same forms as above, for channel 120.
        return [code](std::string_view line) { return is_read_reply(code, 120, line); };
    };
    const std::string record = "C120 F01544900 TF LF AF RF";
    struct test_case {
        const char* name;
        int owed_before;                      // the code of the query left unanswered
        std::vector<std::string> lines;       // after the channel was asked again
        std::vector<std::string> next_lines;  // after the answer, "RM" asked
        int answer;                           // index in lines of the record taken
        int next_answer;                      // index in next_lines of the mode taken; -1 none
    };
    // A late record from before is taken when it comes first, but it is not taken again as the
    // mode's reply. An NG in the mode's place counts as the mode's answer.
    const test_case cases[] = {
        {"the record lost, empty commands unanswered", 1, {record}, {"RM NFM"}, 0, 0},
        {"the record lost, empty commands refused", 1, {"ERR", "ERR", record}, {"RM NFM"}, 2, 0},
        {"the record late, empty commands refused", 1, {record, "ERR", "ERR"}, {record, "RM NFM"}, 0, 1},
        {"the record late, empty commands unanswered", 1, {record}, {record, "RM NFM"}, 0, 1},
        {"the mode late, empty commands refused", 2, {"RM AM", "ERR", "ERR", record}, {"RM NFM"}, 3, 0},
        {"a refusal in the mode's place", 1, {"ERR", "ERR", record}, {"NG"}, 2, 0},
    };
    // In each case the first query goes unanswered and supersede gives it up. Two optional replies
    // stand for the empty commands, then the channel is asked again with code 1. After that the
    // mode, code 2, is asked.
    for (const test_case& c : cases) {
        owed_replies owed;
        owed.owe(query(c.owed_before));
        owed.supersede();
        owed.owe_optional();
        owed.owe_optional();
        owed.owe(query(1));
        int answer = -1;
        for (size_t i = 0; i < c.lines.size(); ++i)
            if (owed.pay(c.lines[i])) answer = static_cast<int>(i);
        EXPECT_EQ(answer, c.answer) << c.name;
        owed.owe(query(2));
        int next_answer = -1;
        for (size_t i = 0; i < c.next_lines.size(); ++i)
            if (owed.pay(c.next_lines[i])) next_answer = static_cast<int>(i);
        EXPECT_EQ(next_answer, c.next_answer) << c.name;
    }
}

TEST_F(ChannelLink, FrequencyDigitsComeFromTheValue) {
    // Four digits before the point and four after, padded with zeros and rounded at the fifth
    // decimal: 25.00625 gives 00250063. Empty, blank and "Empty" give all zeros.
    const std::pair<const char*, const char*> cells[] = {
        {"0145.5250", "01455250"}, {"1300.0000", "13000000"}, {"512", "05120000"},      {" 145.005", "01450050"},
        {"145.525", "01455250"},   {"0145.525", "01455250"},  {"25.00625", "00250063"}, {"Empty", "00000000"},
        {"", "00000000"},          {" ", "00000000"},         {"0000.0000", "00000000"}};
    for (const auto& [text, digits] : cells) {
        EXPECT_EQ(freq_link_digits(text), digits) << text;
        cell(kColFreq, 3) = text;
        // The program command puts the same digits after PM and the three-digit channel.
        EXPECT_EQ(program_command(3), std::string("PM003 ") + digits) << text;
    }
    // Only the full 0000.0000 form counts as eight-digit.
    EXPECT_TRUE(freq_cell_in_eight_digit_form("0145.5250"));
    EXPECT_FALSE(freq_cell_in_eight_digit_form("512"));
}

TEST_F(ChannelLink, SendCommandsOfAChannel) {
    const int ch = 1000;
    cell(kColFreq, ch) = "0145.5250";
    cell(kColTrunk, ch) = "1";
    cell(kColLockout, ch) = "1";
    cell(kColAtten, ch) = "0";
    cell(kColRecord, ch) = "1";
    cell(kColDelay, ch) = "7";
    cell(kColBeep, ch) = "1";
    cell(kColTag, ch) = "Fire \"A\"\r\nAC and more text";
    cell(kColMode, ch) = "3";
    cell(kColStep, ch) = "7";
    cell(kColTone, ch) = "161";
    // The ten steps for channel 1000, in order: step, program (T for a trunked channel), lockout,
    // attenuation, record, delay 7 as -10, beep, tag, mode 3 as NFM and tone 161 as 012L. The tag
    // loses its quotes and CR LF and is cut to 16 characters.
    const std::vector<std::string> expected = {"ST AUTO", "PM000T01455250", "LON", "ATF", "ARN", "DLN -10",
                                               "BAN C 000", "TA C 000 Fire AAC and mor", "RM NFM", "CS012L"};
    for (int step = 0; step < 10; ++step) EXPECT_EQ(send_step_command(step, ch), expected[step]) << step;

    // An empty tone sends CS000, and 291 sends CS142L, the reverse of what parsing stores.
    cell(kColTone, 5) = "";
    EXPECT_EQ(send_step_command(9, 5), "CS000");
    cell(kColTone, 5) = "12";
    EXPECT_EQ(send_step_command(9, 5), "CS012");
    cell(kColTone, 5) = "291";
    EXPECT_EQ(send_step_command(9, 5), "CS142L");
    cell(kColStep, 5) = "8";
    cell(kColDelay, 5) = "0";
    cell(kColMode, 5) = "1";
    cell(kColBeep, 5) = "0";
    EXPECT_EQ(send_step_command(0, 5), "ST 6.25K");
    EXPECT_EQ(send_step_command(5, 5), "DLF");
    EXPECT_EQ(send_step_command(8, 5), "RM WFM");
    EXPECT_EQ(send_step_command(6, 5), "BAF C 005");
    // Channel 5's lockout was never set, and it sends LOF.
    EXPECT_EQ(send_step_command(2, 5), "LOF");
}

TEST_F(ChannelLink, LogLinesBankListsAndErrors) {
    // Bank 1's trunk type shows in the log line as ttype:3.
    trunk_type[1] = "3";
    cell(kColFreq, 105) = "0145.5250";
    EXPECT_EQ(txlog_line(105, program_command(105)),
              "PM105 PM105 01455250 ts:4 chanid:105 bank:1 ch:5 tyes:0 ttype:3 ttyper:");
    cell(kColFreq, 1000) = "Empty";
    // Channel 1000 logs as PM000 with bank 9 and ch 100, and its "Empty" cell sends zeros.
    EXPECT_EQ(txlog_line(1000, program_command(1000)),
              "PM000tPM000 00000000 ts:99 chanid:1000 bank:9 ch:100 tyes:0 ttype: ttyper:");
    EXPECT_TRUE(channel_is_empty(1000));
    EXPECT_EQ(not_eight_digit_line("senddata", 1000), "Error: NOT_8 senddata txd:00000000 bk:9 ka:100");
    // Erasing sends the channel's three digits and eight zeros; 1000 again becomes 000.
    EXPECT_EQ(erase_command(1000), "PM000 00000000");
    EXPECT_EQ(erase_command(901), "PM901 00000000");
    // Each nonzero entry gives its bank letter, A for index 0, so indices 0, 2 and 3 give ACD.
    const int16_t banks[10] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(active_bank_letters(banks), "ACD");
    using refusal_list = std::vector<std::string>;
    // Only lines that are exactly ERR or NG count, in order; a last NG without CR still counts.
    EXPECT_EQ(refusals("OK\rERR\rERR\r"), (refusal_list{"ERR", "ERR"}));
    EXPECT_EQ(refusals("NG\rOK\r\nERR\rNG"), (refusal_list{"NG", "ERR", "NG"}));
    EXPECT_EQ(refusals("OK\r"), refusal_list{});
    EXPECT_EQ(refusals("TA C 005 NG\rNGX\r"), refusal_list{});  // NG inside a reply is no refusal
}

TEST_F(ChannelLink, SearchRangeCommandsAndScreens) {
    // The prefix, the eight digits, a space and the bank letter; an empty frequency leaves only
    // the letter.
    EXPECT_EQ(limit_command("LL", "0145.0000", 0), "LL01450000 A");
    EXPECT_EQ(limit_command("LU", "512", 9), "LU05120000 J");
    EXPECT_EQ(limit_command("LL", "", 3), "LL D");  // the same text as the query
    EXPECT_EQ(range_limit_of_replies("LL01450000 A\r", "LL", 0), std::optional<std::string>("0145.0000"));
    EXPECT_EQ(range_limit_of_replies("ERR\r", "LL", 0), std::nullopt);
    // A burst of late replies: only the line of the range asked counts.
    EXPECT_EQ(range_limit_of_replies("LU01600000 A\rLL01550000 B\rLL01600000 C\r", "LL", 2),
              std::optional<std::string>("0160.0000"));
    // The letter must match the bank: B is not bank 0.
    EXPECT_EQ(range_limit_of_replies("LL01550000 B\rOK\r", "LL", 0), std::nullopt);
    EXPECT_EQ(range_limit_of_replies("LU01550000 B\r", "LL", 1), std::nullopt);
    EXPECT_EQ(range_limit_of_replies("LL0155000", "LL", 1), std::nullopt);  // still coming
    // A line with no bank letter is accepted for any bank, here bank 5.
    EXPECT_EQ(range_limit_of_replies("ERR\rLL01450000\r", "LL", 5), std::optional<std::string>("0145.0000"));
    // Bank 2 gives the letter C, and the tag loses its CR and LF.
    EXPECT_EQ(range_tag_command(2, "Air\r\nAC"), "TA S C AirAC");
    // KEY09 and KEY09H, then KEY02 with the range plus one modulo 10, then KEY02 with the option;
    // range 0 gives 1 and range 9 gives 0.
    EXPECT_EQ(range_key_path(0, 3), (std::vector<std::string>{"KEY09", "KEY09H", "KEY02 1", "KEY02 3"}));
    EXPECT_EQ(range_key_path(9, 2), (std::vector<std::string>{"KEY09", "KEY09H", "KEY02 0", "KEY02 2"}));
    // Option 10 is keyed as 0.
    EXPECT_EQ(option_key(10), "KEY02 0");
    EXPECT_EQ(option_key(4), "KEY02 4");

    // Builds one LCD line: the text padded to 16, then a 16-wide field of stars when selected and
    // spaces when not.
    const auto line = [](int n, const std::string& text, bool selected) {
        std::string t = text, a = selected ? std::string(16, '*') : "";
        t.resize(16, ' ');
        a.resize(16, ' ');
        return "LCD" + std::to_string(n) + " [" + t + "][" + a + "]";
    };
    const std::string step_screen = "junk" + line(1, "RANGE A STEP", false) + line(2, "9:100KHz", false) +
                                    line(3, "0:AUTO", true) + line(4, "", false) + "\r";
    // The selected line is 0:AUTO, read as step 10; a STEP screen yields no mode.
    EXPECT_EQ(selected_step(step_screen), std::optional<int>(10));
    EXPECT_EQ(selected_mode(step_screen), std::nullopt);
    const std::string mode_screen =
        line(1, "RANGE A MODE", false) + line(2, "3:WFM", false) + line(3, "4:NFM", true) + line(4, "5:AUTO", false);
    EXPECT_EQ(selected_mode(mode_screen), std::optional<int>(4));
    const std::string tag_screen =
        line(1, "RANGE A TAG", false) + line(2, "", false) + line(3, "Airband", false) + line(4, "", false);
    // On a TAG screen the tag is LCD3's text; a bare ERR gives none.
    EXPECT_EQ(screen_tag(tag_screen), std::optional<std::string>("Airband"));
    EXPECT_EQ(screen_tag("ERR\r"), std::nullopt);

    // Screens that queued up come whole, in order; one still coming does not count.
    const std::string cr = "\r";
    const std::string lines = cr + line(2, "", false) + cr + line(3, "Airband", false) + cr + line(4, "", false) + cr;
    const std::string first = line(1, "RANGE A TAG", false) + lines, second = line(1, "RANGE B TAG", false) + lines;
    // OK lines between screens are left out, and each screen runs from LCD1 through the CR after
    // LCD4.
    EXPECT_EQ(whole_screens("OK\r" + first + "OK\r" + second), (std::vector<std::string>{first, second}));
    // The second screen is still coming, so only the first counts.
    EXPECT_EQ(whole_screens(first + second.substr(0, 100)), std::vector<std::string>{first});
    // Without its last CR the only screen is not yet whole.
    EXPECT_EQ(whole_screens(first.substr(0, first.size() - 1)), std::vector<std::string>{});
    const std::string broken = line(1, "RANGE A TAG", false) + cr;
    // An LCD1 line followed directly by another LCD1 counts as a screen of its own.
    EXPECT_EQ(whole_screens(broken + first), (std::vector<std::string>{broken, first}));
}

}  // namespace
