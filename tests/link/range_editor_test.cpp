// The range editor: its boxes, presets, Apply/Ok/Cancel and Clear, and Read
// and Send against the simulated scanner's search-range menus.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "link/port_errors.h"
#include "link/range_editor.h"
#include "range_silence.h"
#include "sim_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>

namespace {

// The fixture has the scanner trust the line rate, writes a SEARCH.TXT preset file and fills the
// five search_ranges rows for ranges 0 to 9. Row 0 holds the start, row 1 the end, row 2 the mode
// index, row 3 the step index and row 4 the name, as the load test reads them back.
class RangeEditorTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        scanner.trust_line_rate(true);
        // The row whose start and end are both 0 does not appear among the presets, as the load
        // test checks with a count of two.
        write("SEARCH.TXT",
              "Preset search ranges\r\nstart,end,mode,step,name\r\n\r\n"
              "118,136.975,AM,25,Air band\r\n0,0,FM,5,not a preset\r\n144,148,NFM,12.5,Amateur radio 2 metres\r\n");
        for (int i = 0; i < 10; ++i) {
            // Range i starts at 0150.0000 plus i MHz and ends at 0160.0000 plus i, so range 3 runs
            // from "0153.0000" to "0163.0000".
            search_ranges[0][i] = "0" + std::to_string(150 + i) + ".0000";
            search_ranges[1][i] = "0" + std::to_string(160 + i) + ".0000";
            search_ranges[2][i] = "2";
            search_ranges[3][i] = "10";
            search_ranges[4][i] = "Range " + std::to_string(i);
        }
    }
    // Loading the editor already talks to the scanner (see the load test). The log is cleared
    // afterwards so that each test sees only what its own presses send.
    std::unique_ptr<range_editor> open_editor() {
        auto e = std::make_unique<range_editor>();
        e->load();
        e->show();
        scanner.clear_log();
        return e;
    }
    // Boxes are named "Text<column>_<range>", with column 1 for the start, 2 for the end and 3 for
    // the tag. Lists are named "Combo<column>_<range>", with column 1 for the mode, 2 for the step
    // and 3 for the presets.
    static QLineEdit* box(const range_editor& e, int column, int range) {
        return child<QLineEdit>(e, ("Text" + std::to_string(column) + "_" + std::to_string(range)).c_str());
    }
    static QComboBox* list(const range_editor& e, int column, int range) {
        return child<QComboBox>(e, ("Combo" + std::to_string(column) + "_" + std::to_string(range)).c_str());
    }
    static void click(const range_editor& e, const char* name) { child<QPushButton>(e, name)->click(); }
    // This is the memory-table bank that Apply, Ok and Send copy ranges into. Column 1 holds the
    // start, column 2 the end and column 5 the tag, as the tests read them.
    static std::string bank11(int col, int row) { return mem_table[col][row][kSearchMirrorBank]; }
};

// These are the menu keys that reach one item of one range. The range digit runs '1' to '9' and
// then '0' for ranges A to J.
std::vector<std::string> keys_to(char range_digit, char item) {
    return {"KEY01", "KEY09", "KEY09H", std::string("KEY02 ") + range_digit, std::string("KEY02 ") + item};
}

TEST_F(RangeEditorTest, LoadShowsTheRangesAndThePresets) {
    auto e = std::make_unique<range_editor>();
    e->load();
    // Loading alone sends these five commands; no window needs to be shown for it.
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"MA001", "KEY09", "IDF", "CDF", "QUF"}));
    EXPECT_EQ(box(*e, 1, 3)->text(), "0153.0000");
    EXPECT_EQ(box(*e, 3, 3)->text(), "Range 3");
    EXPECT_EQ(list(*e, 1, 3)->currentText(), "FM");
    EXPECT_EQ(list(*e, 2, 3)->currentText(), "Auto");
    QComboBox* presets = list(*e, 3, 9);
    // A preset is shown with each limit as four digits and four decimals, so 118 becomes
    // "0118.0000" and 136.975 becomes "0136.9750". The list starts with no preset chosen, and
    // Apply stays disabled until something is edited.
    ASSERT_EQ(presets->count(), 2);
    EXPECT_EQ(presets->itemText(0), "0118.0000 - 0136.9750 - Air band");
    EXPECT_EQ(presets->itemText(1), "0144.0000 - 0148.0000 - Amateur radio 2 metres");
    EXPECT_EQ(presets->currentIndex(), -1);
    EXPECT_FALSE(child<QPushButton>(*e, "Apply")->isEnabled());
    EXPECT_EQ(stop_waiting, 0);
}

