// Values on the link, reply fields and the building of commands.
#include "core/settings.h"
#include "link/bank_names.h"
#include "link/commands.h"
#include "link/link_forms.h"
#include "link/port_errors.h"
#include "link/reply_fields.h"

#include <gtest/gtest.h>

// channel_link_form pads a channel to three digits, gives "000" for both 1000 and 0, and passes
// 1001 through as four digits. bank_letter maps indexes 0 to 9 onto A to J and gives an empty
// string outside that range. on_off_cell turns "N" into "1" and "F" into "0", and gives empty for
// anything else.
TEST(LinkForms, ChannelsBanksAndFlags) {
    const std::pair<int, const char*> channels[] = {{7, "007"}, {205, "205"}, {999, "999"},
                                                    {1000, "000"}, {0, "000"}, {1001, "1001"}};
    for (const auto& [channel, form] : channels) EXPECT_EQ(channel_link_form(channel), form) << channel;
    EXPECT_EQ(bank_letter(0), "A");
    EXPECT_EQ(bank_letter(9), "J");
    EXPECT_EQ(bank_letter(10), "");
    EXPECT_EQ(bank_letter(-1), "");
    EXPECT_EQ(on_off_cell("N"), "1");
    EXPECT_EQ(on_off_cell("F"), "0");
    EXPECT_EQ(on_off_cell(""), "");
    EXPECT_EQ(on_off_cell("X"), "");
}

TEST(LinkForms, FrequenciesBothWays) {
    // freq_link_digits drops the dot to give eight digits, so "0145.5250" becomes "01455250". A
    // cell with three decimals gets a trailing zero, and "Empty", an empty cell or a blank cell
    // all become eight zeros.
    const std::pair<const char*, const char*> cells[] = {
        {"0145.5250", "01455250"}, {"1300.0000", "13000000"}, {"Empty", "00000000"},
        {"", "00000000"},          {" ", "00000000"},         {"0145.525", "01455250"}};
    for (const auto& [cell, digits] : cells) EXPECT_EQ(freq_link_digits(cell), digits) << cell;
    // freq_cell_of puts the dot after the first four characters and keeps whatever follows, so
    // "01455250" becomes "0145.5250".
    EXPECT_EQ(freq_cell_of("01455250"), "0145.5250");
    EXPECT_EQ(freq_cell_of("00000000"), "0000.0000");
    EXPECT_EQ(freq_cell_of("0145"), "0145.");  // a short reply stores what there is
    EXPECT_EQ(freq_cell_of(""), ".");
}

TEST(LinkForms, SettingsStringsAndPauses) {
    // settings_string only knows 4800, 9600 and 19200. Any other rate, such as 1200, gives an
    // empty string.
    EXPECT_EQ(settings_string(4800), "4800,n,8,1");
    EXPECT_EQ(settings_string(9600), "9600,n,8,1");
    EXPECT_EQ(settings_string(19200), "19200,n,8,1");
    EXPECT_EQ(settings_string(1200), "");

    setup_settings.delay1 = 500;
    setup_settings.delay2 = 600;
    setup_settings.delay3 = 1000;
    // At 19200 the pause is delay1 read as milliseconds, so 500 gives 0.5 s. At 38400 delay1 is
    // used as well: 25 gives 0.025 s. 1200 has no pause at all.
    EXPECT_FLOAT_EQ(baud_pause_secs(19200), 0.5f);
    EXPECT_EQ(whole_second_baud_pause(19200), 0);  // a half goes to the even 0
    EXPECT_EQ(whole_second_baud_pause(9600), 1);
    EXPECT_EQ(whole_second_baud_pause(4800), 1);
    EXPECT_FLOAT_EQ(baud_pause_secs(1200), 0.0f);
    setup_settings.delay1 = 25;
    EXPECT_FLOAT_EQ(baud_pause_secs(38400), 0.025f);
}

TEST(ReplyFields, StayInsideShortAndMalformedReplies) {
    // instr counts positions from 1, so "A" in "PC A001" is at 4 (P=1, C=2, space=3). It gives 0
    // when the text is not found, when the start lies past the end, or on an empty string.
    EXPECT_EQ(instr("PC A001\r", "A"), 4u);
    EXPECT_EQ(instr("PC A001", "X"), 0u);
    EXPECT_EQ(instr("abc", "c", 4), 0u);
    EXPECT_EQ(instr("", "c"), 0u);
    // mid also counts from 1: position 5 of "PC A001" is the first '0', which gives "001". A start
    // past the end or a start of 0 gives an empty string. A reply cut short gives only what is
    // there, and leaving out the length takes the rest of the string.
    EXPECT_EQ(mid("PC A001\r", 5, 3), "001");
    EXPECT_EQ(mid("PC A", 5, 3), "");
    EXPECT_EQ(mid("PC A0", 5, 3), "0");
    EXPECT_EQ(mid("abc", 0, 2), "");
    EXPECT_EQ(mid("abc", 2), "bc");
    // field_after skips two characters from where "LL" begins and then takes four, so "LL01450000"
    // yields "0145". It gives an empty string when the tag is absent or the field is cut off.
    EXPECT_EQ(field_after("xx LL01450000 A", "LL", 2, 4), "0145");
    EXPECT_EQ(field_after("LL", "LL", 2, 4), "");
    EXPECT_EQ(field_after("LU01450000", "LL", 2, 4), "");
    // A bank's name only from the line that is its reply; a last line is whole
    // once its CR came.
    const auto names = parse_bank_names("TA C 005 TA B C Fire\rTA B A Police, City \r\nTA B B \rTA B D Rail");
    // A comma inside a name is stored as a semicolon and the trailing space is dropped. A name
    // that is only blank is stored as "_".
    EXPECT_EQ(names[0], "Police; City");
    EXPECT_EQ(names[1], "_");
    EXPECT_EQ(names[2], std::nullopt);
    EXPECT_EQ(names[3], std::nullopt);
    EXPECT_TRUE(begins_with("PC A001", "PC A"));
    // begins_with is false when the text is shorter than the prefix.
    EXPECT_FALSE(begins_with("PC", "PC A"));
}

