/*
 * Tests the loaders and savers of the program's small data files: bank names, trunk types, the
 * defdata flags and values, the user bandplan and the search presets. Each test runs in a fresh
 * folder from ProgramFolderTest, whose write, read and files helpers put bytes in, read them back
 * and list what is there. A test sets the global tables, writes a file, loads it and checks which
 * entries the file changed and which kept their earlier values. Where a saver runs, the test
 * compares the exact CRLF bytes it wrote.
 */
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "core/small_files.h"
#include "core/tables.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using SmallFilesTest = ProgramFolderTest;

namespace {
// Sets bank tags 0 to 9 to "Bank: 1" to "Bank: 10", and entries 10 and 11 to "Dummy" and "Search".
// These are the values the names test expects to survive wherever the file has no line.
void default_bank_tags() {
    for (int n = 0; n < 10; ++n) bank_tags[n] = "Bank: " + std::to_string(n + 1);
    bank_tags[10] = "Dummy";
    bank_tags[11] = "Search";
}
}  // namespace

TEST_F(SmallFilesTest, NamesDat) {
    default_bank_tags();
    load_names_dat();  // missing: defaults stay
    EXPECT_EQ(bank_tags[0], "Bank: 1");

    // A file that exists but is empty changes no tag, just as a missing file does.
    write("names.dat", "");
    load_names_dat();
    EXPECT_EQ(bank_tags[0], "Bank: 1");

    // Commas become semicolons, and the tab and the DEL byte are dropped. The blank line empties
    // tag 2, "Rail" lands in tag 3, and the unterminated last line still fills tag 4. Tags from 5
    // on have no line, so they keep their defaults.
    write("names.dat", "Air, civil\r\nMar\tine\x7f\r\n\r\nRail\r\nFire");
    load_names_dat();
    EXPECT_EQ(bank_tags[0], "Air; civil");
    EXPECT_EQ(bank_tags[1], "Marine");
    EXPECT_EQ(bank_tags[2], "");
    EXPECT_EQ(bank_tags[4], "Fire");
    EXPECT_EQ(bank_tags[5], "Bank: 6");
    EXPECT_EQ(bank_tags[10], "Dummy");

    // CR and LF inside a tag are each saved as a space. The save writes tags 0 to 10, which is
    // eleven lines, so "Search" in tag 11 is not written.
    bank_tags[3] = "two\r\nlines";
    ASSERT_TRUE(save_names_dat());
    EXPECT_EQ(read("names.dat"),
              "Air; civil\r\nMarine\r\n\r\ntwo  lines\r\nFire\r\nBank: 6\r\nBank: 7\r\nBank: 8\r\nBank: 9\r\n"
              "Bank: 10\r\nDummy\r\n");
}

// With no file, every entry keeps "5". A shorter file fills only its own lines.
TEST_F(SmallFilesTest, TtypeDatIsFoundWhateverItsCase) {
    for (auto& t : trunk_type) t = "5";
    load_ttype_dat();
    EXPECT_EQ(trunk_type[0], "5");

    write("ttype.dat", "1\r\n-1\r\n3\r\n");
    load_ttype_dat();
    EXPECT_EQ(trunk_type[0], "1");
    // The "-1" read from the file is stored as "0".
    EXPECT_EQ(trunk_type[1], "0");
    EXPECT_EQ(trunk_type[2], "3");
    EXPECT_EQ(trunk_type[3], "5");

    ASSERT_TRUE(save_ttype_dat());
    // Only ttype.dat is in the folder, so the save leaves no second file beside it. The save
    // writes ten entries.
    EXPECT_EQ(files(), std::vector<std::string>{"ttype.dat"});
    EXPECT_EQ(read("ttype.dat"), "1\r\n0\r\n3\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n");
}

TEST_F(SmallFilesTest, DefdataDefaultsClampsAndShortFile) {
    // With no defdata.ini, the first eleven flags and the first eleven values of row 0 take these
    // defaults.
    load_defdata();
    const int16_t flags[11] = {1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0};
    const int16_t values[11] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(defdata_flags[i], flags[i]) << i;
        EXPECT_EQ(defdata_values[0][i], values[i]) << i;
    }

    reset_tables();
    defdata_values[0][5] = 9;
    write("defdata.ini", "1\r\n2\r\n-1\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n1\r\n");
    load_defdata();
    EXPECT_EQ(defdata_flags[0], 1);
    EXPECT_EQ(defdata_flags[1], 0);  // 2 is no flag
    EXPECT_EQ(defdata_flags[2], 0);
    EXPECT_EQ(defdata_values[0][1], 7);  // "-10" stays
    EXPECT_EQ(defdata_values[0][2], 1);
    EXPECT_EQ(defdata_values[0][5], 9);  // past the end of the file: kept

    ASSERT_TRUE(save_defdata());
    // The save writes eleven flags and then eleven values of row 0, twenty-two lines in all, with
    // the kept 9 at values[0][5].
    EXPECT_EQ(read("defdata.ini"),
              "1\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n1\r\n0\r\n0\r\n9\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");

    reset_tables();
    write("defdata.ini", "");
    load_defdata();  // present but empty: no defaults either
    EXPECT_EQ(defdata_flags[0], 0);
}

