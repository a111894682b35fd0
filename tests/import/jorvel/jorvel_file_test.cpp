// The reader of the older JORVEL memory files: what every version level fills
// and leaves, files it refuses, and files cut short.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "import/jorvel/jorvel_file.h"
#include "support/damaged_lines.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {
class JorvelFileTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Bank 4 is the bank on show while reading; the level test expects its channels past 50 to
        // come out as "Empty" with a one-space tag.
        current_bank = 4;  // no fixture channel lives here
        // Every frequency cell of banks 0..11, rows 0..100, starts as "0999.0000", so any cell
        // still holding it was never touched by the reader; RefusedFilesChangeNothing relies on
        // this.
        for (int b = 0; b <= 11; ++b)
            for (int row = 0; row <= 100; ++row) mem_table[kColFreq][row][b] = "0999.0000";
        // Level 1 files carry no bank tags, so a "kept" tag after the read shows that the reader
        // left tags alone.
        for (int n = 0; n < 12; ++n) bank_tags[n] = "kept";
        id_table[0][5][2] = "kept";
        id_list_tags[0][0] = "kept";
        trunk_settings[2][0] = "kept";
        trunk_type[3] = "k";
        for (int c = 0; c < 8; ++c) trunk_maps[c][0][0] = "kept";
        for (int f = 0; f < 10; ++f) search_ranges[f][0] = "kept";
        scan_banks[0] = 7;
        search_banks[1] = 7;
        fips_codes[0] = "kept";
        // No level writes FIPS codes or priority channels, so these seeds must survive every read.
        priority_channels[0] = 42;
    }

    // Runs the reader with a before_clear hook that counts its calls, so a test can tell whether
    // memory was cleared before any write; refused files must leave the count at 0.
    jorvel_read_result read(const std::string& path) {
        jorvel_hooks hooks;
        hooks.before_clear = [this] { ++clears; };
        return read_jorvel_file(path, hooks);
    }

    // Counts before_clear calls over the life of the test object; SetUp does not reset it.
    int clears = 0;
};

// Pairs a fixture file with the version level the reader should give it; V1.01 and V1.02 share
// level 2.
struct level_case {
    const char* file;
    int level;
};
// Lets gtest print the file name for a failing parameter instead of raw bytes.
void PrintTo(const level_case& c, std::ostream* os) { *os << c.file; }

class JorvelLevelTest : public JorvelFileTest, public ::testing::WithParamInterface<level_case> {};

