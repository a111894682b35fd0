// The web-service window against the local server: the browse from the states
// down to the import, the answers it cleans, and the answers that fail.
#include "core/dialogs.h"
#include "core/main_hooks.h"
#include "core/memfile.h"
#include "core/tables.h"
#include "web_fixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using target_list = std::vector<std::string>;

// Browses to the county and imports into Combo7's index 1. It then checks the requests, the
// preview list and the cells written in bank index 1.
TEST_F(WebServiceTest, BrowseAsksOneThingAtATimeAndImportsTheTickedFrequencies) {
    browse_to_county();
    // Rows 1 to 5 of bank index 1 are filled first, so the four imported rows show as overwritten
    // and row 5 as kept.
    for (int row = 1; row <= 5; ++row) mem_table[kColFreq][row][1] = "0460.0000";
    // A tone already in row 2 must give way to the imported one, 39.
    mem_table[kColTone][2][1] = "9";
    int stores = 0;
    main_hooks hooks;
    // Counts the window's calls to store the bank; a single import must store it exactly once.
    hooks.store_bank = [&] { ++stores; };
    set_main_hooks(hooks);

    // Sub-categories sorted by name, all ticked; the county's agency listed.
    auto* subcats = child<QTreeWidget>("ListView4");
    EXPECT_EQ(subcats->topLevelItem(0)->text(0), "Dispatch");
    EXPECT_EQ(subcats->topLevelItem(1)->text(0), "Sheriff");
    EXPECT_EQ(subcats->topLevelItem(1)->text(1), "Law");
    EXPECT_EQ(subcats->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_TRUE(child<QComboBox>("Combo10")->isVisibleTo(w.get()));
    EXPECT_EQ(child<QComboBox>("Combo8")->itemText(1), "Game and Fish");

    child<QComboBox>("Combo7")->setCurrentIndex(1);
    child<QPushButton>("Command18")->click();  // previews first, then imports
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo7")->currentIndex() == -1; }));

    // One request at a time, in browse order: the states, state 5's counties, its agencies, the
    // county, and then one request per ticked sub-category in list order.
    EXPECT_EQ(server.served_targets(),
              (target_list{target("?sl=1"), target("?cl=5"), target("?stid=5"), target("?ctid=12345"),
                           target("?scid=11"), target("?scid=21"), target("?scid=12")}));
    auto* freqs = child<QTreeWidget>("ListView3");
    ASSERT_EQ(freqs->topLevelItemCount(), 4);
    EXPECT_EQ(freqs->topLevelItem(0)->text(2), "Dispatch/Fire");
    // The tone column shows the tone with a trailing space.
    EXPECT_EQ(freqs->topLevelItem(0)->text(3), "67.0 ");
    EXPECT_EQ(freqs->topLevelItem(0)->text(4), "KA B&1");

    // Bank 2 in list order; the tag rules, the tone codes, step Auto.
    const char* expected[][3] = {{"0154.1900", "Fire Dispatch", "1"},
                                 {"0154.2800", "FireDispatchChan", "39"},
                                 {"0155.5050", "Sheriff Main", ""},
                                 {"0153.8300", "Fireground", ""}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mem_table[kColFreq][i + 1][1], expected[i][0]);
        EXPECT_EQ(mem_table[kColTag][i + 1][1], expected[i][1]);
        // Every imported row gets step 7, the code that the link's step table reads as ST AUTO.
        EXPECT_EQ(mem_table[kColStep][i + 1][1], "7");
    }
    EXPECT_EQ(mem_table[kColTone][1][1], "1");
    EXPECT_EQ(mem_table[kColTone][2][1], "39");
    EXPECT_EQ(mem_table[kColTone][3][1], "");
    EXPECT_EQ(mem_table[kColFreq][5][1], "0460.0000");
    EXPECT_EQ(table_modified, 1);
    EXPECT_EQ(stores, 1);
    EXPECT_TRUE(messages().empty());
    // Clears the hooks so that the lambda holding a reference to the local stores is not called
    // after this test.
    set_main_hooks({});
}

