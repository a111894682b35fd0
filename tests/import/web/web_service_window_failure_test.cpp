// Answers that come late, never come whole, or break off.
#include "core/dialogs.h"
#include "core/tables.h"
#include "web_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The first state's counties (?cl=5) are served 300 late, so the second choice, state 6, is made
// while that answer is still on its way. Only state 6's single county, Los Angeles, may end up in
// Combo3.
TEST_F(WebServiceTest, LateAnswerToAnEarlierChoiceIsDropped) {
    serve_browse();
    server.serve(target("?cl=5"), http_answer{200, kCounties, {}, 300});
    server.serve(target("?cl=6"), "<county_result>\n<county ctid=\"9\" name=\"Los Angeles\"/>\n</county_result>\n");
    server.serve(target("?stid=6"), "<state_agency_result>\n</state_agency_result>\n");
    w = open_window();
    child<QPushButton>("Command3")->click();
    auto* states = child<QComboBox>("Combo2");
    ASSERT_TRUE(wait_for([&] { return states->count() == 3; }));
    choose(states, 1);
    // Both the state list and the first state's counties must have been asked for before the
    // second choice, so that the slow answer is really still pending.
    ASSERT_TRUE(wait_for([&] { return server.requests.size() == 2; }));
    choose(states, 2);  // before Arkansas's slow answer
    auto* counties = child<QComboBox>("Combo3");
    ASSERT_TRUE(wait_for([&] { return counties->count() == 2; }));
    // This wait is longer than the slow answer's 300, so the late answer comes in here. The count
    // staying at 2 shows it neither replaced nor added to the list.
    QTest::qWait(400);
    ASSERT_EQ(counties->count(), 2);
    EXPECT_EQ(counties->itemText(1), "Los Angeles");
}

TEST_F(WebServiceTest, DroppedConnectionIsReported) {
    // The true flag breaks the connection off without an answer.
    server.serve(target("?sl=1"), http_answer{200, "", {}, 0, true});
    w = open_window();
    child<QPushButton>("Command3")->click();
    // The failure shows as a dialog and a status text in Label8, and the fetch button, Command3,
    // is enabled again for another try.
    ASSERT_TRUE(wait_for([&] { return !dialog_script::shown().empty(); }));
    EXPECT_EQ(dialog_script::shown()[0].title, "WebService error, firewall is blocking access.");
    EXPECT_EQ(child<QLabel>("Label8")->text(), "No connection, check firewall/username/password settings");
    EXPECT_TRUE(child<QPushButton>("Command3")->isEnabled());
}

