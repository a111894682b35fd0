/*
 * Tests that the memory file writer and reader round-trip every table byte for byte. They also
 * check that the writer lays out a fixed 2107-line CR LF file, and that the reader handles
 * damaged, truncated, foreign and older inputs. Most tests fill the global tables, usually through
 * fill_full_table, then call save_memfile and read_memfile and compare files or table cells.
 * Calling reset_tables between the two steps makes sure every checked value comes from the file.
 * Results are judged by the status the reader returns, the messages dialog_script records, and the
 * calls made to the hooks given to set_main_hooks.
 */
#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/memfile.h"
#include "core/memfile_sections.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "starved_write.h"
#include "support/damaged_lines.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
class MemfileTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // With savenames 1, saved files keep the bank tags; BankTagLinesFollowSavenames shows that
        // 0 writes None instead.
        setup_settings.savenames = 1;
    }

    // Splits a saved file at each CR LF. Bytes after the last CR LF would be dropped, so the check
    // below fails the test instead. For "a\r\nb\r\n" it yields {"a", "b"}, with start ending at 6,
    // the size.
    static std::vector<std::string> lines_of(const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
            lines.push_back(bytes.substr(start, p - start));
        EXPECT_EQ(start, bytes.size()) << "file does not end in CR LF";
        return lines;
    }

    // Inverse of lines_of: every line, the last one included, ends in CR LF, so
    // joined(lines_of(x)) gives x back for any file the writer made.
    static std::string joined(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& l : lines) bytes += l + "\r\n";
        return bytes;
    }

    // Reads without a tag-history callback; the tests that check the history pass one to
    // read_memfile themselves.
    memfile_read_status read_file(const std::string& path) { return read_memfile(path, nullptr); }
};

// Every field of the memory holds something of its own; bank 11 is left as a
// read leaves it, since the reader never restores the search-range mirror.
void fill_full_table() {
    // Tone texts of differing lengths, picked by n % 9, so channel 5 gets "150".
    const char* tones[] = {"0", "1", "38", "39", "142", "150", "187", "188", "291"};
    for (int bank = 0; bank <= 9; ++bank)
        for (int row = 1; row <= 100; ++row) {
            // Every value derives from the channel number n, 1 to 1000, so a shifted item shows up
            // as a wrong cell. For channel 1 the frequency is "0" + "101" + "." + "1001" =
            // "0101.1001", and its comment is not empty since 1 % 3 is 1.
            const int n = bank * 100 + row;
            mem_table[kColNumber][row][bank] = std::to_string(n);
            mem_table[kColFreq][row][bank] = "0" + std::to_string(100 + n % 800) + "." + std::to_string(1000 + n);
            mem_table[kColTag][row][bank] = "Tag, " + std::to_string(n);
            mem_table[kColTrunk][row][bank] = std::to_string(n % 2);
            mem_table[kColRecord][row][bank] = std::to_string((n / 2) % 2);
            mem_table[kColDelay][row][bank] = std::to_string(n % 8);
            mem_table[kColSpare][row][bank] = std::to_string((n / 3) % 2);
            mem_table[kColBeep][row][bank] = std::to_string((n / 5) % 2);
            mem_table[kColTone][row][bank] = tones[n % 9];
            mem_table[kColLockout][row][bank] = std::to_string((n / 7) % 2);
            mem_table[kColAtten][row][bank] = std::to_string((n / 11) % 2);
            mem_table[kColMode][row][bank] = std::to_string(n % 4);
            mem_table[kColStep][row][bank] = std::to_string(n % 10);
            // Comments start with two blanks, showing that leading spaces survive the round trip.
            mem_table[kColComment][row][bank] = n % 3 ? "  note, " + std::to_string(n) + " ok" : "";
        }
    for (int n = 0; n <= 11; ++n) bank_tags[n] = " Bank, " + std::to_string(n);
    // Rows 0 to 100 of the search-range mirror hold "0", the value a read leaves there, so a
    // reread file compares equal.
    for (int row = 0; row <= 100; ++row) mem_table[kColFreq][row][kSearchMirrorBank] = "0";
    for (int bank = 0; bank <= 9; ++bank) {
        for (int id = 0; id <= 99; ++id)
            for (int f = 0; f <= 4; ++f) id_table[f][id][bank] = f == 1 ? "Id, " + std::to_string(id) : std::to_string(id % (f + 2));
        for (int l = 0; l <= 9; ++l) id_list_tags[l][bank] = "Bank " + std::to_string(bank + 1) + " List " + std::to_string(l + 1);
        for (int s = 0; s <= 9; ++s) trunk_settings[s][bank] = std::to_string((bank + s) % 4);
        trunk_type[bank] = std::to_string(bank % 7);
        for (int r = 0; r <= 2; ++r)
            for (int c = 0; c <= 7; ++c) trunk_maps[c][r][bank] = "M" + std::to_string(bank * 100 + r * 10 + c);
        scan_banks[bank] = bank % 2;
        search_banks[bank] = (bank + 1) % 2;
        // Bank 9 gets 9 * 100 + 1 + 9 = 910 and bank 0 gets 1; LayoutOfTheLines checks both as
        // PRCH lines.
        priority_channels[bank] = static_cast<int16_t>(bank * 100 + 1 + bank);
    }
    for (int r = 0; r <= 9; ++r)
        for (int f = 0; f <= 4; ++f) search_ranges[f][r] = f == 4 ? "Range, " + std::to_string(r) : std::to_string(r * 10 + f);
    for (int i = 0; i <= 15; ++i) fips_codes[i] = std::to_string(100000 + i);
}
}  // namespace