TEST_F(WebServiceTest, OnlyWellFormedFrequenciesAndCleanTagsReachTheMemoryFile) {
    using namespace std::string_literals;
    browse_to_county();
    // Only 154.4300 and 1300 pass. The comma form, 12.5 below the range, 1400 above it, a unit
    // after the number and a minus sign are dropped. The kept tags lose NUL, DEL, \x01 and tab, so
    // "Fire\0 Disp\x7Fn" becomes Fire Dispn and "Top\x01\tend" becomes Topend.
    server.serve(target("?scid=11"),
                 "<scid_result>\n"
                 "<freq freq_out=\"154,4300.\" desc=\"Comma\"/>\n"
                 "<freq freq_out=\"154.4300\" desc=\"Fire\0 Disp\x7Fn\" tone=\"67.0 PL\"/>\n"
                 "<freq freq_out=\"12.5\" desc=\"Too low\"/>\n"
                 "<freq freq_out=\"1400\" desc=\"Too high\"/>\n"
                 "<freq freq_out=\"155.1 MHz\" desc=\"Unit\"/>\n"
                 "<freq freq_out=\"-154.1\" desc=\"Minus\"/>\n"
                 "<freq freq_out=\"1300\" desc=\"Top\x01\tend\"/>\n"
                 "</scid_result>\n"s);
    child<QComboBox>("Combo7")->setCurrentIndex(2);
    child<QPushButton>("Command18")->click();
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo7")->currentIndex() == -1; }));
    ASSERT_TRUE(save_memfile(file("saved.mem")));

    const std::string saved = read("saved.mem");
    // No control character other than CR and LF may be left anywhere in the saved file.
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n'; }),
              0);
    // Bank 3's channels are lines 201..; the rows of the other two sub-categories follow.
    std::vector<std::string> lines;
    // Splits at each CRLF; a last piece without one is not kept. As the "201," prefixes show,
    // index n holds channel n's line.
    for (std::size_t pos = 0, end; (end = saved.find("\r\n", pos)) != std::string::npos; pos = end + 2)
        lines.push_back(saved.substr(pos, end - pos));
    // Ensures that indices 201 to 204 exist.
    ASSERT_GT(lines.size(), 205u);
    const char* const rows[] = {"201,\"0154.4300\",\"Fire Dispn\",", "202,\"1300.0000\",\"Topend\",",
                                "203,\"0155.5050\",\"Sheriff Main\",", "204,\"0153.8300\",\"Fireground\","};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(lines[201 + i].starts_with(rows[i])) << lines[201 + i];
    // Exactly four rows reach bank index 2.
    EXPECT_EQ(mem_table[kColFreq][5][2], "");
}

TEST_F(WebServiceTest, ImportAfterAPreviewTakesTheTicksAsTheUserLeftThem) {
    browse_to_county();
    child<QPushButton>("Command14")->click();
    ASSERT_TRUE(wait_for([&] { return w->preview_state() == web_preview_state::finished; }));
    auto* freqs = child<QTreeWidget>("ListView3");
    // Sorted by description, the first one unticked.
    emit freqs->header()->sectionClicked(1);  // first click: descending
    emit freqs->header()->sectionClicked(1);  // ascending
    // Sorted ascending by description the order is Fire Dispatch, FireDispatchChan, Fireground,
    // Sheriff Main. With the first unticked, the import must take 154.2800, 153.8300 and 155.5050
    // in that order.
    EXPECT_EQ(freqs->topLevelItem(0)->text(1), "Fire Dispatch");
    freqs->topLevelItem(0)->setCheckState(0, Qt::Unchecked);

    child<QComboBox>("Combo7")->setCurrentIndex(10);  // "D"
    child<QPushButton>("Command18")->click();
    ASSERT_TRUE(wait_for([&] { return !mem_table[kColFreq][1][kDummyBank].empty(); }));
    EXPECT_EQ(mem_table[kColFreq][1][kDummyBank], "0154.2800");
    EXPECT_EQ(mem_table[kColFreq][2][kDummyBank], "0153.8300");
    EXPECT_EQ(mem_table[kColFreq][3][kDummyBank], "0155.5050");
    EXPECT_EQ(mem_table[kColFreq][4][kDummyBank], "");
    // Still the seven requests of browse and preview, so the import reused the preview's list
    // instead of asking again.
    EXPECT_EQ(server.served_targets().size(), 7u);  // no second preview
}

// With no state chosen the import does nothing and shows no message; with a county but no bank it
// asks for a bank.
TEST_F(WebServiceTest, ImportNeedsAStateAndABank) {
    serve_browse();
    w = open_window();
    child<QPushButton>("Command18")->click();
    EXPECT_TRUE(messages().empty());
    // Drops the first window before the second round.
    w.reset();
    browse_to_county();
    child<QPushButton>("Command18")->click();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Please select bank"}));
}