// Validation writes ten characters into each limit box; the boxes show them
// whole, also beside preset lists of long names and on a small screen.
TEST_F(RangeEditorTest, LimitBoxesShowTheirTenCharactersWhole) {
    write("SEARCH.TXT", "Preset search ranges\r\nstart,end,mode,step,name\r\n\r\n"
                        "162.4,162.55,FM,12.5,NOAA Weather Radio channels along the whole coast\r\n");
    auto e = open_editor();
    box(*e, 3, 0)->setText("Weather");
    // Apply rewrites every limit box, including untouched ones, in the ten-character form with
    // five decimals.
    click(*e, "Apply");
    for (int range = 0; range < 10; ++range)
        for (int column : {1, 2}) {
            const QLineEdit* limit = box(*e, column, range);
            ASSERT_EQ(limit->text().size(), 10);
            // the text, the box's inner margins and its frame
            EXPECT_GE(limit->width(), limit->fontMetrics().horizontalAdvance(limit->text()) + 6)
                << column << " " << range;
        }
}

TEST_F(RangeEditorTest, ApplyOkAndCancel) {
    auto e = open_editor();
    // As checked below, Apply stores a typed 600 as "0512.00000" and a typed 1000 as "0960.00000".
    // An untouched range such as 0151.0000 is rewritten as "0151.00000". Step index 11 is stored
    // as "11", and the values are also copied into the mirror bank.
    box(*e, 1, 0)->setText("600");
    box(*e, 2, 0)->setText("1000");
    box(*e, 3, 0)->setText("Edited");
    list(*e, 2, 0)->setCurrentIndex(11);  // the blank entry
    EXPECT_TRUE(child<QPushButton>(*e, "Apply")->isEnabled());
    click(*e, "Apply");
    EXPECT_FALSE(child<QPushButton>(*e, "Apply")->isEnabled());
    EXPECT_EQ(box(*e, 1, 0)->text(), "0512.00000");
    EXPECT_EQ(search_ranges[0][0], "0512.00000");
    EXPECT_EQ(search_ranges[1][0], "0960.00000");
    EXPECT_EQ(search_ranges[3][0], "11");
    EXPECT_EQ(search_ranges[4][0], "Edited");
    EXPECT_EQ(search_ranges[0][1], "0151.00000");
    EXPECT_EQ(bank11(1, 0), "0512.00000");
    EXPECT_EQ(bank11(2, 0), "0960.00000");
    EXPECT_EQ(bank11(5, 0), "Edited");

    // Edits made after Apply and then cancelled are dropped.
    box(*e, 1, 0)->setText("10");
    box(*e, 2, 0)->clear();
    click(*e, "Command2");  // Cancel keeps what Apply stored
    EXPECT_EQ(search_ranges[0][0], "0512.00000");

    e = open_editor();
    box(*e, 1, 2)->setText("10");
    box(*e, 2, 2)->setText("30");
    // Ok applies the edits and accepts the dialog without sending anything; a typed start of 10 is
    // stored as "0025.00000".
    click(*e, "Command1");
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(search_ranges[0][2], "0025.00000");
    EXPECT_EQ(bank11(1, 2), "0025.00000");
    EXPECT_TRUE(scanner.commands().empty());
}

TEST_F(RangeEditorTest, ClearEmptiesTheBoxesOnly) {
    auto e = open_editor();
    // Command6 is Clear. It only empties the boxes and sets the lists to "-". The tables keep
    // their values until Ok, which then stores "0000.00000" and an empty name.
    click(*e, "Command6");
    EXPECT_EQ(box(*e, 1, 5)->text(), "");
    EXPECT_EQ(list(*e, 1, 5)->currentText(), "-");
    EXPECT_EQ(list(*e, 2, 5)->currentText(), "-");
    EXPECT_EQ(search_ranges[0][5], "0155.0000");
    click(*e, "Command1");
    EXPECT_EQ(search_ranges[0][5], "0000.00000");
    EXPECT_EQ(search_ranges[4][5], "");
}