TEST_F(MemfileTest, FullTableRoundTripIsByteIdentical) {
    fill_full_table();
    table_modified = 1;
    ASSERT_TRUE(save_memfile(file("a.mem")));
    EXPECT_EQ(table_modified, 1);  // the callers decide
    const std::string first = read("a.mem");
    // One header, 1000 channels, a blank line, 12 bank tags, 10 SR, 1000 TD, 10 TID, 10 TSI, 10
    // trunk types, 30 trunk maps, 10 search ranges, the two bank-set lines, FIPS and 10 priority
    // channels: 2107 lines.
    EXPECT_EQ(lines_of(first).size(), 2107u);

    // Emptying the tables first makes every value checked below come from a.mem.
    reset_tables();
    ASSERT_EQ(read_file(file("a.mem")), memfile_read_status::Ok);
    ASSERT_TRUE(save_memfile(file("b.mem")));
    // Saving what was read must reproduce the first file exactly.
    EXPECT_EQ(read("b.mem"), first);
    EXPECT_EQ(mem_table[kColComment][1][0], "  note, 1 ok");
    EXPECT_EQ(mem_table[kColTone][5][0], "150");
    EXPECT_EQ(bank_tags[11], " Bank, 11");
    EXPECT_EQ(priority_channels[9], 910);
    EXPECT_EQ(search_ranges[4][9], "Range, 9");
}