TEST_F(WebServiceTest, ResponseIsCleanedIntoTheListsAndTemppage) {
    // The name holds two non-ASCII bytes, two entities and a comma. The list shows it with the
    // non-ASCII bytes gone, &amp; as &, &quot; as ' and the comma as a semicolon.
    const std::string states =
        "<state_result>\r\n<state stid=\"5\" state_code=\"AR\" name=\"Caf\xC3\xA9 &amp; Bar, &quot;Q&quot;\"/>\r\n"
        "</state_result>\r\n";
    server.serve(target("?sl=1"), states);
    w = open_window();
    child<QPushButton>("Command3")->click();
    auto* list = child<QComboBox>("Combo2");
    ASSERT_TRUE(wait_for([&] { return list->count() == 2; }));
    EXPECT_EQ(list->itemText(1), "AR / Caf & Bar; 'Q'");
    // temppage.txt keeps the cleaned text with its CRLFs, plus one more CRLF at the end.
    EXPECT_EQ(read("temppage.txt"),
              "<state_result>\r\n<state stid=\"5\" state_code=\"AR\" name=\"Caf & Bar; 'Q'\"/>\r\n</state_result>\r\n\r\n");
    EXPECT_EQ(child<QLabel>("Label8")->text(), "Done");
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(WebServiceTest, ChoicesDropTheListsBelowThem) {
    browse_to_county();
    // A statewide agency sets the county back and sends for its categories.
    server.serve(target("?aid=901"),
                 "<agency_conv_cat_result>\n<cat cid=\"4\" name=\"Ops\"/>\n<subcat scid=\"41\" name=\"Main\"/>\n"
                 "</agency_conv_cat_result>\n");
    choose(child<QComboBox>("Combo8"), 1);
    // The county falls back to index 0, "   Select County", and the agency list Combo10 is hidden.
    EXPECT_EQ(child<QComboBox>("Combo3")->currentIndex(), 0);
    EXPECT_FALSE(child<QComboBox>("Combo10")->isVisibleTo(w.get()));
    auto* subcats = child<QTreeWidget>("ListView4");
    ASSERT_TRUE(wait_for([&] { return subcats->topLevelItemCount() == 1; }));
    // Column 1 holds the category name, Ops, of the single sub-category Main.
    EXPECT_EQ(subcats->topLevelItem(0)->text(1), "Ops");
    EXPECT_EQ(server.served_targets().back(), target("?aid=901"));

    // "   Select County" sends nothing.
    const std::size_t asked = server.requests.size();
    choose(child<QComboBox>("Combo3"), 0);
    EXPECT_EQ(subcats->topLevelItemCount(), 0);
    QTest::qWait(50);
    EXPECT_EQ(server.requests.size(), asked);
}

// 25 sub-categories, scid 10 to 34, each with one frequency 4<scid>.5. Only the first 20 come
// ticked, and the preview asks only for those, so it gives 20 frequencies.
TEST_F(WebServiceTest, MoreThan20SubcategoriesPreviewOnlyTheTicked) {
    serve_browse();
    std::string contents = "<county_trs_result>\n<cat cid=\"1\" name=\"All\"/>\n";
    for (int i = 10; i < 35; ++i) {
        contents += "<subcat scid=\"" + std::to_string(i) + "\" name=\"Sub" + std::to_string(i) + "\"/>\n";
        server.serve(target("?scid=" + std::to_string(i)),
                     "<scid_result>\n<freq freq_out=\"4" + std::to_string(i) + ".5\" desc=\"d\"/>\n</scid_result>\n");
    }
    server.serve(target("?ctid=12345"), contents + "</county_trs_result>\n");
    w = open_window();
    child<QPushButton>("Command3")->click();
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo2")->count() == 3; }));
    choose(child<QComboBox>("Combo2"), 1);
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo3")->count() == 3; }));
    choose(child<QComboBox>("Combo3"), 1);
    auto* subcats = child<QTreeWidget>("ListView4");
    ASSERT_TRUE(wait_for([&] { return subcats->topLevelItemCount() == 25; }));
    int ticked = 0;
    for (int i = 0; i < 25; ++i) ticked += subcats->topLevelItem(i)->checkState(0) == Qt::Checked;
    EXPECT_EQ(ticked, 20);
    EXPECT_EQ(subcats->topLevelItem(19)->checkState(0), Qt::Checked);
    EXPECT_EQ(subcats->topLevelItem(20)->checkState(0), Qt::Unchecked);

    child<QPushButton>("Command14")->click();
    ASSERT_TRUE(wait_for([&] { return w->preview_state() == web_preview_state::finished; }));
    EXPECT_EQ(child<QTreeWidget>("ListView3")->topLevelItemCount(), 20);
}

}  // namespace