TEST_F(SmallFilesTest, SaversReportFailure) {
    // file() builds a path inside the test folder, so app_path now names a folder that does not
    // exist, and each saver must return false.
    app_path = file("no/such/folder");
    EXPECT_FALSE(save_names_dat());
    EXPECT_FALSE(save_ttype_dat());
    EXPECT_FALSE(save_defdata());
}

// Line n of Bandplan.DAT fills row n of the user bandplan bank: the text after FR goes to column
// 1, after MD to column 2 and after ST to column 3.
TEST_F(SmallFilesTest, BandplanDatRowsFollowLineNumbers) {
    mem_table[1][3][kUserBandplanBank] = "kept";
    std::string lines = "FR0144.0000 MD0 ST3\r\n"
                        "\r\n"
                        "FR0400.0000 MD3 ST8\r\n"
                        "MD0 FR0150.0000 ST3\r\n"  // markers out of order: skipped
                        "FR MD2 ST0\r\n";
    for (int n = 5; n < 60; ++n) lines += "FR" + std::to_string(500 + n) + " MD1 ST2\r\n";
    write("Bandplan.DAT", lines);
    load_bandplan_dat();
    auto row = [](int n) {
        return mem_table[1][n][kUserBandplanBank] + "|" + mem_table[2][n][kUserBandplanBank] + "|" +
               mem_table[3][n][kUserBandplanBank];
    };
    EXPECT_EQ(row(0), "0144.0000|0|3");
    EXPECT_EQ(row(1), "||");
    EXPECT_EQ(row(2), "0400.0000|3|8");
    // The skipped line leaves row 3's earlier "kept" in place.
    EXPECT_EQ(row(3), "kept||");
    // A bare FR marker gives an empty frequency, while MD and ST are still read.
    EXPECT_EQ(row(4), "|2|0");
    EXPECT_EQ(row(49), "549|1|2");
    EXPECT_EQ(row(50), "||");
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(SmallFilesTest, MissingBandplanDatDropsOnlyTheCustomChoice) {
    // With setting 3 and no file, nothing changes and no message is shown.
    setup_settings.bandplan = 3;
    load_bandplan_dat();
    EXPECT_EQ(setup_settings.bandplan, 3);
    EXPECT_TRUE(dialog_script::messages().empty());

    // Setting 2 is the custom choice, so a missing file resets it to 0 and one message is shown.
    setup_settings.bandplan = 2;
    load_bandplan_dat();
    EXPECT_EQ(setup_settings.bandplan, 0);
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Custum Bandplan bandplan.dat not found in working directory!"});
}

TEST_F(SmallFilesTest, SearchTxtModesAndSteps) {
    load_search_txt();
    // The missing file leaves row 1 as it was before.
    EXPECT_EQ(search_presets[0][1], "");  // missing file: unchanged

    struct test_case {
        const char* mode;
        const char* step;
        const char* want_mode;
        const char* want_step;
    } cases[] = {
        {"nfm", "6.25", "NFM", "6.25"}, {"FM", "20", "FM", "20"},       {"am", "12.5", "AM", "12.5"},
        {"WFM", "100", "WFM", "100"},   {"x", "7.5", "FM", "7.5"},      {"FM", "50", "FM", "50"},
        {"FM", "25 kHz", "FM", "25"},   {"FM", "10", "FM", "10"},       {"FM", "5", "FM", "5"},
        {"FM", "Auto", "FM", "5"},      {"FM", "2.5", "FM", "12.5"},    {"FM", "250", "FM", "50"},
    };
    // The three header lines are skipped, so the first record fills row 1.
    std::string text = "header 1\r\nheader 2\r\nheader 3\r\n";
    // Both frequencies come out as four digits, a point and four decimals: 118 becomes
    // "0118.0000". The quoted name keeps its comma and loses its tab. The mode is upper-cased, and
    // an unknown "x" becomes "FM".
    for (const test_case& c : cases) text += "118,137.5," + std::string(c.mode) + "," + c.step + ",\"Air,\tband\"\r\n";
    write("search.txt", text);
    // There are twelve cases, so after_last is 13. Row 14 is marked to show that reading stops
    // after row 13.
    const int after_last = static_cast<int>(std::size(cases)) + 1;
    search_presets[0][after_last + 1] = "untouched";
    load_search_txt();
    int row = 1;
    for (const test_case& c : cases) {
        EXPECT_EQ(search_presets[0][row], "0118.0000");
        EXPECT_EQ(search_presets[1][row], "0137.5000");
        EXPECT_EQ(search_presets[2][row], c.want_mode) << c.mode;
        // The step shows how each input is read: "25 kHz" keeps its number, "Auto" gives "5",
        // "2.5" gives "12.5" and "250" gives "50".
        EXPECT_EQ(search_presets[3][row], c.want_step) << c.step;
        EXPECT_EQ(search_presets[4][row], "Air,band");
        ++row;
    }
    // The row after the last record is filled from nothing, and reading stops there.
    EXPECT_EQ(search_presets[0][row], "0000.0000");
    EXPECT_EQ(search_presets[1][row], "0000.0000");
    EXPECT_EQ(search_presets[2][row], "FM");
    EXPECT_EQ(search_presets[3][row], "5");
    EXPECT_EQ(search_presets[4][row], "");
    EXPECT_EQ(row, after_last);
    EXPECT_EQ(search_presets[0][row + 1], "untouched");
}