TEST_P(JorvelLevelTest, FillsWhatItsLevelHoldsAndLeavesTheRest) {
    const auto [file, level] = GetParam();
    const jorvel_read_result result = read(fixture_path(file));
    EXPECT_EQ(result.read, jorvel_read_status::Ok);
    EXPECT_TRUE(dialog_script::messages().empty());
    // Bank tags come in at level 2, so level 1 must report that none were read.
    EXPECT_EQ(result.bank_tags_read, level >= 2);

    // Channels 1..50 of every bank from the file, 51..100 empty.
    const std::string first[] = {"1", "0145.2000", "Fire, North", "0", "1", "3", "0", "1", "150", "0", "1", "3", "8"};
    // Channel 1 of bank 0 is checked column by column against first[], with the column index
    // streamed so a failure names it.
    for (int col = 0; col <= 12; ++col) EXPECT_EQ(mem_table[col][1][0], first[col]) << col;
    EXPECT_EQ(mem_table[kColComment][1][0], level >= 7 ? "Relay, hill 3" : "");
    EXPECT_EQ(mem_table[kColNumber][7][3], "157");
    EXPECT_EQ(mem_table[kColTag][7][3], "  Lead blank");
    EXPECT_EQ(mem_table[kColFreq][50][9], "0855.9875");
    // An empty channel in the file is stored as "0", which replaces the 0999.0000 seed.
    EXPECT_EQ(mem_table[kColFreq][2][0], "0");
    // Rows 51..100 are not in the file, yet they read "0" rather than the seed, so the reader
    // empties them too, including the Dummy and search-mirror banks.
    for (int b : {0, 9}) EXPECT_EQ(mem_table[kColFreq][51][b], "0");
    EXPECT_EQ(mem_table[kColFreq][100][kDummyBank], "0");
    EXPECT_EQ(mem_table[kColFreq][1][kSearchMirrorBank], "0");
    // The bank on show is what clear_bank leaves past channel 50.
    EXPECT_EQ(mem_table[kColFreq][1][4], "0");
    EXPECT_EQ(mem_table[kColFreq][51][4], "Empty");
    EXPECT_EQ(mem_table[kColTag][51][4], " ");

    EXPECT_EQ(bank_tags[0], level >= 2 ? "Police" : "kept");
    EXPECT_EQ(bank_tags[1], level >= 2 ? "Fire, Rescue" : "kept");
    EXPECT_EQ(bank_tags[3], level >= 2 ? "" : "kept");
    EXPECT_EQ(bank_tags[10], level >= 2 ? "Spare D" : "kept");
    EXPECT_EQ(bank_tags[11], level >= 2 ? "Search S" : "kept");

    // id_table[1] had no seed, so below level 3 it keeps its empty default, while
    // id_table[0][5][2] keeps "kept".
    EXPECT_EQ(id_table[1][5][2], level >= 3 ? "Dispatch" : "");
    EXPECT_EQ(id_table[0][5][2], level >= 3 ? "1234" : "kept");
    EXPECT_EQ(id_table[4][99][9], level >= 3 ? "1" : "");
    EXPECT_EQ(id_list_tags[0][0], level >= 3 ? "B1 L1" : "kept");

    EXPECT_EQ(trunk_settings[2][0], level >= 4 ? "2" : "kept");
    EXPECT_EQ(trunk_type[3], level >= 4 ? "3" : "k");
    // Level 4 fills trunk map 2 but not map 3; map 3 and map 7, row 2, item 9 wait for level 5.
    EXPECT_EQ(trunk_maps[2][0][0], level >= 4 ? "M002" : "kept");
    EXPECT_EQ(trunk_maps[3][0][0], level >= 5 ? "M003" : "kept");
    EXPECT_EQ(trunk_maps[7][2][9], level >= 5 ? "M927" : "");

    // clear_bank empties fields 0..4 of the ranges; the file may refill them.
    EXPECT_EQ(search_ranges[0][0], level >= 6 ? "0118.0000" : "");
    EXPECT_EQ(search_ranges[4][2], level >= 6 ? "Range 2" : "");
    // Field 5 lies outside the fields 0..4 that clear_bank empties and that the file fills, so it
    // keeps its seed at every level.
    EXPECT_EQ(search_ranges[5][0], "kept");

    // Scan and search bank flags come in only at level 7; below that the seeded 7 stays.
    EXPECT_EQ(scan_banks[0], level >= 7 ? 1 : 7);
    EXPECT_EQ(search_banks[1], level >= 7 ? 1 : 7);

    EXPECT_EQ(fips_codes[0], "kept");
    EXPECT_EQ(priority_channels[0], 42);
}

// The name generator takes substr(7, 4) of names such as "jorvel_v100.mem", which gives "v100" as
// the case name.
INSTANTIATE_TEST_SUITE_P(EveryVersion, JorvelLevelTest,
                         ::testing::Values(level_case{"jorvel_v100.mem", 1}, level_case{"jorvel_v101.mem", 2},
                                           level_case{"jorvel_v102.mem", 2}, level_case{"jorvel_v103.mem", 3},
                                           level_case{"jorvel_v104.mem", 4}, level_case{"jorvel_v105.mem", 5},
                                           level_case{"jorvel_v106.mem", 6}, level_case{"jorvel_v107.mem", 7}),
                         [](const auto& info) { return std::string(info.param.file).substr(7, 4); });

TEST(JorvelLevel, TheLastVersionTextHeldCounts) {
    const std::pair<const char*, int> cases[] = {
        {"JORVEL 780 MEM V1.00", 1}, {"780 V1.01", 2},     {"780 V1.02", 2},          {"780 V1.03", 3},
        {"780 V1.06", 6},            {"780 V1.07 V1.03", 7}, {"780 V1.03 and V1.07", 7}, {"780 V1.05 V1.01", 5},
        {"780 V1.08", 0},            {"780", 0},
    };
    // From the cases, the highest version text wins wherever it stands, so "V1.05 V1.01" gives 5
    // and "V1.03 and V1.07" gives 7; an unknown "V1.08", or no version at all, gives 0.
    for (const auto& [item, level] : cases) EXPECT_EQ(jorvel_level(item), level) << item;
}

