// Keys the scanner answers late: each reply is its key's, never the answer
// to a status query, so a late refusal shows no menu and the key under the
// pointer stays the one the user sees. A reply that never comes holds the
// poll only until the line has been quiet a while, without a reconnect; one
// that comes later still is not taken for the menu either.
#include "keys_fixture.h"
#include "panel/key_replies.h"

#include <chrono>

namespace {

constexpr int kNever = -1;

struct trunk_clicks {
    const char* reply;         // "NG": the scanner will not go trunking
    std::vector<int> late_ms;  // clicks in a row on TRUNK: the scanner falls silent at each for so long;
                               // kNever: its reply is lost
    const char* after;         // the query in flight at the first click: the key goes behind its answer
    int next_click_ms;         // the user clicks at TRUNK's place again after so long
};

int64_t ms_between(const sim::log_entry& a, const sim::log_entry& b) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(b.time - a.time).count();
}

class LateKeyReplyTest : public KeysTest {
protected:
    // A scanning panel on a line of baud; paced: replies take the line's time.
    std::unique_ptr<panel_window> scanning_panel(int32_t baud, bool paced) {
        com_settings.baud = baud;
        scanner.pace_line(paced);
        scanner.edit([](sim::scanner_state& s) { s.mode = 0; });  // scanning: LCD, MD, TB
        auto w = fast_panel();
        EXPECT_TRUE(pump_until([&] { return w->mode_code == "00" && w->fast_cycle; }));
        return w;
    }

    // The clicks of c, then one more at TRUNK's place: each goes out as
    // TRUNK, no menu shows, no reconnect, and no query goes behind a key
    // before its reply came (or the line had been quiet a while).
    void check_trunk_clicks(panel_window& w, const trunk_clicks& c) {
        std::string trace = std::string(c.reply) + " behind " + c.after + ", late ms:";
        for (const int late : c.late_ms) trace += " " + std::to_string(late);
        SCOPED_TRACE(trace);
        const QPoint trunk_place = child<QLabel>(w, "Picture4_5")->geometry().center();
        bool menu_seen = false;
        auto menu_shown = [&] {
            menu_seen |= w.mode_code != "00" || label(w, "Label22") != "Scan Mode";
            return menu_seen;
        };
        // A click where TRUNK stands, on whatever key is there now (in a
        // menu EXIT MENU).
        auto click_trunk_place = [&] {
            QLabel* key = key_at(w, trunk_place);
            ASSERT_NE(key, nullptr);
            QTest::mouseClick(key, Qt::LeftButton);
        };

        scanner.reply_with("KEY13", c.reply);  // the key is not carried out: the scanner keeps scanning
        ASSERT_TRUE(pump_until([&] {
            const std::vector<std::string> asked = scanner.commands();
            return !asked.empty() && asked.back() == c.after;
        }));
        for (const int late : c.late_ms) {
            if (late == kNever)
                scanner.leave_unanswered("KEY13");
            else
                scanner.fall_silent_at("KEY13", late);
        }
        scanner.clear_log();
        for (size_t i = 0; i < c.late_ms.size(); ++i) {
            if (i > 0) pump_until(menu_shown, 50);
            click_trunk_place();
        }
        pump_until(menu_shown, c.next_click_ms);  // a click on a menu, should one show
        click_trunk_place();
        const size_t clicks = c.late_ms.size() + 1;
        ASSERT_TRUE(heard_keys(clicks));
        // Until the mode has been asked and answered twice after the last key.
        ASSERT_TRUE(pump_until([&] { return menu_shown() || queries_after_last("KEY13", "MD") >= 3; }));
        EXPECT_FALSE(menu_seen);
        EXPECT_EQ(keys_heard(), std::vector<std::string>(clicks, "KEY13"));
        EXPECT_EQ(reconnects(), 0);
        EXPECT_EQ(w.poll_retries, 0);
        const std::vector<sim::log_entry> log = scanner.log();
        auto key = log.begin();
        for (const int late : c.late_ms) {
            key = std::find_if(key, log.end(), [](const auto& e) { return e.command == "KEY13"; });
            ASSERT_NE(key, log.end());
            const auto query = std::find_if(key, log.end(), [&](const auto& e) { return is_query(e.command); });
            ASSERT_NE(query, log.end());
            // A reply still owed holds the queries back until it came, or the line was quiet a while.
            const bool given_up = late == kNever || late >= key_replies::kQuietMs;
            EXPECT_GE(ms_between(*key, *query), given_up ? key_replies::kQuietMs / 2 : late);
            ++key;
        }
    }

