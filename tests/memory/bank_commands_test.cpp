// Bank-wide commands on mem_table: lockout, duplicates, tag layout, empty status.
#include "core/tables.h"
#include "memory/bank_commands.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

// Fixture whose helpers read and write only bank 3 of the shared mem_table. The commands under
// test read that same table.
class BankCommandsTest : public ProgramFolderTest {
protected:
    static constexpr int kBank = 3;
    // Returns a reference, so a test can assign through it straight into mem_table. The index
    // order is column, row, then the fixed bank.
    std::string& at(int col, int row) { return mem_table[col][row][kBank]; }
    void channel(int row, const char* freq, const char* tag) {
        at(kColFreq, row) = freq;
        at(kColTag, row) = tag;
        // The comment "c<row>" marks each row, so a test can check that a command left that column
        // alone.
        at(kColComment, row) = "c" + std::to_string(row);
    }
};

// Only the row whose lockout cell is "1" loses its frequency, which becomes "Empty". Its tag and
// lockout flag stay as they were.
TEST_F(BankCommandsTest, ClearLockoutEmptiesOnlyTheFrequencyOfLockedOutChannels) {
    channel(1, "0146.5200", "Kept");
    channel(2, "0147.0000", "Locked");
    at(kColLockout, 1) = "0";
    at(kColLockout, 2) = "1";
    clear_lockout_channels(kBank);
    EXPECT_EQ(at(kColFreq, 1), "0146.5200");
    EXPECT_EQ(at(kColFreq, 2), "Empty");
    EXPECT_EQ(at(kColTag, 2), "Locked");
    EXPECT_EQ(at(kColLockout, 2), "1");
}

// Frequencies count as the same by value, whatever their text form.
TEST_F(BankCommandsTest, RemoveDuplicatesKeepsTheFirstOfEachFrequency) {
    // Rows 3, 40 and 77 all hold 145 in three text forms, and only row 3 keeps its frequency. Rows
    // 10 and 55 are both 146.51, and only row 10 keeps it. Row 80 differs by 0.0001, so it is not
    // a duplicate.
    channel(3, "0145.0000", "First");
    channel(10, "146.51", "Other");
    channel(40, "0145.0000", "Second");
    channel(55, "0146.5100", "Other again");
    channel(77, "145", "Third");
    channel(80, "0145.0001", "Near");
    channel(90, "0000.0000", "Zero");
    channel(91, "Empty", "Zero too");
    // A removed duplicate gets an empty string as its frequency, not "Empty". Its tag and comment
    // stay, as the last two checks show.
    remove_duplicate_channels(kBank);
    EXPECT_EQ(at(kColFreq, 3), "0145.0000");
    EXPECT_EQ(at(kColFreq, 10), "146.51");
    EXPECT_EQ(at(kColFreq, 40), "");
    EXPECT_EQ(at(kColFreq, 55), "");
    EXPECT_EQ(at(kColFreq, 77), "");
    EXPECT_EQ(at(kColFreq, 80), "0145.0001");
    // The zero frequency and "Empty" are not matched against each other, so both are kept.
    EXPECT_EQ(at(kColFreq, 90), "0000.0000");
    EXPECT_EQ(at(kColFreq, 91), "Empty");
    EXPECT_EQ(at(kColTag, 40), "Second");
    EXPECT_EQ(at(kColComment, 40), "c40");
}

// The expected results strip blanks at both ends of tags up to 15 characters. A 16-character tag
// stays as it is. A longer tag is cut to its first 16 characters with no trimming: the
// 20-character case becomes "  seventeen char".
TEST_F(BankCommandsTest, RemoveLeadingSpaces) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"  Tower  ", "Tower"},
        {" 15 characters ", "15 characters"},
        {" sixteen chars  ", " sixteen chars  "},  // 16 characters keep their blanks
        {"  seventeen chars  x", "  seventeen char"},
        {"   ", ""},
        {"", ""},
    };
    // The cases go into the tag cells of rows 1 to 6 of the bank.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) at(kColTag, i + 1) = cases[i].in;
    remove_leading_spaces(kBank);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) EXPECT_EQ(at(kColTag, i + 1), cases[i].out) << i;
}

// The blanks table gives the indent for tags of length 1 to 16. For example, length 3 gets 6
// blanks, giving 9 characters, and length 8 gets 4 blanks, giving 12 characters.
TEST_F(BankCommandsTest, CentredTagForEveryLength) {
    const int blanks[] = {8, 7, 6, 6, 6, 5, 4, 4, 4, 3, 2, 2, 2, 1, 0, 0};
    const std::string letters = "ABCDEFGHIJKLMNOP";
    for (int length = 1; length <= 16; ++length) {
        SCOPED_TRACE(length);
        const std::string tag = letters.substr(0, static_cast<std::size_t>(length));
        const std::string expected = std::string(static_cast<std::size_t>(blanks[length - 1]), ' ') + tag;
        EXPECT_EQ(centred_tag(tag), expected);
        // The padded input is first cut to 16 characters, then trimmed, then centred. For length
        // 15, "  " plus 15 letters plus " " is cut to "  " plus 14 letters, trimmed to 14 letters,
        // and given 1 blank.
        EXPECT_EQ(centred_tag("  " + tag + " "), length <= 14 ? expected : " " + letters.substr(0, 14));
    }
    EXPECT_EQ(centred_tag(""), "");
    EXPECT_EQ(centred_tag("    "), "");
    // A 19-character tag is cut to 16 characters and gets no blanks.
    EXPECT_EQ(centred_tag("ABCDEFGHIJKLMNOPQRS"), "ABCDEFGHIJKLMNOP");

    // Rows 1 and 100 show that center_tags covers the first and the last row of the bank.
    at(kColTag, 1) = "Abc";
    at(kColTag, 100) = "Abcdefgh";
    center_tags(kBank);
    EXPECT_EQ(at(kColTag, 1), "      Abc");
    EXPECT_EQ(at(kColTag, 100), "    Abcdefgh");
}

// Bank index 0 holds a real frequency, so "Bank 1" is left out of the list. Index 4 holds only
// "0000.0000", which counts as empty, so it is listed as "Bank 5". Banks are shown as index plus
// one, kDummyBank is shown as "Dummy", and each line ends in CR LF.
TEST_F(BankCommandsTest, EmptyStatusMessageListsTheBanksWithoutData) {
    mem_table[kColFreq][7][0] = "0146.5200";
    mem_table[kColFreq][1][4] = "0000.0000";
    EXPECT_EQ(empty_status_message(),
              "Bank Empty Status:\r\n\r\nBank 2: Empty\r\nBank 3: Empty\r\nBank 4: Empty\r\nBank 5: Empty\r\n"
              "Bank 6: Empty\r\nBank 7: Empty\r\nBank 8: Empty\r\nBank 9: Empty\r\nBank 10: Empty\r\n"
              "Bank Dummy: Empty\r\n");
    // Once every bank from 0 through kDummyBank has a frequency, only the heading and its blank
    // line remain.
    for (int bank = 0; bank <= kDummyBank; ++bank) mem_table[kColFreq][1][bank] = "0446.0000";
    EXPECT_EQ(empty_status_message(), "Bank Empty Status:\r\n\r\n");
}