TEST_F(MemfileTest, LayoutOfTheLines) {
    fill_full_table();
    ASSERT_TRUE(save_memfile(file("a.mem")));
    const auto lines = lines_of(read("a.mem"));
    ASSERT_EQ(lines.size(), 2107u);
    EXPECT_EQ(lines[0], kMemfileHeader);
    EXPECT_EQ(lines[0].find_first_of(",\""), std::string::npos);
    // A channel line is its bare number followed by 13 quoted items; even the 0 and 1 flags are
    // written as quoted text.
    EXPECT_EQ(lines[1], "1,\"0101.1001\",\"Tag, 1\",\"1\",\"0\",\"1\",\"0\",\"0\",\"1\",\"0\",\"0\",\"1\",\"1\","
                        "\"  note, 1 ok\"");
    EXPECT_EQ(lines[1000].substr(0, 5), "1000,");
    // The blank line between channels and bank tags holds a single space.
    EXPECT_EQ(lines[1001], " ");
    // One space follows the tag number; the second space here belongs to the tag itself.
    EXPECT_EQ(lines[1002], "#$BT0  Bank, 0");
    EXPECT_EQ(lines[1013], "#$BT11  Bank, 11");
    // Ten SR lines follow the tags; in this table each holds a frequency of "0" and five empty
    // items.
    EXPECT_EQ(lines[1014], "SR0 ,\"0\",\"\",\"\",\"\",\"\"");
    EXPECT_EQ(lines[1024], "TD0 ,\"0\",\"Id, 0\",\"0\",\"0\",\"0\"");
    // TD lines run bank by bank, 100 IDs each, so ID 12 of bank 4 is lines[1024 + 412].
    EXPECT_EQ(lines[1024 + 412].substr(0, 7), "TD412 ,");
    EXPECT_EQ(lines[2024].substr(0, 22), "TID0 ,\"Bank 1 List 1\",");
    // Trunk settings of bank 0: (0 + s) % 4 for s = 0 to 9.
    EXPECT_EQ(lines[2034], "TSI0 ,\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\",\"0\",\"1\"");
    EXPECT_EQ(lines[2044], "#$TT0 0");
    // Trunk maps take three lines per bank, eight items a line; bank 0 row 0 holds M0 to M7.
    EXPECT_EQ(lines[2054], "#$TBS0,\"M0\",\"M1\",\"M2\",\"M3\",\"M4\",\"M5\",\"M6\",\"M7\"");
    EXPECT_EQ(lines[2084], "#$SD0,\"0\",\"1\",\"2\",\"3\",\"Range, 0\",\"\",\"\",\"\",\"\",\"\"");
    // LKM and LKS hold the scan and search bank sets as 0 or 1 per bank, from bank % 2 and (bank +
    // 1) % 2.
    EXPECT_EQ(lines[2094], "#$LKM,\"0\",\"1\",\"0\",\"1\",\"0\",\"1\",\"0\",\"1\",\"0\",\"1\"");
    EXPECT_EQ(lines[2095], "#$LKS,\"1\",\"0\",\"1\",\"0\",\"1\",\"0\",\"1\",\"0\",\"1\",\"0\"");
    EXPECT_EQ(lines[2096].substr(0, 15), "FIPS,\"100000\",\"");
    EXPECT_EQ(lines[2097], "PRCH0 1");
    EXPECT_EQ(lines[2106], "PRCH9 910");
}

TEST_F(MemfileTest, BankTagLinesFollowSavenames) {
    fill_full_table();
    setup_settings.savenames = 0;
    ASSERT_TRUE(save_memfile(file("none.mem")));
    EXPECT_EQ(lines_of(read("none.mem"))[1002], "#$BT0 None");
    // Reading a file saved with savenames 0 sets every tag, 0 to 11, to the written None.
    ASSERT_EQ(read_file(file("none.mem")), memfile_read_status::Ok);
    for (int n = 0; n <= 11; ++n) EXPECT_EQ(bank_tags[n], "None") << n;

    // Any other value keeps the tag lines, which the reader depends on.
    bank_tags[4] = "Kept";
    setup_settings.savenames = 2;
    ASSERT_TRUE(save_memfile(file("two.mem")));
    const auto lines = lines_of(read("two.mem"));
    ASSERT_EQ(lines.size(), 2107u);
    // lines[1006] is tag 4: 1002 + 4.
    EXPECT_EQ(lines[1006], "#$BT4 Kept");
}

TEST_F(MemfileTest, UnquotableCharactersAreReplaced) {
    fill_full_table();
    // Double quotes become single quotes and each CR or LF a space, so no value can end its item
    // or its line early.
    mem_table[kColTag][1][0] = "5\" dish";
    mem_table[kColComment][1][0] = "two\r\nlines, \"quoted\"";
    id_table[1][5][2] = "say \"hi\", ok";
    trunk_maps[3][1][4] = "a\nb";
    bank_tags[2] = "Line\rbreak";
    trunk_type[6] = "\n";
    ASSERT_TRUE(save_memfile(file("a.mem")));
    // Still 2107 lines, so no line break got into the file.
    EXPECT_EQ(lines_of(read("a.mem")).size(), 2107u);

    reset_tables();
    ASSERT_EQ(read_file(file("a.mem")), memfile_read_status::Ok);
    EXPECT_EQ(mem_table[kColTag][1][0], "5' dish");
    // The item after the tag still reads channel 1's trunk flag, so the replaced quote did not
    // shift the items.
    EXPECT_EQ(mem_table[kColTrunk][1][0], "1");
    EXPECT_EQ(mem_table[kColComment][1][0], "two  lines, 'quoted'");
    EXPECT_EQ(id_table[1][5][2], "say 'hi', ok");
    // Field 2 of ID 5 is 5 % 4 = 1, again showing that the items stayed in place.
    EXPECT_EQ(id_table[2][5][2], "1");
    EXPECT_EQ(trunk_maps[3][1][4], "a b");
    EXPECT_EQ(bank_tags[2], "Line break");
    // A value made only of a line end is written as one space.
    EXPECT_EQ(trunk_type[6], " ");
    EXPECT_EQ(priority_channels[9], 910);
}

