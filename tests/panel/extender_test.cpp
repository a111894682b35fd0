// The search-range extender against the simulated scanner: the preset grid
// from SEARCH.TXT, and a double click that programs range J and searches it.
#include "keys_fixture.h"

#include <QTabWidget>
#include <QTableWidget>

namespace {

class ExtenderTest : public KeysTest {
protected:
    void SetUp() override {
        KeysTest::SetUp();
        write("SEARCH.TXT",
              "Search ranges\r\nstart,end,mode,step,name\r\n--\r\n118,137,AM,25,AIR\r\n420,450,nfm,6.25,70cm\r\n");
    }
    static QTableWidget* grid(const panel_window& w) { return child<QTableWidget>(w, "sgrid"); }
    // The grid's double click on a row (QTest's double click lacks the
    // second press an item view needs).
    static void double_click_row(const panel_window& w, int row) { emit grid(w)->cellDoubleClicked(row - 1, 5); }
};

std::vector<std::string> row_of(const QTableWidget& g, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < 6; ++c) cells.push_back(g.item(row - 1, c)->text().toStdString());
    return cells;
}

}  // namespace

TEST_F(ExtenderTest, TheGridShowsThePresets) {
    auto w = fast_panel();
    const QTableWidget& g = *grid(*w);
    EXPECT_EQ(g.rowCount(), 200);
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "Start");
    EXPECT_EQ(g.horizontalHeaderItem(5)->text(), "Tag");
    EXPECT_EQ(row_of(g, 1), (std::vector<std::string>{"1", "0118.0000", "0137.0000", "AM", "25", "AIR"}));
    EXPECT_EQ(row_of(g, 2), (std::vector<std::string>{"2", "0420.0000", "0450.0000", "NFM", "6.25", "70cm"}));
    EXPECT_EQ(row_of(g, 3), (std::vector<std::string>{"3", "", "", "", "", ""}));
    EXPECT_EQ(row_of(g, 200)[0], "200");
}

TEST_F(ExtenderTest, ADoubleClickProgramsRangeJAndSearchesIt) {
    auto w = fast_panel();
    scanner.clear_log();
    const auto clicked = std::chrono::steady_clock::now();
    double_click_row(*w, 1);
    ASSERT_TRUE(heard_keys(9));
    ASSERT_TRUE(pump_until([&] { return !scanner.commands().empty() && is_query(scanner.commands().back()); }));
    const std::vector<std::string> expected = {"KEY07", "LL01180000 J", "LU01370000 J", "TA S J AIR", "KEY01",
                                               "KEY09", "CB J",         "RM AM",        "ST 25K"};
    // Polling stopped first, so the sequence runs without a query between.
    auto heard = scanner.commands();
    const auto first = std::find(heard.begin(), heard.end(), "KEY07");
    ASSERT_GE(heard.end() - first, 10);
    EXPECT_EQ(std::vector<std::string>(first, first + 9), expected);
    EXPECT_EQ(*(first + 9), "LCD");  // then polling starts again
    const std::vector<sim::log_entry> keys = key_log();
    for (const auto& key : keys) EXPECT_EQ(key.bytes, key.command + "\r\n");
    // delay1 (25 ms at 19200 baud) after each command. The simulator may read
    // two commands at once on a loaded machine, so only the whole span is
    // certain: the last one cannot have come before eight pauses had passed.
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(keys.back().time - clicked).count(), 8 * 25 - 5);
    const sim::scanner_state s = scanner.state();
    EXPECT_EQ(s.ranges[9].lower, "01180000");
    EXPECT_EQ(s.ranges[9].upper, "01370000");
    EXPECT_EQ(s.ranges[9].tag, "AIR");
    EXPECT_EQ(s.ranges[9].mode, 1);  // AM
    EXPECT_EQ(s.ranges[9].step, 7);  // 25 kHz
    EXPECT_EQ(s.search_banks, "J");
    EXPECT_EQ(s.mode, 2);
}

TEST_F(ExtenderTest, ARowWithAStepWithoutCommandSendsNoStepAndAnEmptyRowNothing) {
    auto w = fast_panel();
    scanner.clear_log();
    double_click_row(*w, 2);  // 6.25 kHz
    ASSERT_TRUE(heard_keys(8));
    pump_for(150);
    const std::vector<std::string> heard = keys_heard();
    ASSERT_EQ(heard.size(), 8u);
    EXPECT_EQ(heard.back(), "RM NFM");

    scanner.clear_log();
    double_click_row(*w, 3);
    pump_for(200);
    EXPECT_TRUE(keys_heard().empty());
}