TEST_F(WebServiceTest, BrokenAnswersFailTheRequest) {
    struct test_case {
        const char* what;
        http_answer answer;
    };
    // Each case spoils kStates differently. The last one trickles in so slowly that the 300
    // deadline set below passes before the answer is whole.
    const test_case cases[] = {
        {"cut after the headers", http_answer{200, kStates, {}, 0, false, 0}},
        {"cut in the body", http_answer{200, kStates, {}, 0, false, 60}},
        {"trickling past the deadline", http_answer{200, kStates, {}, 0, false, -1, 100}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the index 0 and size checks see only this case's dialog.
        dialog_script::shown().clear();
        server.serve(target("?sl=1"), c.answer);
        w = open_window();
        // The short deadline lets the trickling case fail well inside the 10000 wait.
        w->findChild<web_client*>("Inet1")->set_deadline(300);
        child<QPushButton>("Command3")->click();
        ASSERT_TRUE(wait_for([&] { return !dialog_script::shown().empty(); }, 10000));
        EXPECT_EQ(dialog_script::shown()[0].title, "WebService error, firewall is blocking access.");
        EXPECT_EQ(child<QLabel>("Label8")->text(), "No connection, check firewall/username/password settings");
        EXPECT_TRUE(child<QPushButton>("Command3")->isEnabled());
        EXPECT_EQ(read("temppage.txt"), "<missing>");  // nothing of it was taken
        // A short pause gives any late part of the answer time to show; the state list must stay
        // empty and no second dialog may appear.
        QTest::qWait(50);
        EXPECT_EQ(child<QComboBox>("Combo2")->count(), 0);
        EXPECT_EQ(dialog_script::shown().size(), 1u);
    }
    // The trickling case runs last, so the last message is the one about the deadline.
    EXPECT_EQ(messages().back(), "4: The answer did not arrive in full in time.");
}

// Each failure replaces the answer of the second of three sub-categories. The other two still
// arrive and are imported into rows 1 to 3 of bank index 0, and row 4 stays empty.
TEST_F(WebServiceTest, FailedSubcategoryIsSkippedAndImportWritesTheOthers) {
    const std::pair<const char*, http_answer> failures[] = {
        {"dropped", http_answer{200, "", {}, 0, true}},
        {"without its end marker", http_answer{200, "<html>busy</html>"}},
    };
    for (const auto& [what, failure] : failures) {
        SCOPED_TRACE(what);
        // Tables and dialogs start over for each case, so every import goes into an empty bank.
        reset_tables();
        dialog_script::shown().clear();
        browse_to_county();
        server.serve(target("?scid=21"), failure);  // Sheriff/Law, the second of three
        child<QComboBox>("Combo7")->setCurrentIndex(0);
        child<QPushButton>("Command18")->click();  // previews, then imports
        // Combo7 dropping back to no selection marks the end of the import.
        ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo7")->currentIndex() == -1; }));

        EXPECT_EQ(messages(), (std::vector<std::string>{"The frequencies of Sheriff/Law did not arrive; the "
                                                        "preview went on without them."}));
        // The last request is the third sub-category's, so the preview went on past the failed
        // one.
        EXPECT_EQ(server.served_targets().back(), target("?scid=12"));
        EXPECT_EQ(child<QTreeWidget>("ListView3")->topLevelItemCount(), 3);
        EXPECT_EQ(mem_table[kColFreq][1][0], "0154.1900");
        EXPECT_EQ(mem_table[kColFreq][2][0], "0154.2800");
        EXPECT_EQ(mem_table[kColFreq][3][0], "0153.8300");
        EXPECT_EQ(mem_table[kColFreq][4][0], "");
        EXPECT_EQ(w->preview_state(), web_preview_state::finished);
    }
}

TEST_F(WebServiceTest, PreviewStartedAgainDropsTheAnswerItWasWaitingFor) {
    browse_to_county();
    server.serve(target("?scid=11"),
                 http_answer{200, "<scid_result>\n<freq freq_out=\"154.1900\" desc=\"Fire\"/>\n</scid_result>\n", {}, 300});
    // Timer1's interval is changed below, first to hold the restarted preview's steps and then to
    // let them run quickly.
    auto* timer1 = child<QTimer>("Timer1");
    child<QPushButton>("Command14")->click();
    ASSERT_TRUE(wait_for([&] { return server.requests.back().target == target("?scid=11"); }));
    // Started again while Dispatch is on its way; its steps wait until that answer is in.
    timer1->setInterval(60000);
    child<QPushButton>("Command14")->click();
    // Longer than the 300 delay, so the first start's Dispatch answer arrives while the restarted
    // steps are held.
    QTest::qWait(500);
    timer1->setInterval(5);
    ASSERT_TRUE(wait_for([&] { return w->preview_state() == web_preview_state::finished; }));
    const auto* freqs = child<QTreeWidget>("ListView3");
    // 154.1900 appears once among three rows, so the answer meant for the first start was not
    // added to the restarted preview's list.
    EXPECT_EQ(freqs->findItems("154.1900", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(freqs->topLevelItemCount(), 3);
}

TEST_F(WebServiceTest, TooLargeAnswerIsNotTaken) {
    // One byte per character, ten more than web_client::kMaxResponse, so the answer is refused
    // whole and no temppage.txt is written.
    server.serve(target("?sl=1"), std::string(web_client::kMaxResponse + 10, 'a'));
    w = open_window();
    child<QPushButton>("Command3")->click();
    ASSERT_TRUE(wait_for([&] { return !messages().empty(); }, 30000));  // 8 MB on a busy machine
    EXPECT_EQ(messages()[0], "The web service's answer is larger than 8 MB and was not taken.");
    EXPECT_EQ(read("temppage.txt"), "<missing>");
}

}  // namespace