    int reconnects() const {
        int n = 0;
        for (const sim::log_entry& e : scanner.log()) n += e.bytes == "\r";
        return n;
    }

private:
    // The function key a click at place (on the key pad) hits.
    static QLabel* key_at(const panel_window& w, QPoint place) {
        QLabel* hit = nullptr;
        for (int k = 0; k < 12; ++k) {
            auto* key = child<QLabel>(w, ("Picture4_" + std::to_string(k)).c_str());
            if (key->isVisibleTo(&w) && key->geometry().contains(place)) hit = key;
        }
        return hit;
    }
    size_t queries_after_last(const std::string& key, const std::string& query) const {
        const std::vector<std::string> c = scanner.commands();
        const auto last = std::find(c.rbegin(), c.rend(), key);
        return static_cast<size_t>(std::count(c.rbegin(), last, query));
    }
};

}  // namespace

TEST_F(LateKeyReplyTest, LateOrLostRepliesToTrunkAreTheKeysAndTheNextClickSendsTrunkAgain) {
    const trunk_clicks cases[] = {
        {"NG", {30}, "LCD", 50},         {"NG", {60}, "LCD", 120},       {"NG", {100}, "LCD", 200},
        {"NG", {150}, "MD", 80},         {"NG", {200}, "TB", 150},       {"NG", {200}, "LCD", 60},
        {"OK", {120}, "LCD", 80},        {"NG", {kNever}, "LCD", 80},    {"NG", {kNever}, "MD", 300},
        {"NG", {kNever, 150}, "MD", 80},
    };
    auto w = scanning_panel(19200, false);
    for (const trunk_clicks& c : cases) check_trunk_clicks(*w, c);
    EXPECT_TRUE(dialog_script::messages().empty());
}

// On a slow line the replies a busy scanner gives up at last come one after
// another: a refusal come long after its key must not be read as the answer
// to a query sent meanwhile.
TEST_F(LateKeyReplyTest, RefusalsLongLateOnASlowLineShowNoMenu) {
    const trunk_clicks cases[] = {
        {"NG", {300, 300}, "LCD", 400},
        {"NG", {450, 450}, "MD", 550},
        {"NG", {650}, "TB", 750},
    };
    auto w = scanning_panel(9600, true);
    for (const trunk_clicks& c : cases) check_trunk_clicks(*w, c);
    EXPECT_TRUE(dialog_script::messages().empty());
}

// The scanner busy with the key longer than the poll waits for its reply:
// the query sent after the give-up is answered only after the key, whose
// late refusal must not be taken for the menu, nor the silence for a lost
// line.
TEST_F(LateKeyReplyTest, RefusalsComeAfterTheirReplyWasGivenUpShowNoMenu) {
    const trunk_clicks cases[] = {
        {"NG", {1500}, "LCD", 1900},  // MD goes after the give-up
        {"NG", {kNever, 1500}, "LCD", 1900},
        {"NG", {3000}, "TB", 3400},  // LCD goes after the give-up, then MD
    };
    auto w = scanning_panel(9600, true);
    for (const trunk_clicks& c : cases) check_trunk_clicks(*w, c);
    EXPECT_TRUE(dialog_script::messages().empty());
}

// A key that takes the scanner into a menu, its reply lost or come after it
// was given up: the scanner's own refusal of "MD" still shows the menu.
TEST_F(LateKeyReplyTest, AMenuEnteredByAKeyWhoseReplyWasGivenUpStillShows) {
    auto w = scanning_panel(9600, true);
    for (const int late : {kNever, 1500, 2500}) {
        SCOPED_TRACE(late);
        if (late == kNever) {
            // The key's reply lost on the way back: as a lost command, with
            // the scanner taken into the menu by hand.
            scanner.leave_unanswered("KEY11");
            scanner.edit([](sim::scanner_state& s) { s.menu = sim::menu_position::Top; });
        } else {
            scanner.fall_silent_at("KEY11", late);
        }
        scanner.clear_log();
        click(*w, "Picture4_4");  // MENU
        ASSERT_TRUE(pump_until([&] { return label(*w, "Label22") == "Menu mode"; }, 10000));
        EXPECT_EQ(w->mode_code, "Menu");
        EXPECT_EQ(reconnects(), 0);
        scanner.edit([](sim::scanner_state& s) { s.menu = sim::menu_position::None; });
        ASSERT_TRUE(pump_until([&] { return w->mode_code == "00"; }));
    }
    EXPECT_TRUE(dialog_script::messages().empty());
}