// A file from elsewhere may hold line ends and tabs inside its quoted values
// and tag lines. None of them reaches a cell or a tag; the rest is read byte
// for byte, so the file written back is the one without them.
TEST_F(MemfileTest, ControlCharactersOfTheFileAreDropped) {
    fill_full_table();
    ASSERT_TRUE(save_memfile(file("clean.mem")));
    std::string bytes = read("clean.mem");
    // Each pair swaps a value of the clean file for one holding line ends, tabs, DEL or other
    // control bytes; the search fails the test if a value is missing.
    const std::pair<std::string, std::string> dirt[] = {
        {"\"Tag, 1\"", "\"Tag,\n\t 1\""},
        {"\"  note, 2 ok\"", "\"  note,\r\n 2\x7f ok\""},
        {"#$BT3  Bank, 3", "#$BT3 \t Bank, 3\x01"},
        {"\"Id, 7\"", "\"Id,\x1b 7\""},
        {"\"M304\"", "\"M3\r04\""},
        {"\"Range, 4\"", "\"Range,\b 4\""},
        {"\"100003\"", "\"1000\t03\""},
    };
    for (const auto& [from, to] : dirt) {
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    write("dirty.mem", bytes);

    reset_tables();
    ASSERT_EQ(read_file(file("dirty.mem")), memfile_read_status::Ok);
    EXPECT_EQ(mem_table[kColTag][1][0], "Tag, 1");
    EXPECT_EQ(mem_table[kColComment][2][0], "  note, 2 ok");
    // The tab and the \x01 are dropped, not replaced, while the tag's leading space stays.
    EXPECT_EQ(bank_tags[3], " Bank, 3");
    ASSERT_TRUE(save_memfile(file("again.mem")));
    // With every control byte dropped, the file written back equals the clean one.
    EXPECT_EQ(read("again.mem"), read("clean.mem"));
}

TEST_F(MemfileTest, FailedWriteIsReportedAndLeavesModifiedMark) {
    table_modified = 1;
    // A missing folder and a path that names a folder both fail the save.
    EXPECT_FALSE(save_memfile(file("no/such/folder/a.mem")));
    QDir().mkpath(QString::fromStdString(file("dir.mem")));
    EXPECT_FALSE(save_memfile(file("dir.mem")));
    // A failed save leaves the modified mark set, just as a successful one does.
    EXPECT_EQ(table_modified, 1);
}

TEST_F(MemfileTest, FileThatCannotBeWrittenStaysWholeAndSaysWhy) {
    const std::string path = file("radio.mem");
    ASSERT_TRUE(save_memfile(path));
    const std::string before = read("radio.mem");
    // The changed channel makes the new content differ from before, so a file still equal to
    // before can only be the old one.
    mem_table[kColFreq][1][0] = "0146.5200";
    expect_starved_writer_keeps_old_file(path, before, before.size() / 2, [&] { return save_memfile(path); });
}

TEST_F(MemfileTest, ShortExtensionPathGetsDefaultName) {
    const QString before = QDir::currentPath();
    // The save runs with the program folder as the current directory, so its result shows up in
    // files().
    QDir::setCurrent(QString::fromStdString(app_path));
    const bool ok = save_memfile(".mem");
    // The directory is restored before any assert, so a failing assert cannot leave it changed for
    // later tests.
    QDir::setCurrent(before);
    ASSERT_TRUE(ok);
    // A path that is only the extension is saved as bc250.mem, and no file named ".mem" is made.
    EXPECT_EQ(files(), std::vector<std::string>{"bc250.mem"});
}

TEST_F(MemfileTest, ReadsTheV102Fixture) {
    // Rows 0 to 101 of the Dummy bank and row 3 of the mirror hold a frequency before the read, so
    // the test can see which rows the read empties.
    for (int row = 0; row <= 101; ++row) mem_table[kColFreq][row][kDummyBank] = "0145.0000";
    mem_table[kColFreq][3][kSearchMirrorBank] = "0118.0000";
    // option9 makes the reader report each channel's tag to the callback.
    setup_settings.option9 = 1;
    std::vector<std::pair<int, std::string>> history;
    int shown = 0, hidden = 0, last_shown = 0;
    // The first hook counts its calls and keeps the last value it got; the second only counts; the
    // other two are left empty.
    set_main_hooks({[&](int v) { ++shown, last_shown = v; }, [&] { ++hidden; }, {}, {}});

    ASSERT_EQ(read_memfile(fixture_path("memfile_v102.mem"),
                           [&](int bank, const std::string& tag) { history.emplace_back(bank, tag); }),
              memfile_read_status::Ok);
    // The hooks capture locals by reference, so they are removed before the test ends and cannot
    // be called from a later test.
    set_main_hooks({});

    const std::string first[14] = {"1", "0145.2000", "Fire, North", "0", "1", "3", "0",
                                   "1", "150", "0", "1", "3", "8", "Relay, via hill 3"};
    for (int col = 0; col <= 13; ++col) EXPECT_EQ(mem_table[col][1][0], first[col]) << col;
    EXPECT_EQ(mem_table[kColTag][2][0], "  Lead blank");
    EXPECT_EQ(mem_table[kColComment][55][2], "5");  // an old stray quote cuts the value
    EXPECT_EQ(mem_table[kColTone][100][9], "291");
    EXPECT_EQ(mem_table[kColComment][100][9], "end");
    EXPECT_EQ(mem_table[kColTag][3][0], " ");
    EXPECT_EQ(bank_tags[0], "Air, civil");
    EXPECT_EQ(bank_tags[10], "Dummy");
    EXPECT_EQ(bank_tags[11], "Search");
    // The Dummy bank and the search-range mirror are emptied.
    EXPECT_EQ(mem_table[kColFreq][1][kDummyBank], "0");
    EXPECT_EQ(mem_table[kColTag][1][kDummyBank], "");
    EXPECT_EQ(mem_table[kColFreq][3][kSearchMirrorBank], "0");
    // Row 101 lies outside the emptied rows and keeps its frequency.
    EXPECT_EQ(mem_table[kColFreq][101][kDummyBank], "0145.0000");

    EXPECT_EQ(id_table[0][12][3], "2416");
    EXPECT_EQ(id_table[1][12][3], "Dispatch, main");
    EXPECT_EQ(id_table[2][12][3], "1");
    EXPECT_EQ(id_list_tags[9][9], "Bank 10 List 10");
    EXPECT_EQ(trunk_settings[1][1], "2");
    EXPECT_EQ(trunk_type[3], "2");
    EXPECT_EQ(trunk_maps[7][2][3], "S327");
    EXPECT_EQ(search_ranges[0][0], "0118.0000");
    EXPECT_EQ(search_ranges[4][0], "AIR, civil");
    EXPECT_EQ(search_ranges[5][0], "");
    EXPECT_EQ(scan_banks[3], 1);
    EXPECT_EQ(search_banks[8], 1);
    EXPECT_EQ(fips_codes[2], "001003");
    EXPECT_EQ(priority_channels[4], 407);
    EXPECT_EQ(priority_channels[9], 901);

    // One history entry per channel: 10 banks of 100.
    ASSERT_EQ(history.size(), 1000u);
    EXPECT_EQ(history[0], (std::pair<int, std::string>{0, "Fire, North"}));
    EXPECT_EQ(history[999].first, 9);
    // The first hook was called once per channel, last with 100, and the second only once.
    EXPECT_EQ(shown, 1000);
    EXPECT_EQ(last_shown, 100);
    EXPECT_EQ(hidden, 1);
    // A good read shows no message.
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(MemfileTest, TagHistoryOnlyWithOption9) {
    int calls = 0;
    // option9 is not set here, so the callback must never be called.
    ASSERT_EQ(read_memfile(fixture_path("memfile_v102.mem"), [&](int, const std::string&) { ++calls; }),
              memfile_read_status::Ok);
    EXPECT_EQ(calls, 0);
}

TEST_F(MemfileTest, ItemsSplitAcrossLinesReadTheSame) {
    ASSERT_EQ(read_file(fixture_path("memfile_v102.mem")), memfile_read_status::Ok);
    ASSERT_TRUE(save_memfile(file("whole.mem")));
    reset_tables();
    // This fixture holds the same items with some spread over several lines; saving it must give
    // the same bytes as saving the whole one.
    ASSERT_EQ(read_file(fixture_path("memfile_split_items.mem")), memfile_read_status::Ok);
    ASSERT_TRUE(save_memfile(file("split.mem")));
    EXPECT_EQ(read("split.mem"), read("whole.mem"));
    EXPECT_EQ(mem_table[kColComment][2][0], "");
    EXPECT_EQ(id_table[1][12][3], "Dispatch, main");
}

// Codes only a file holds may go to the scanner: a file saved while none were
// known must not make its empty slots (sent as "0") wipe the scanner's codes.
TEST_F(MemfileTest, FipsCodesCountAsKnownOnlyWhenTheFileHoldsOne) {
    // Saved before any FIPS code is set here.
    ASSERT_TRUE(save_memfile(file("none.mem")));
    fips_codes[4] = "001003";
    ASSERT_TRUE(save_memfile(file("one.mem")));

    // Each case presets fips_known to the opposite of its expected value, 1 - known, so the check
    // proves that the reader set it.
    const std::pair<const char*, int16_t> cases[] = {{"one.mem", 1}, {"none.mem", 0}};
    for (const auto& [name, known] : cases) {
        reset_tables();
        fips_known = 1 - known;
        ASSERT_EQ(read_file(file(name)), memfile_read_status::Ok);
        EXPECT_EQ(fips_known, known) << name;
    }
}

TEST_F(MemfileTest, V100LeavesFipsAndPriorityChannels) {
    // Seeded values that a V1.00 file must leave as they are.
    fips_codes[0] = "999999";
    priority_channels[4] = 450;
    ASSERT_EQ(read_file(fixture_path("memfile_v100.mem")), memfile_read_status::Ok);
    EXPECT_EQ(fips_codes[0], "999999");
    EXPECT_EQ(priority_channels[4], 450);
    EXPECT_EQ(mem_table[kColTag][1][0], "Fire, North");
    EXPECT_EQ(search_banks[8], 1);
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(MemfileTest, V101IsReadInFullAndForeignHeadersAreRefused) {
    std::string bytes = read_file_bytes(fixture_path("memfile_v102.mem")).value();
    // The first 16 bytes are the header; a V1.01 header of the same length keeps the rest of the
    // file intact.
    bytes.replace(0, 16, "PERDOX MEM V1.01");
    write("v101.mem", bytes);
    ASSERT_EQ(read_file(file("v101.mem")), memfile_read_status::Ok);
    // A V1.01 file also fills the priority channels, unlike the V1.00 one.
    EXPECT_EQ(priority_channels[4], 407);

    reset_tables();
    mem_table[kColFreq][1][0] = "0145.0000";
    bank_tags[0] = "Mine";
    // A header of the right length that names no maker is refused, and so is a wholly different
    // one.
    write("bare.mem", "V1.02 - no maker" + bytes.substr(16));
    write("other.mem", "SOMETHING ELSE\r\n");
    EXPECT_EQ(read_file(file("bare.mem")), memfile_read_status::NotCompatible);
    EXPECT_EQ(read_file(file("other.mem")), memfile_read_status::NotCompatible);
    EXPECT_EQ(dialog_script::messages(), (std::vector<std::string>{"File is not compatible with this version.",
                                                                    "File is not compatible with this version."}));
    // A refused file changes no table: the seeded cells and the empty row 2 stay as they were.
    EXPECT_EQ(mem_table[kColFreq][1][0], "0145.0000");
    EXPECT_EQ(mem_table[kColFreq][2][0], "");
    EXPECT_EQ(bank_tags[0], "Mine");
}

TEST_F(MemfileTest, TruncatedFixtureKeepsWhatWasRead) {
    bank_tags[0] = "Mine";
    mem_table[kColFreq][1][kDummyBank] = "0145.0000";
    int hidden = 0;
    set_main_hooks({[](int) {}, [&] { ++hidden; }, {}, {}});
    ASSERT_EQ(read_file(fixture_path("memfile_truncated.mem")), memfile_read_status::Failed);
    set_main_hooks({});
    // The fixture ends in bank 2, channel 55, with the item counter at 6.
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Not a valid file! Line: 2 / 55 / 6 Error: 62"});
    // The second hook is called once even when the read fails.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(mem_table[kColTag][1][0], "Fire, North");
    EXPECT_EQ(mem_table[kColTag][55][2], "Police");
    // Items 0 to 5 of channel 55 were read, the delay being item 5; the spare flag, item 6, was
    // not.
    EXPECT_EQ(mem_table[kColDelay][55][2], "0");
    EXPECT_EQ(mem_table[kColSpare][55][2], "");
    // The channels after the cut and the Dummy bank were emptied before reading, so they hold 0
    // rather than old values.
    EXPECT_EQ(mem_table[kColFreq][56][2], "0");
    EXPECT_EQ(mem_table[kColFreq][1][kDummyBank], "0");
    // The tag lines were never reached, so bank tag 0 keeps its old value.
    EXPECT_EQ(bank_tags[0], "Mine");
}

TEST_F(MemfileTest, MissingFileClearsLoadLast) {
    setup_settings.loadlast = 1;
    mem_table[kColFreq][1][0] = "0145.0000";
    ASSERT_EQ(read_file(file("gone.mem")), memfile_read_status::Failed);
    // No loop position was reached, so all three places are empty.
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Not a valid file! Line:  /  /  Error: 53"});
    // A missing file turns loadlast off and leaves the tables as they were.
    EXPECT_EQ(setup_settings.loadlast, 0);
    EXPECT_EQ(mem_table[kColFreq][1][0], "0145.0000");
}

// The three numbers count the loops over banks, over the lines of a bank or
// section, and over the items of a line; a finished loop leaves its counter
// one past its end, and later loops reuse the counters.
TEST_F(MemfileTest, EarlyEndNamesTheLoopPositionsReached) {
    fill_full_table();
    ASSERT_TRUE(save_memfile(file("full.mem")));
    const auto lines = lines_of(read("full.mem"));
    auto first = [&](std::size_t n) { return std::vector<std::string>(lines.begin(), lines.begin() + n); };
    // Each case is a prefix of full.mem plus the positions the message must name. With 254 whole
    // channel lines, banks 0 and 1 are full and bank 2 holds 1 to 54; the cut line has two items,
    // so the message names 2 / 55 / 2. After all 1001 channel lines the finished loops stand at 10
    // / 101 / 13, and the bank tags restart the bank counter from 0.
    struct test_case {
        std::string bytes;
        const char* where;
    } cases[] = {
        {"", " /  / "},
        {joined(first(1)), "0 / 1 / 0"},
        {joined(first(1 + 254)) + "255,\"0460.1250\",", "2 / 55 / 2"},
        {joined(first(1 + 254)) + "255,\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",",
         "2 / 55 / 13"},
        {joined(first(1001)), "10 / 101 / 13"},
        {joined(first(1002)), "0 / 101 / 13"},
        {joined(first(1002 + 5)), "5 / 101 / 13"},
        {joined(first(1014 + 3)), "12 / 3 / 13"},
        {joined(first(1024 + 150)), "1 / 50 / 5"},
        {joined(first(2044 + 4)), "4 / 100 / 10"},
        {joined(first(2084 + 10)), "10 / 10 / 10"},
        {joined(first(2097)), "0 / 10 / 16"},
        {joined(first(2097 + 4)), "4 / 10 / 16"},
    };
    for (const test_case& c : cases) {
        // Activated anew for each case, so the comparison below sees only this read's message.
        dialog_script::activate();
        write("cut.mem", c.bytes);
        EXPECT_EQ(read_file(file("cut.mem")), memfile_read_status::Failed) << c.where;
        EXPECT_EQ(dialog_script::messages(),
                  std::vector<std::string>{"Not a valid file! Line: " + std::string(c.where) + " Error: 62"});
    }
}

// A line that does not hold the items its place asks for stops the read
// there and names it: the lines before it are read, nothing from it on, so
// nothing is taken from the wrong line. Written back, every line is either
// the good file's or what the tables held before.
TEST_F(MemfileTest, ADamagedLineIsToldAndNothingFromItOnIsRead) {
    fill_full_table();
    ASSERT_TRUE(save_memfile(file("good.mem")));
    const auto good = lines_of(read("good.mem"));
    reset_tables();
    // before.mem is the empty table after the read's own clearing, the state every line from the
    // damaged one on must match.
    clear_banks_for_read();
    ASSERT_TRUE(save_memfile(file("before.mem")));
    const auto before = lines_of(read("before.mem"));

    struct test_case {
        std::size_t line;  // counted from 0
        line_damage damage;
        const char* where;
    } cases[] = {
        {950, item_too_many, "9 / 50 / "},     // channel 950
        {5, item_too_few, "0 / 5 / "},         // channel 5
        {5, quote_left_open, "0 / 5 / "},
        {1000, item_too_few, "9 / 100 / "},    // the last channel, before the blank line
        {1000, quote_left_open, "9 / 100 / "},
        {1024 + 412, item_too_many, "4 / 12 / "},  // trunk ID 12 of bank 4
        {2024 + 3, quote_left_open, "3 / 100 / "},  // ID list tags of bank 3
        {2034 + 9, item_too_few, "9 / 100 / "},     // trunk settings of bank 9, before the trunk types
        {2054 + 3 * 3 + 1, quote_left_open, "3 / 1 / "},  // trunk map of bank 3, row 1
        {2084 + 5, item_too_many, "10 / 5 / "},     // search range 5
        {2095, item_too_few, "10 / 10 / "},         // active search banks
        {2096, item_too_few, "10 / 10 / "},         // FIPS codes, before the priority channels
        {2096, item_too_many, "10 / 10 / "},
        {2097 + 4, item_too_many, "4 / 10 / "},     // priority channel of bank 4
    };
    for (const test_case& c : cases) {
        write("damaged.mem", with_damaged_line(read("good.mem"), c.line, c.damage));
        reset_tables();
        dialog_script::activate();
        // The damaged line numbered from 1, used only in failure texts.
        const std::string at = std::to_string(c.line + 1);
        EXPECT_EQ(read_file(file("damaged.mem")), memfile_read_status::Failed) << at;
        // The message names the loop positions, then, after a CR LF, the damaged line as
        // damaged_line_named gives it.
        EXPECT_EQ(dialog_script::messages(),
                  std::vector<std::string>{"Not a valid file! Line: " + std::string(c.where) + " Error: 59\r\n" +
                                           damaged_line_named(c.line)});

        ASSERT_TRUE(save_memfile(file("after.mem")));
        const auto after = lines_of(read("after.mem"));
        ASSERT_EQ(after.size(), good.size());
        // The header is the same in both files and is skipped. Lines before the damaged one must
        // equal the good file; the damaged line and every line after it must equal before.
        for (std::size_t n = 1; n < after.size(); ++n)
            ASSERT_EQ(after[n], n < c.line ? good[n] : before[n]) << "damaged line " << at << ", line " << n + 1;
    }
}

// Line ends of any kind, and a file without the last one, read as the writer's.
TEST_F(MemfileTest, LineEndsOfEveryKindReadTheSame) {
    fill_full_table();
    ASSERT_TRUE(save_memfile(file("good.mem")));
    const std::string good = read("good.mem");
    const auto lines = lines_of(good);
    auto ended_by = [&](const std::string& end) {
        std::string bytes;
        for (const auto& l : lines) bytes += l + end;
        return bytes;
    };
    // Every line ended by LF alone, every line ended by CR alone, and the writer's file without
    // its last CR LF.
    for (const std::string& bytes : {ended_by("\n"), ended_by("\r"), good.substr(0, good.size() - 2)}) {
        write("other.mem", bytes);
        reset_tables();
        ASSERT_EQ(read_file(file("other.mem")), memfile_read_status::Ok);
        ASSERT_TRUE(save_memfile(file("again.mem")));
        // Each form must save back to exactly the writer's own bytes.
        EXPECT_EQ(read("again.mem"), good);
    }
    EXPECT_TRUE(dialog_script::messages().empty());
}