TEST_F(RangeEditorTest, APresetFillsItsRow) {
    auto e = open_editor();
    QComboBox* presets = list(*e, 3, 4);
    presets->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is raised by hand. The preset name is
    // cut to 16 characters: "Amateur radio 2 " ends in a space.
    emit presets->activated(1);
    EXPECT_EQ(box(*e, 1, 4)->text(), "0144.0000");
    EXPECT_EQ(box(*e, 2, 4)->text(), "0148.0000");
    EXPECT_EQ(box(*e, 3, 4)->text(), "Amateur radio 2 ");
    EXPECT_EQ(list(*e, 1, 4)->currentText(), "NFM");
    EXPECT_EQ(list(*e, 2, 4)->currentText(), "12.5");
    emit presets->activated(0);  // step "25" in the file
    EXPECT_EQ(list(*e, 1, 4)->currentText(), "AM");
    EXPECT_EQ(list(*e, 2, 4)->currentText(), "25");
}

TEST_F(RangeEditorTest, KeysTheBoxesTake) {
    auto e = open_editor();
    QLineEdit* start = box(*e, 1, 0);
    start->clear();
    // The start box drops letters and keeps digits, '-' and '.'.
    QTest::keyClicks(start, "1a4-5.x");
    EXPECT_EQ(start->text(), "14-5.");
    QTest::keyClicks(start, "123456");
    EXPECT_EQ(start->text(), "14-5.1234");  // nine characters typed at most
    QLineEdit* end = box(*e, 2, 0);
    end->clear();
    QTest::keyClicks(end, "146,52");  // the keypad's decimal key on European keyboards
    EXPECT_EQ(end->text(), "146.52");
    QLineEdit* tag = box(*e, 3, 0);
    tag->clear();
    // The tag box drops quotes and tabs as they are typed.
    QTest::keyClicks(tag, "Air \"band\"\t");
    EXPECT_EQ(tag->text(), "Air band");
}

TEST_F(RangeEditorTest, ReadFillsTheBoxesOffTheScannerWithoutStoring) {
    // Each scanner range i gets its own limits, mode i % 5 + 1, step i + 1 and a tag. Read
    // (Command3) should show each of them, with the dot put into the limits and the list indexes
    // equal to the mode and step.
    scanner.edit([](sim::scanner_state& s) {
        for (int i = 0; i < 10; ++i) {
            s.ranges[i].lower = "0" + std::to_string(118 + i) + "0000";
            s.ranges[i].upper = "0" + std::to_string(136 + i) + "9750";
            s.ranges[i].mode = i % 5 + 1;
            s.ranges[i].step = i + 1;
            s.ranges[i].tag = "Scan " + std::to_string(i);
        }
    });
    auto e = open_editor();
    click(*e, "Command3");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(box(*e, 1, i)->text().toStdString(), "0" + std::to_string(118 + i) + ".0000") << i;
        EXPECT_EQ(box(*e, 2, i)->text().toStdString(), "0" + std::to_string(136 + i) + ".9750") << i;
        EXPECT_EQ(box(*e, 3, i)->text().toStdString(), "Scan " + std::to_string(i)) << i;
        EXPECT_EQ(list(*e, 1, i)->currentIndex(), i % 5 + 1) << i;
        EXPECT_EQ(list(*e, 2, i)->currentIndex(), i + 1) << i;
    }
    // Range 9's step of 10 is the "Auto" entry.
    EXPECT_EQ(list(*e, 2, 9)->currentText(), "Auto");
    // Read leaves the tables and the mirror bank alone, and the progress bar goes back to 0.
    EXPECT_EQ(search_ranges[0][0], "0150.0000");
    EXPECT_EQ(bank11(1, 0), "");
    EXPECT_EQ(child<QProgressBar>(*e, "panel3d1")->value(), 0);

    // The order is two SI presence checks, all ten "LL" queries, then all ten "LU" queries. After
    // that comes, for each range, the menu walk to items 4, 3 and 2, each followed by LCD and
    // KEY09.
    std::vector<std::string> expected = {"SI", "SI"};
    for (const char* head : {"LL ", "LU "})
        for (char c = 'A'; c <= 'J'; ++c) expected.push_back(head + std::string(1, c));
    for (char range : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'})
        for (char item : {'4', '3', '2'}) {
            const auto keys = keys_to(range, item);
            expected.insert(expected.end(), keys.begin(), keys.end());
            expected.insert(expected.end(), {"LCD", "KEY09"});
        }
    EXPECT_EQ(scanner.commands(), expected);
    EXPECT_TRUE(dialog_script::messages().empty());
}

