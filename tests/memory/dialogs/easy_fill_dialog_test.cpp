// Easy Fill: the range, the frequency and tag series, the field codes, and the
// dialog as the main window opens it.
#include "core/tables.h"
#include "core/tone_tables.h"
#include "dialog_driver.h"
#include "memory/dialogs/easy_fill.h"
#include "memory/dialogs/easy_fill_dialog.h"
#include "memory/main_window_fixture.h"
#include "support/program_folder_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST(EasyFillSeries, FrequenciesAreExactWholeUnitSteps) {
    // The start is in MHz and the step in kHz, so each result is start + k × step. For example,
    // 145.53 + 1099 × 12.5 kHz = 159.2675 MHz. Steps of 8.33 and 8.330 act as 25/3 kHz: k = 3
    // gives exactly 25 kHz, and k = 2 gives 16.666..., which is cut, not rounded, to 0118.01666.
    // An empty start counts as 0, and a start of 10000 MHz or more loses its last decimal to fit
    // ten characters.
    const struct {
        const char* start;
        const char* step;
        int k;
        const char* expected;
    } cases[] = {
        {"88.0", "100", 0, "0088.00000"},     {"88.0", "100", 3, "0088.30000"},
        {"0400.0000", "10.0", 0, "0400.00000"}, {"145.53", "12.5", 1, "0145.54250"},
        {"145.53", "12.5", 2, "0145.55500"},  {"145.53", "12.5", 1099, "0159.26750"},
        {"118.0", "8.33", 1, "0118.00833"},   {"118.0", "8.33", 3, "0118.02500"},
        {"118.0", "8.330", 2, "0118.01666"},  {"410", "6.25", 3, "0410.01875"},
        {"1299.99", "10000", 1, "1309.99000"}, {"", "5", 2, "0000.01000"},
        {"9999.99999", "10000", 1, "10009.9999"}, {"9999999999", "5", 0, "9999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(series_frequency(c.start, c.step, c.k), c.expected) << c.start << " + " << c.k << " x " << c.step;
}

TEST(EasyFillSeries, RangeAndStepBoxes) {
    const struct {
        const char *from, *to, *from_after, *to_after;
        int first, last;
    } ranges[] = {
        {"120", "80", "80", "120", 80, 120}, {"0", "2000", "1", "1100", 1, 1100},
        {"1001", "1100", "1001", "1100", 1001, 1100}, {"abc", "7", "1", "7", 1, 7},
        {"99999", "1", "1", "1100", 1, 1100},
    };
    for (const auto& r : ranges) {
        std::string from = r.from, to = r.to;
        // fill_range rewrites both boxes in place: it clamps each to 1..1100, reads non-numbers as
        // 1, then puts the pair in order. For example, 99999 and 1 become 1100 and 1, which are
        // then swapped to 1 and 1100.
        const channel_range range = fill_range(from, to);
        EXPECT_EQ(from, r.from_after) << r.from;
        EXPECT_EQ(to, r.to_after) << r.to;
        EXPECT_EQ(range.from, r.first);
        EXPECT_EQ(range.to, r.last);
    }
    // Steps below 5 and empty steps become 5, steps above 10000 become 10000, and fractions are
    // kept.
    for (const auto& [typed, kept] : {std::pair{"2", "5"}, {"20000", "10000"}, {"12.5", "12.5"}, {"", "5"}}) {
        std::string step = typed;
        clamp_fill_step(step);
        EXPECT_EQ(step, kept) << typed;
    }
}

TEST(EasyFillSeries, Tags) {
    const struct {
        const char* box;
        bool series;
        std::vector<const char*> expected;
    } cases[] = {
        {"Tower 9", true, {"Tower 9", "Tower 10", "Tower 11"}},
        {"CH08", true, {"CH8", "CH9", "CH10"}},
        {"Unit 099", true, {"Unit 99", "Unit 100", "Unit 101"}},
        {"Unit 7  ", true, {"Unit 7", "Unit 8"}},
        {"Tower", true, {"Tower", "Tower"}},
        {"Unit 7", false, {"Unit 7", "Unit 7"}},
        {"Seventeen chars 1", false, {"Seventeen chars ", "Seventeen chars "}},
        {"Seventeen chars 1", true, {"Seventeen chars ", "Seventeen chars "}},
        {"12345678", true, {"12345678", "12345679"}},
        {"99999999999999999", true, {"9999999999999999", "9999999999910000"}},
        {"A9999999999999999", true, {"A999999999999999", "A100000000000000"}},
    };
    for (const auto& c : cases)
        for (std::size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(series_tag(c.box, c.series, static_cast<int>(k)), c.expected[k]) << c.box << " k " << k;
}

TEST(EasyFillSeries, AutoIncreasedToneStopsAtTheLastCode) {
    // The result is code + 1, plus k when auto is on, capped at 142. For example, 139 + 1 + 2 =
    // 142, so larger k give 142 too. 142 is also the length of the dialog's tone list.
    EXPECT_EQ(series_tone(0, false, 5), 1);
    EXPECT_EQ(series_tone(0, true, 5), 6);
    EXPECT_EQ(series_tone(139, true, 1), 141);
    EXPECT_EQ(series_tone(139, true, 2), 142);
    EXPECT_EQ(series_tone(139, true, 50), 142);
}

class EasyFillTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        fill_ctcss();
        fill_dcs();
    }
    // Replaces the step box's text key by key, as the user types: the list,
    // which holds the focus, gets the keys.
    static QComboBox* type_step(easy_fill_dialog& d, const QString& keys) {
        d.show();
        // Keys reach the focused widget only while the dialog is the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QComboBox* step = child<QComboBox>(d, "Combo3");
        step->setFocus();
        QWidget* focused = QApplication::focusWidget();
        // End followed by Shift+Home selects the current text, so the typed keys replace it.
        QTest::keyClick(focused, Qt::Key_End);
        QTest::keyClick(focused, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(focused, keys);
        return step;
    }
};

TEST_F(EasyFillTest, WritesTheTickedFieldsOfEveryBankTheRangeCovers) {
    mem_table[kColTag][99][0] = "Keep";
    mem_table[kColComment][99][0] = "note";
    easy_fill_plan fill;
    // Channels 99 to 1002 cover rows 99 and 100 of bank 0, all of banks 1 to 9, and rows 1 and 2
    // of the Dummy bank. k counts from channel 99: bank 1's row 1 is k = 2, giving 88.2, and Dummy
    // row 2 is channel 1002, k = 903, giving 88.0 + 90.3 = 178.3.
    fill.range = {99, 1002};
    fill.frequency = {{"88.0", "100"}};
    // With auto on, 141 + 1 + k is capped at 142 for every channel, the first one included.
    fill.tone = 141;
    fill.tone_auto = true;
    fill.codes = {{kColDelay, "7"}, {kColStep, "8"}};
    easy_fill(fill);
    EXPECT_EQ(mem_table[kColFreq][99][0], "0088.00000");
    EXPECT_EQ(mem_table[kColFreq][1][1], "0088.20000");
    EXPECT_EQ(mem_table[kColFreq][2][kDummyBank], "0178.30000");
    EXPECT_EQ(mem_table[kColTone][99][0], "142");
    EXPECT_EQ(mem_table[kColTone][2][kDummyBank], "142");
    EXPECT_EQ(mem_table[kColDelay][100][0], "7");
    EXPECT_EQ(mem_table[kColStep][1][kDummyBank], "8");
    // Unticked fields keep their contents, and rows outside the range stay empty.
    EXPECT_EQ(mem_table[kColTag][99][0], "Keep");
    EXPECT_EQ(mem_table[kColComment][99][0], "note");
    EXPECT_EQ(mem_table[kColMode][99][0], "");
    EXPECT_EQ(mem_table[kColFreq][98][0], "");
    EXPECT_EQ(mem_table[kColFreq][3][kDummyBank], "");
}

TEST_F(EasyFillTest, DialogApplyTidiesItsBoxesAndWritesTheChosenFields) {
    current_bank = 2;
    easy_fill_dialog d(7, 3);
    auto* from = child<QLineEdit>(d, "Text1");
    auto* to = child<QLineEdit>(d, "Text2");
    // Bank 2's rows 3 and 7 are shown as all-banks channel numbers 203 and 207.
    EXPECT_EQ(from->text(), "203");
    EXPECT_EQ(to->text(), "207");
    EXPECT_EQ(child<QComboBox>(d, "Combo2_5")->currentText(), "2");
    EXPECT_EQ(child<QComboBox>(d, "Combo3")->currentText(), "10.0");
    EXPECT_EQ(child<QComboBox>(d, "ctc")->count(), 142);
    EXPECT_EQ(child<QComboBox>(d, "ctc")->currentText(), "67.0");

    // The reversed range 1100 to 1098 lies in the Dummy bank, on rows 98 to 100.
    from->setText("1100");
    to->setText("1098");
    // A step of "2" is below the minimum, so Apply raises it to 5 and rewrites the box.
    child<QComboBox>(d, "Combo3")->setCurrentText("2");
    for (const char* field : {"ef_1", "ef_2", "ef_6", "ef_8", "ef_12"}) child<QAbstractButton>(d, field)->click();
    child<QLineEdit>(d, "Text3")->setText("Air 1");
    child<QAbstractButton>(d, "check3d1")->click();
    child<QComboBox>(d, "Combo2_6")->setCurrentIndex(1);
    child<QComboBox>(d, "ctc")->setCurrentIndex(38);  // the first DCS code
    // This step choice is stored in the table as "8", not as its text.
    child<QComboBox>(d, "stepje")->setCurrentText("6.25");
    auto* apply = child<QPushButton>(d, "Command5");
    apply->click();

    // Apply puts the boxes in order and disables itself. Editing any box enables it again.
    EXPECT_EQ(from->text(), "1098");
    EXPECT_EQ(to->text(), "1100");
    EXPECT_EQ(child<QComboBox>(d, "Combo3")->currentText(), "5");
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(mem_table[kColFreq][98][kDummyBank], "0400.00000");
    // The default start is 400 MHz. With a 5 kHz step, row 100 (k = 2) gets 400.01 MHz.
    EXPECT_EQ(mem_table[kColFreq][100][kDummyBank], "0400.01000");
    // The tag series gives row 100, k = 2, the tag "Air 3".
    EXPECT_EQ(mem_table[kColTag][100][kDummyBank], "Air 3");
    EXPECT_EQ(mem_table[kColRecord][99][kDummyBank], "1");
    // List index 38 is stored as code 39.
    EXPECT_EQ(mem_table[kColTone][99][kDummyBank], "39");
    EXPECT_EQ(mem_table[kColStep][99][kDummyBank], "8");
    EXPECT_EQ(mem_table[kColMode][99][kDummyBank], "");

    to->setText("1099");
    EXPECT_TRUE(apply->isEnabled());
}

// Typed key by key, as the user does: the step box must not complete "2" to
// a list entry such as "20.0".
TEST_F(EasyFillTest, ATypedStepIsTakenAsTyped) {
    const struct {
        const char* typed;
        const char* shown;
        const char* second;  // channel 2 of a series from 400 MHz
        const char* third;
    } cases[] = {
        {"2", "5", "0400.00500", "0400.01000"},      {"5", "5", "0400.00500", "0400.01000"},
        {"12", "12", "0400.01200", "0400.02400"},    {"8.33", "8.33", "0400.00833", "0400.01666"},
        {"10001", "10000", "0410.00000", "0420.00000"},
    };
    for (const auto& c : cases) {
        for (int row = 1; row <= 3; ++row) mem_table[kColFreq][row][0] = "";
        current_bank = 0;
        easy_fill_dialog d(1, 3);
        QComboBox* step = type_step(d, c.typed);
        // The typed text stands as typed until Ok is pressed, and only then is it clamped.
        EXPECT_EQ(step->currentText(), c.typed);
        child<QAbstractButton>(d, "ef_1")->click();
        // Command4 applies the fill and closes the dialog.
        child<QPushButton>(d, "Command4")->click();
        EXPECT_EQ(step->currentText(), c.shown) << c.typed;
        EXPECT_EQ(mem_table[kColFreq][1][0], "0400.00000") << c.typed;
        // 8.33 acts as 25/3 kHz: 2 × 8.333... is cut to 0.01666. "10001" is clamped to 10000 kHz,
        // which gives 10 MHz steps.
        EXPECT_EQ(mem_table[kColFreq][2][0], c.second) << c.typed;
        EXPECT_EQ(mem_table[kColFreq][3][0], c.third) << c.typed;
    }
}

TEST_F(EasyFillTest, BoxesRefuseWhatTheyCannotHold) {
    easy_fill_dialog d(1, 1);
    auto* from = child<QLineEdit>(d, "Text1");
    from->clear();
    // The range box keeps digits only.
    QTest::keyClicks(from, "1a0-01");
    EXPECT_EQ(from->text(), "1001");
    auto* start = child<QLineEdit>(d, "Text6");
    start->clear();
    // The start box keeps digits and the decimal point.
    QTest::keyClicks(start, "1x45.5/3");
    EXPECT_EQ(start->text(), "145.53");
    auto* tag = child<QLineEdit>(d, "Text3");
    // The tag box drops the quote, "&" and "@" but keeps the comma.
    QTest::keyClicks(tag, "A\"b&c,d@");
    EXPECT_EQ(tag->text(), "Abc,d");
    // Label7 shows the tag's length.
    EXPECT_EQ(child<QLabel>(d, "Label7")->text(), "5");
    EXPECT_EQ(type_step(d, "1x2/")->currentText(), "12");
}

// The keypad's decimal key types a comma on most European keyboards.
TEST_F(EasyFillTest, ACommaInTheStartOrStepIsItsDecimalPoint) {
    current_bank = 0;
    easy_fill_dialog d(1, 2);
    auto* start = child<QLineEdit>(d, "Text6");
    start->clear();
    QTest::keyClicks(start, "146,52");
    // The comma is turned into a decimal point as it is typed.
    EXPECT_EQ(start->text(), "146.52");
    EXPECT_EQ(type_step(d, "12,5")->currentText(), "12.5");
    child<QAbstractButton>(d, "ef_1")->click();
    child<QPushButton>(d, "Command4")->click();
    EXPECT_EQ(mem_table[kColFreq][1][0], "0146.52000");
    // 146.52 MHz + 12.5 kHz = 146.5325 MHz.
    EXPECT_EQ(mem_table[kColFreq][2][0], "0146.53250");
}

class EasyFillWindowTest : public MainWindowFixture {};

TEST_F(EasyFillWindowTest, PopupFillsTheSelectedRowsAndOnlyBanks1To10MarkTheTable) {
    start();
    // Rows 3 to 5 of column 1 are selected, so the dialog opens with the range 3 to 5.
    g().select(3, 1, 5, 1);
    table_modified = 0;
    auto fill_frequencies = [](easy_fill_dialog& d) {
        child<QAbstractButton>(d, "ef_1")->click();
        child<QPushButton>(d, "Command4")->click();
    };
    when_shown<easy_fill_dialog>([&](easy_fill_dialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), "3");
        EXPECT_EQ(child<QLineEdit>(d, "Text2")->text(), "5");
        fill_frequencies(d);
    });
    action("easypopup")->trigger();
    // The grid shows four decimals, while the table holds five ("0400.00000").
    EXPECT_EQ(g().text_matrix(3, 1), "0400.0000");
    EXPECT_EQ(g().text_matrix(5, 1), "0400.0200");
    EXPECT_EQ(g().text_matrix(6, 1), "");
    EXPECT_EQ(table_modified, 1);
    action("tabundo")->trigger();
    EXPECT_EQ(g().text_matrix(3, 1), "");

    action("bk0_10")->trigger();
    table_modified = 0;
    when_shown<easy_fill_dialog>(fill_frequencies);
    action("tabeasy")->trigger();
    // Row 100 holds 400.99 MHz, which is 99 steps of the default 10.0 kHz from row 1.
    EXPECT_EQ(g().text_matrix(100, 1), "0400.9900");
    // Filling the Dummy bank does not mark the table modified.
    EXPECT_EQ(table_modified, 0);
}