// Line ends and tabs inside quoted values or tag lines never reach a cell or a tag.
TEST_F(JorvelFileTest, ControlCharactersOfTheFileAreDropped) {
    std::string bytes = read_file_bytes(fixture_path("jorvel_v107.mem")).value();
    // A CR LF and a tab go into channel 1's quoted tag, a LF and a DEL go into its comment, and a
    // tab goes into the first bank tag line; the reader must strip them without splitting the
    // line.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Fire, North\"", "\"Fire,\r\n\t North\""},
                                   {"\"Relay, hill 3\"", "\"Relay,\n hill\x7f 3\""},
                                   {"#$BT0 Police", "#$BT0 Pol\tice"}}) {
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    write("dirty.mem", bytes);
    ASSERT_EQ(read(file("dirty.mem")).read, jorvel_read_status::Ok);
    EXPECT_EQ(mem_table[kColTag][1][0], "Fire, North");
    EXPECT_EQ(mem_table[kColComment][1][0], "Relay, hill 3");
    EXPECT_EQ(mem_table[kColFreq][2][0], "0");  // the next channel where it belongs
    EXPECT_EQ(bank_tags[0], "Police");
}

// A file refused for its header leaves every table alone: nothing was read.
TEST_F(JorvelFileTest, RefusedFilesChangeNothing) {
    // The header names no 780 model, so it draws the same not-JORVEL message as a file of the
    // other format.
    write("no780.mem", "JORVEL MEM V1.05 - no model\r\n");
    // A 780 header without any version text gives level 0, which is reported as incompatible.
    write("noversion.mem", "JORVEL 780 MEM - no version\r\n1,\"0145.0000\"\r\n");
    // An empty file ends before the header (Error 62), and a missing file fails to open (Error
    // 53); both show blank positions.
    write("empty.mem", "");
    const std::pair<std::string, std::string> cases[] = {
        {fixture_path("memfile_v102.mem"), "This is not an JORVEL file! For TOLVEN mem files select FILE _ OPEN"},
        {file("no780.mem"), "This is not an JORVEL file! For TOLVEN mem files select FILE _ OPEN"},
        {file("noversion.mem"), "File is not compatible."},
        {file("empty.mem"), "Not a valid file! Line:  /  /  Error: 62"},
        {file("missing.mem"), "Not a valid file! Line:  /  /  Error: 53"},
    };
    for (const auto& [path, message] : cases) {
        // Shown dialogs pile up across reads, so each case clears them first to compare only its
        // own message.
        dialog_script::shown().clear();
        EXPECT_EQ(read(path).read, jorvel_read_status::Refused) << path;
        EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{message}) << path;
    }
    // Refusal comes before before_clear for every case, so memory is never cleared.
    EXPECT_EQ(clears, 0);
    EXPECT_EQ(mem_table[kColFreq][1][0], "0999.0000");
    // Row 51 of the bank on show still holds the seed rather than "Empty", which shows that
    // clear_bank never ran.
    EXPECT_EQ(mem_table[kColFreq][51][4], "0999.0000");
    EXPECT_EQ(search_ranges[0][0], "kept");
    EXPECT_EQ(bank_tags[0], "kept");
}