TEST_F(RangeEditorTest, SendStoresAndSendsLimitsTagsModesAndSteps) {
    // Only ranges 0 and 9 keep their limits; the empty ones go out as eight zeros. Range 3's tag
    // holds a quote, CR and LF, which do not go out.
    for (int i = 0; i < 10; ++i) search_ranges[0][i] = search_ranges[1][i] = "";
    search_ranges[0][0] = "0118.0000";
    search_ranges[1][0] = "0136.9750";
    search_ranges[2][0] = "1";
    search_ranges[3][0] = "10";
    search_ranges[0][9] = "0150.0000";
    search_ranges[1][9] = "0160.5000";
    search_ranges[2][9] = "0";
    search_ranges[3][9] = "11";  // the blank step entry: no step is set
    search_ranges[4][3] = "Tag\"x\r\nAC";
    auto e = open_editor();
    click(*e, "Command5");

    std::vector<std::string> lower, upper;
    for (int i = 0; i < 10; ++i) {
        const std::string letter(1, char('A' + i));
        // Each limit command carries the eight link digits and the range letter, for example
        // "LL01180000 A".
        lower.push_back(i == 0 ? "LL01180000 A" : i == 9 ? "LL01500000 J" : "LL00000000 " + letter);
        upper.push_back(i == 0 ? "LU01369750 A" : i == 9 ? "LU01605000 J" : "LU00000000 " + letter);
    }
    std::vector<std::string> expected = {"SI", "SI"};
    expected.insert(expected.end(), lower.begin(), lower.end());
    expected.insert(expected.end(), upper.begin(), upper.end());
    for (int i = 0; i < 10; ++i)
        expected.push_back(std::string("TA S ") + char('A' + i) + " " + (i == 3 ? "TagxAC" : "Range " + std::to_string(i)));
    // After the tags, the menu walk for range '1' items '3' and '2' follows, with KEY02 options
    // "1" and "0". After that the limits go out a second time.
    for (const auto& [item, option] : {std::pair{'3', "KEY02 1"}, {'2', "KEY02 0"}}) {
        const auto keys = keys_to('1', item);
        expected.insert(expected.end(), keys.begin(), keys.end());
        expected.insert(expected.end(), {option, "KEY09"});
    }
    expected.insert(expected.end(), lower.begin(), lower.end());
    expected.insert(expected.end(), upper.begin(), upper.end());
    EXPECT_EQ(scanner.commands(), expected);

    // The scanner now holds range 0's limit, mode 1 and step 10. The tables hold the sent values
    // in the ten-character form, and an empty limit is stored as "0000.00000".
    const auto state = scanner.state();
    EXPECT_EQ(state.ranges[0].lower, "01180000");
    EXPECT_EQ(state.ranges[0].mode, 1);
    EXPECT_EQ(state.ranges[0].step, 10);
    EXPECT_EQ(state.ranges[9].upper, "01605000");
    // What went out is stored too.
    EXPECT_EQ(search_ranges[0][0], "0118.00000");
    EXPECT_EQ(search_ranges[1][9], "0160.50000");
    EXPECT_EQ(search_ranges[0][4], "0000.00000");
    EXPECT_EQ(bank11(1, 0), "0118.00000");
    EXPECT_EQ(child<QProgressBar>(*e, "panel3d1")->value(), 0);
    EXPECT_TRUE(dialog_script::messages().empty());
}