TEST(Commands, NothingFromTheTablesCanAddACommand) {
    // frame_command ends with CR LF unless another ending is given, and it frames even an empty
    // command.
    EXPECT_EQ(frame_command("SI"), "SI\r\n");
    EXPECT_EQ(frame_command("LCD", "\r"), "LCD\r");
    EXPECT_EQ(frame_command(""), "\r\n");
    // bank_tag_command builds "TA B <letter> " plus the cleaned tag. CR, LF, quotes and tabs are
    // removed, and the result is cut to 16 characters, so twenty digits keep only their first
    // sixteen.
    EXPECT_EQ(bank_tag_command(0, "Fire\r\nAC"), "TA B A FireAC");
    EXPECT_EQ(bank_tag_command(2, "say \"hi\"\t,ok"), "TA B C say hi,ok");
    EXPECT_EQ(bank_tag_command(9, "12345678901234567890"), "TA B J 1234567890123456");
    EXPECT_EQ(tag_arg("\r\r\r\r1234567890123456"), "1234567890123456");  // cut after cleaning
    // NUL and DEL are removed, while a byte above 0x7f is kept.
    EXPECT_EQ(tag_arg(std::string("a\0b\x7f" "c\x80", 6)), "abc\x80");
    // The select command uses the three-digit channel form, so 1000 goes out as "MA000".
    EXPECT_EQ(select_channel_command(1000), "MA000");
    EXPECT_EQ(select_channel_command(5), "MA005");
    // The query takes its letter as given, even one past J.
    EXPECT_EQ(bank_tag_query('K'), "TA B K");
    EXPECT_EQ(priority_query(3), "PC D");
    // priority_command pads a channel of 1000 to "000" but sends channel 1 unpadded as "1".
    EXPECT_EQ(priority_command(9, 1000), "PC J000");
    EXPECT_EQ(priority_command(0, 1), "PC A1");
}

TEST(PortErrors, NameThePortItsDeviceAndWhatToDo) {
    // The port number gives the "COMn" name, and the device path follows it in parentheses. With
    // NoDevice there is no path. With Other the detail text is shown as it stands, and with
    // PermissionDenied the dialout group is named when no group is given.
    const std::pair<port_failure, const char*> cases[] = {
        {port_failure::NoDevice, "COM4: no serial device is connected for this port."},
        {port_failure::Missing, "COM4 (/dev/ttyUSB1): the device is not there. Check that the cable is plugged in."},
        {port_failure::PermissionDenied,
         "COM4 (/dev/ttyUSB1): permission denied. Your user must be in the dialout group to use serial ports: run "
         "\"sudo adduser $USER dialout\", then log out and log in again."},
        {port_failure::InUse, "COM4 (/dev/ttyUSB1): the port is in use by another program or window."},
        {port_failure::Other, "COM4 (/dev/ttyUSB1): Input/output error"},
    };
    const std::string device = "/dev/ttyUSB1";
    for (const auto& [why, text] : cases)
        EXPECT_EQ(port_failure_text(4, why == port_failure::NoDevice ? "" : device, why, "Input/output error"), text);
    // Where the device belongs to another group, that group is named.
    EXPECT_NE(port_failure_text(1, device, port_failure::PermissionDenied, "", "uucp").find("in the uucp group"),
              std::string::npos);
}

// A port held by another program is told in the window's own words first; a
// missing or refused device by the detail, which says what it is.
TEST(PortErrors, OnlyAPortInUseLeadsWithTheWindowsOwnWords) {
    const std::string held = "WARNING: Comport is already used by another application.";
    // With InUse, the window's own text comes first, then a blank line (two CR LF pairs), then the
    // detail. Every other failure shows only the detail, and an empty detail falls back to the
    // window's text.
    EXPECT_EQ(port_message(held, port_failure::InUse, "COM1 (/dev/x): in use."), held + "\r\n\r\nCOM1 (/dev/x): in use.");
    for (port_failure why : {port_failure::NoDevice, port_failure::Missing, port_failure::PermissionDenied,
                             port_failure::Other})
        EXPECT_EQ(port_message(held, why, "COM1 (/dev/x): gone."), "COM1 (/dev/x): gone.");
    EXPECT_EQ(port_message(held, port_failure::Missing, ""), held);
}