// A file cut short says where it stopped and keeps what came before.
TEST_F(JorvelFileTest, FileCutShortKeepsWhatWasRead) {
    const std::string full = read_file_bytes(fixture_path("jorvel_v105.mem")).value();
    // Channel 130 is bank 2, row 30: its line stops after the tag.
    const std::size_t line130 = full.find("\r\n130,") + 2;
    write("channels.mem", full.substr(0, line130) + "130,\"0\",\"\"");
    // Trunk maps of bank 4, row 1, after three of their eight items.
    const std::size_t maps = full.find("#$TBS4,");
    // The second "#$TBS4," line is row 1 of bank 4's trunk maps; it is cut after three quoted
    // items, so the message reads "4 / 1 / 3".
    const std::size_t row1 = full.find("#$TBS4,", maps + 1);
    write("maps.mem", full.substr(0, row1) + "#$TBS4,\"a\",\"b\",\"c\"");

    EXPECT_EQ(read(file("channels.mem")).read, jorvel_read_status::Failed);
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Not a valid file! Line: 2 / 30 / 3 Error: 62"});
    EXPECT_EQ(mem_table[kColFreq][1][0], "0145.2000");
    EXPECT_EQ(mem_table[kColNumber][29][2], "129");
    EXPECT_EQ(mem_table[kColFreq][30][2], "0");
    EXPECT_EQ(mem_table[kColFreq][7][3], "0");  // not reached
    // Bank tags follow the channels in the file, so a cut among the channels leaves them at their
    // seed.
    EXPECT_EQ(bank_tags[0], "kept");

    dialog_script::shown().clear();
    const jorvel_read_result maps_result = read(file("maps.mem"));
    EXPECT_EQ(maps_result.read, jorvel_read_status::Failed);
    // The maps file got past the tag lines before its cut, so it reports tags read even though the
    // read failed.
    EXPECT_TRUE(maps_result.bank_tags_read);
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Not a valid file! Line: 4 / 1 / 3 Error: 62"});
    EXPECT_EQ(bank_tags[0], "Police");
    EXPECT_EQ(trunk_type[3], "3");
    // The third item "c" of the cut row is kept, while trunk_maps[0][2][4] of the following row
    // stays empty.
    EXPECT_EQ(trunk_maps[2][1][4], "c");
    EXPECT_EQ(trunk_maps[0][2][4], "");
    // Each of the two cut files passed the header and cleared memory once before failing.
    EXPECT_EQ(clears, 2);
}

// A line with an item too many or too few, or a quote left open, stops the
// read there and is named: the lines before it are read, nothing from it on.
TEST_F(JorvelFileTest, ADamagedLineIsToldAndNothingFromItOnIsRead) {
    // A cell holds a reference into a table, so each case can name the cells to inspect once its
    // read is done.
    struct cell {
        const std::string& value;
        const char* expected;
    };
    struct test_case {
        const char* file;
        std::size_t line;  // counted from 0
        line_damage damage;
        const char* where;
        cell last_read, first_unread;
    } cases[] = {
        {"jorvel_v105.mem", 5, item_too_few, "0 / 5 / ",
         {mem_table[kColNumber][4][0], "4"}, {mem_table[kColNumber][5][0], ""}},
        {"jorvel_v107.mem", 5, item_too_many, "0 / 5 / ",
         {mem_table[kColNumber][4][0], "4"}, {mem_table[kColNumber][5][0], ""}},
        {"jorvel_v107.mem", 5, quote_left_open, "0 / 5 / ",
         {mem_table[kColNumber][4][0], "4"}, {mem_table[kColNumber][5][0], ""}},
        // The last channel, before the blank line.
        {"jorvel_v101.mem", 500, item_too_few, "9 / 50 / ",
         {mem_table[kColNumber][49][9], "499"}, {mem_table[kColNumber][50][9], ""}},
        // The first trunk map, of three values at this level.
        {"jorvel_v104.mem", 1554, item_too_many, "0 / 0 / ", {trunk_type[9], "1"}, {trunk_maps[0][0][0], "kept"}},
    };
    for (const test_case& c : cases) {
        // SetUp is called again to reseed the tables; clears keeps counting but is not checked
        // here.
        SetUp();  // every case starts from the same memory
        write("damaged.mem", with_damaged_line(read_file_bytes(fixture_path(c.file)).value(), c.line, c.damage));
        dialog_script::shown().clear();
        EXPECT_EQ(read(file("damaged.mem")).read, jorvel_read_status::Failed) << c.file << " " << c.line;
        EXPECT_EQ(dialog_script::messages(),
                  std::vector<std::string>{"Not a valid file! Line: " + std::string(c.where) + " Error: 59\r\n" +
                                           damaged_line_named(c.line)});
        // The row before the damaged line must already hold its number, and the damaged row must
        // hold nothing.
        EXPECT_EQ(c.last_read.value, c.last_read.expected) << c.file << " " << c.line;
        EXPECT_EQ(c.first_unread.value, c.first_unread.expected) << c.file << " " << c.line;
        // A failed read still leaves row 51 at "0" rather than the seed.
        EXPECT_EQ(mem_table[kColFreq][51][0], "0");  // the memory was replaced
    }
}
}  // namespace