// A paste passes no key filter: it is cleaned as typing is (the comma stays
// here), then cut to 16, so the tag stored is the one the scanner gets.
TEST_F(RangeEditorTest, APastedTagIsCleanedAndStoredAsTheScannerGetsIt) {
    for (int i = 0; i < 10; ++i) search_ranges[0][i] = search_ranges[1][i] = "";
    auto e = open_editor();
    // The window must be active for Ctrl+V to reach the focused tag box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.get()));
    QLineEdit* tag = box(*e, 3, 0);
    tag->clear();
    tag->setFocus();
    QGuiApplication::clipboard()->setText("\"Air, band\"\t118-137 MHz");
    QTest::keyClick(tag, Qt::Key_V, Qt::ControlModifier);
    // Quotes and the tab are removed, leaving "Air, band118-137 MHz"; cut to 16, that is "Air,
    // band118-137".
    EXPECT_EQ(tag->text(), "Air, band118-137");
    click(*e, "Command5");
    EXPECT_EQ(search_ranges[4][0], "Air, band118-137");
    EXPECT_EQ(bank11(5, 0), search_ranges[4][0]);
    const auto log = scanner.log();
    const auto sent = std::find_if(log.begin(), log.end(),
                                   [](const sim::log_entry& l) { return l.command.rfind("TA S A", 0) == 0; });
    ASSERT_NE(sent, log.end());
    EXPECT_EQ(sent->bytes, "TA S A " + search_ranges[4][0] + "\r\n");
    EXPECT_EQ(scanner.state().ranges[0].tag, search_ranges[4][0]);
}

TEST_F(RangeEditorTest, NoScannerNoReadNoSend) {
    // A BC250D fails the presence check. Each press sends SI twice and shows its own message:
    // Read's text names the models, while Send's names the BC250.
    scanner.edit([](sim::scanner_state& s) { s.model = "BC250D"; });
    auto e = open_editor();
    box(*e, 1, 0)->setText("145");
    box(*e, 2, 0)->setText("146");
    click(*e, "Command3");
    click(*e, "Command5");
    EXPECT_EQ(dialog_script::messages(),
              (std::vector<std::string>{
                  "No BC250/296/785/796 scanner detected at comport. Check baudrate/comport/ scanner is in remote mode",
                  "No scanner detected at comport. Check baudrate/comport/BC250 is in remote mode"}));
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"SI", "SI", "SI", "SI"}));
    EXPECT_EQ(search_ranges[0][0], "0150.0000");  // nothing went out, nothing is stored
    EXPECT_EQ(bank11(1, 0), "");
}

TEST_F(RangeEditorTest, APortThatCannotBeOpenedIsToldAtEachPress) {
    // Port 2 has no device behind it. Each press reports the missing device and nothing is sent.
    com_settings.port = 2;
    auto e = open_editor();
    click(*e, "Command3");
    click(*e, "Command5");
    const std::string no_port = port_failure_text(2, file("no-port-2"), port_failure::Missing);
    EXPECT_EQ(dialog_script::messages(), (std::vector<std::string>{no_port, no_port}));
    EXPECT_TRUE(scanner.commands().empty());
}

TEST_F(RangeEditorTest, SendOnAPortThatCannotBeOpenedThenCancelLeavesTheTables) {
    // The mirror's start is set beforehand so the test can see that it is kept. A Send that cannot
    // open the port applies none of the edits, and the later Cancel leaves every table as it was.
    com_settings.port = 2;
    mem_table[1][4][kSearchMirrorBank] = "0154.0000";
    auto e = open_editor();
    box(*e, 1, 4)->setText("600");
    box(*e, 3, 4)->setText("Edited");
    list(*e, 1, 4)->setCurrentIndex(1);
    click(*e, "Command5");
    click(*e, "Command2");
    EXPECT_EQ(dialog_script::messages().size(), 1u);
    EXPECT_EQ(search_ranges[0][4], "0154.0000");
    EXPECT_EQ(search_ranges[2][4], "2");
    EXPECT_EQ(search_ranges[4][4], "Range 4");
    EXPECT_EQ(bank11(1, 4), "0154.0000");
    EXPECT_EQ(bank11(5, 4), "");
}

// The scanner falls silent for a while during a Read and then answers what
// queued up at once. Every box must show the scanner's own value for its
// range and item, or what it showed before; a read the scanner leaves
// unanswered says so once, naming the ranges not read whole. Read stores
// nothing either way.
class RangeEditorSilenceTest : public RangeEditorTest, public ::testing::WithParamInterface<silence_case> {};

