// The hit lines, the history they enter and its export, without a window.
#include "panel/hits/hit_history.h"
#include "panel/hits/hit_lines.h"

#include <gtest/gtest.h>

namespace {

// A fixed stamp lets every expected line be spelled out in full: its time fills column 7 and its
// date is the last of the ten columns.
const hit_stamp kStamp{"10:00", "12/03/2026"};

}  // namespace

// Each builder is fed the fields as the display gives them, padding included, and writes them as
// they stand with " , " between columns.
TEST(HitLines, EachKindInItsOwnLayout) {
    conventional_hit scan;
    scan.mode_word = "SCAN";
    scan.bank = 3;
    scan.bank_tag = "Fire Dept       ";
    scan.channel = "0205";
    scan.tag = "Fire North      ";
    scan.frequency = " 145.5250";
    scan.ctcss = "";
    scan.modulation = "NFM";
    EXPECT_EQ(conventional_line(scan, kStamp),
              "SCAN , 3:Fire Dept        , 0205:Fire North       ,  145.5250 ,  ,  ,  , 10:00 , NFM,12/03/2026");
    // A search hit with no tags still keeps every separator, giving "1: , : ,", and the ctcss
    // field lands in column 5.
    conventional_hit search;
    search.mode_word = "SRC";
    search.bank = 1;
    search.frequency = " 146.5200";
    search.ctcss = "SEARC";
    EXPECT_EQ(conventional_line(search, kStamp), "SRC , 1: , : ,  146.5200 ,  , SEARC ,  , 10:00 , ,12/03/2026");

    // The trunk line takes the mode word, bank, slot, frequency, ID, stamp and modulation in that
    // order; an empty slot leaves its column blank, and the modulation goes in with its padding.
    EXPECT_EQ(trunk_line("ID", 3, "", " 851.0125", "4567", kStamp, "FM "),
              "ID , 3 ,  ,  851.0125 , 4567 ,  ,  , 10:00 , FM ,12/03/2026");
    EXPECT_EQ(trunk_line("P25", 10, "3-2", " 851.0125", "4567", kStamp, "P25"),
              "P25 , 10 , 3-2 ,  851.0125 , 4567 ,  ,  , 10:00 , P25,12/03/2026");
    // Tone lines have no space between the time and its comma; the CTCSS tone goes in column 5 and
    // a DCS code in column 6.
    EXPECT_EQ(ctcss_line(3, "0205", " 145.5250", "114.8", kStamp, "NFM"),
              "SUB , 3 , 0205 ,  145.5250 ,   , 114.8 ,   , 10:00, NFM,12/03/2026");
    EXPECT_EQ(dcs_line(3, "0205", " 145.5250", "023", kStamp, ""),
              "DCS , 3 , 0205 ,  145.5250 ,   ,   , 023 , 10:00, ,12/03/2026");
}

// The stamp follows the locale's short forms: the German date uses points and a two-digit year.
TEST(HitLines, StampInTheLocaleShortFormsNeverHoldsAComma) {
    const QDateTime when(QDate(2026, 3, 12), QTime(14, 5, 30));
    const hit_stamp uk = hit_stamp_of(when, QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(uk.time, "14:05");
    EXPECT_EQ(uk.date, "12/03/2026");
    const hit_stamp de = hit_stamp_of(when, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.time, "14:05");
    EXPECT_EQ(de.date, "12.03.26");
    // Whatever a locale writes, a line keeps its ten columns.
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // Every installed locale is checked, because a comma in either field would add a column
        // and shift the cells after it, as the next test shows.
        const hit_stamp s = hit_stamp_of(when, locale);
        ASSERT_EQ(s.time.find(','), std::string::npos) << locale.name().toStdString();
        ASSERT_EQ(s.date.find(','), std::string::npos) << locale.name().toStdString();
    }
}

TEST(HitHistory, NewestFirstHundredRowsKept) {
    hit_history h;
    for (int i = 1; i <= 101; ++i) {
        h.shift();
        h.put_newest("SCAN , 1:Bank , " + std::to_string(i) + ":x , f , , , , t , NFM,d");
    }
    // Cells are the comma-separated pieces untrimmed, so the spaces around each comma stay in
    // them.
    EXPECT_EQ(h.cell(1, 2), " 101:x ");
    EXPECT_EQ(h.cell(2, 2), " 100:x ");
    EXPECT_EQ(h.cell(100, 2), " 2:x ");  // the first fell off
    EXPECT_EQ(h.cell(1, 0), "SCAN ");
    EXPECT_EQ(h.cell(1, 9), "d");
    // A row past 100 or a column past 9 reads as empty.
    EXPECT_EQ(h.cell(101, 0), "");
    EXPECT_EQ(h.cell(1, 10), "");
}

// A line is cut at every comma with no quoting, so a comma inside the tag makes eleven pieces and
// only the first ten are kept.
TEST(HitHistory, PiecesAsTheyStandACommaInATagShiftsTheRestAndDropsTheLast) {
    hit_history h;
    h.put_newest("SCAN , 3:Dept , 0205:Fire, North , f , , , , t , NFM,d");
    EXPECT_EQ(h.cell(1, 2), " 0205:Fire");
    EXPECT_EQ(h.cell(1, 3), " North ");
    EXPECT_EQ(h.cell(1, 9), " NFM");  // the date fell off the end
    // Without a shift, put_newest overwrites row 1, and a two-piece line blanks every column it
    // lacks.
    h.put_newest("a,b");
    EXPECT_EQ(h.cell(1, 1), "b");
    EXPECT_EQ(h.cell(1, 2), "");  // nothing left over from the line before
}

TEST(HitHistory, ExportAndClipAndClear) {
    hit_history h;
    h.shift();
    h.put_newest("ID , 3 ,  ,  851.0125 , 4567 ,  ,  , 10:00 , FM ,12/03/2026");
    // Export gives the heading and then all 100 rows, empty ones included; each row's ten cells
    // are joined by commas, with one more comma at the end.
    const std::vector<std::string> lines = h.export_lines();
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "TOLVEN,logdata,Zarvo,Vandrelund");
    EXPECT_EQ(lines[1], "ID , 3 ,  ,  851.0125 , 4567 ,  ,  , 10:00 , FM ,12/03/2026,");
    EXPECT_EQ(lines[2], ",,,,,,,,,,");
    EXPECT_EQ(lines[100], ",,,,,,,,,,");

    h.shift();
    h.put_newest("SUB , 1 , 0001 , f ,   , 67.0 ,   , t, FM,d");
    // The clip runs from row 1, column 0 to row 2, column 1, newest row first; it puts tabs
    // between cells and a lone carriage return between rows.
    EXPECT_EQ(h.clip(1, 0, 2, 1), "SUB \t 1 \rID \t 3 ");
    // The grid shows no column 9: the date is not copied.
    EXPECT_EQ(h.clip(1, 8, 1, 9), " FM\t");

    // Clearing empties every row, so export shows only blank rows after the heading.
    h.clear();
    EXPECT_EQ(h.export_lines()[1], ",,,,,,,,,,");
}