TEST_P(RangeEditorSilenceTest, NoBoxShowsAnotherRangesValue) {
    // Every table value is set to "kept", so before the read each box shows "kept" and each list
    // sits at index 0.
    const silence_case& c = GetParam();
    const QString kept = "kept";
    scanner.edit([](sim::scanner_state& s) {
        for (int i = 0; i < 10; ++i)
            s.ranges[i] = {"0" + std::to_string(118 + i) + "0000", "0" + std::to_string(136 + i) + "9750", i % 5 + 1,
                           i + 1, "Range " + std::to_string(i)};
    });
    for (auto& field : search_ranges) std::fill(std::begin(field), std::end(field), kept.toStdString());
    fall_silent(scanner, c);
    auto e = open_editor();
    read_past_the_silence(scanner, c, child<QPushButton>(*e, "Command3"), child<QPushButton>(*e, "Command2"));

    // Each box and list as shown, as it was, and as the scanner holds it.
    struct shown_value {
        QString shown, before, scanners;
    };
    // For range i, each of the five values is listed as shown, as it was before, and as the
    // scanner holds it.
    const auto values_of = [&](int i) {
        return std::array<shown_value, 5>{{
            {box(*e, 1, i)->text(), kept, QString("0%1.0000").arg(118 + i)},
            {box(*e, 2, i)->text(), kept, QString("0%1.9750").arg(136 + i)},
            {box(*e, 3, i)->text(), kept, QString("Range %1").arg(i)},
            {QString::number(list(*e, 1, i)->currentIndex()), "0", QString::number(i % 5 + 1)},
            {QString::number(list(*e, 2, i)->currentIndex()), "0", QString::number(i + 1)},
        }};
    };
    const auto messages = dialog_script::messages();
    std::string not_whole;
    for (int i = 0; i < 10; ++i) {
        const auto values = values_of(i);
        bool whole = true;
        for (const auto& [shown, before, scanners] : values) {
            EXPECT_TRUE(shown == before || shown == scanners) << "range " << i << ": " << shown.toStdString();
            whole = whole && shown == scanners;
        }
        // Ranges that are not whole are collected by letter, for example "A, C", for the expected
        // message.
        if (!whole) not_whole += (not_whole.empty() ? "" : ", ") + std::string(1, static_cast<char>('A' + i));
        // When a message came, the read failed, and nothing is required to have been read.
        if (!messages.empty()) continue;
        // Read before Cancel: the limits, or ranges A and B whole.
        const size_t read = c.in_screens ? (i < 2 ? 5 : 0) : 2;
        for (size_t f = 0; f < read; ++f) EXPECT_EQ(values[f].shown, values[f].scanners) << i << " " << f;
    }
    // Only a silence shorter than 5000 ms may end without a message, so both 20000 ms cases must
    // report.
    if (messages.empty()) {
        EXPECT_LT(c.ms, 5000) << "a silence that outlasts every try must fail the read";
    } else {
        EXPECT_EQ(messages, std::vector<std::string>{"The scanner did not answer in time.\r\n\r\nSearch ranges not "
                                                     "read completely: " + not_whole + "."});
        if (c.in_screens) {
            EXPECT_EQ(scanner.commands().back(), "KEY09");  // out of the menu
        }
    }
    EXPECT_EQ(search_ranges[0][0], kept.toStdString());
    EXPECT_EQ(bank11(1, 0), "");
}

// Each case gives a name, whether the silence is in the screens, the command it begins at, whether
// it starts after that command's reply, and its length in ms. For example, "AtAScreen2s" falls
// silent for 2 s at LCD, before LCD is answered.
INSTANTIATE_TEST_SUITE_P(
    Points, RangeEditorSilenceTest,
    ::testing::Values(silence_case{"AfterEachLimit1s", false, "", true, 1000},
                      silence_case{"AfterEachLimitTooLong", false, "", true, 20000},
                      silence_case{"AtAScreen2s", true, "LCD", false, 2000},
                      silence_case{"AtAScreenTooLong", true, "LCD", false, 20000},
                      silence_case{"AfterAScreen1s", true, "LCD", true, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// The presence check pauses 0.3 s twice: Ok in the second pause closes the
// editor there.
TEST_F(RangeEditorTest, OkDuringASendEndsIt) {
    auto e = open_editor();
    // The click fires once the scanner has received two commands, that is, both SI checks.
    once_scanner_has(2, [&] { click(*e, "Command1"); });
    click(*e, "Command5");
    pump_for(300);
    EXPECT_FALSE(e->isVisible());
    // Nothing after the two presence checks went out, and the editor counts as accepted.
    EXPECT_EQ(scanner.commands(), (std::vector<std::string>{"SI", "SI"}));
    EXPECT_EQ(e->result(), QDialog::Accepted);
}

}  // namespace
