// A key the scanner answers late: the reply is the key's, never the answer
// to a status query sent behind it, so a late refusal shows no menu and the
// key under the pointer stays the one the user sees. A reply that never
// comes holds the poll only a while, without a reconnect.
#include "keys_fixture.h"

#include <chrono>

namespace {

int64_t ms_between(const sim::log_entry& a, const sim::log_entry& b) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(b.time - a.time).count();
}

class LateKeyReplyTest : public KeysTest {
protected:
    // The function key a click at place (on the key pad) hits: in a menu
    // EXIT MENU stands where TRUNK was.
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
    int reconnects() const {
        int n = 0;
        for (const sim::log_entry& e : scanner.log()) n += e.bytes == "\r";
        return n;
    }
};

}  // namespace

TEST_F(LateKeyReplyTest, ALateOrLostReplyToTrunkIsTheKeysAndTheNextClickSendsTrunkAgain) {
    constexpr int kNever = -1;
    struct test_case {
        const char* reply;  // "NG": the scanner will not go trunking
        int late_ms;        // the scanner falls silent at KEY13 for so long; kNever: the reply is lost
        const char* after;  // the query in flight at the first click: the key goes behind its answer
        int next_click_ms;  // the user clicks at TRUNK's place again after so long
    } cases[] = {
        {"NG", 30, "LCD", 50},  {"NG", 60, "LCD", 120}, {"NG", 100, "LCD", 200}, {"NG", 150, "MD", 80},
        {"NG", 200, "TB", 150}, {"NG", 200, "LCD", 60}, {"OK", 120, "LCD", 80},  {"NG", kNever, "LCD", 80},
        {"NG", kNever, "MD", 300},
    };
    scanner.edit([](sim::scanner_state& s) { s.mode = 0; });  // scanning: LCD, MD, TB
    auto w = fast_panel();
    ASSERT_TRUE(pump_until([&] { return w->mode_code == "00" && w->fast_cycle; }));
    const QPoint trunk_place = child<QLabel>(*w, "Picture4_5")->geometry().center();
    bool menu_seen = false;
    auto menu_shown = [&] {
        menu_seen |= w->mode_code != "00" || label(*w, "Label22") != "Scan Mode";
        return menu_seen;
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + " " + std::to_string(c.late_ms) + " ms late, behind " + c.after);
        const bool lost = c.late_ms == kNever;
        scanner.reply_with("KEY13", c.reply);  // the key is not carried out: the scanner keeps scanning
        ASSERT_TRUE(pump_until([&] {
            const std::vector<std::string> asked = scanner.commands();
            return !asked.empty() && asked.back() == c.after;
        }));
        if (lost)
            scanner.leave_unanswered("KEY13");
        else
            scanner.fall_silent_at("KEY13", c.late_ms);
        scanner.clear_log();
        menu_seen = false;
        QTest::mouseClick(child<QLabel>(*w, "Picture4_5"), Qt::LeftButton);
        pump_until(menu_shown, c.next_click_ms);  // a click on a menu, should one show
        QLabel* key = key_at(*w, trunk_place);
        ASSERT_NE(key, nullptr);
        QTest::mouseClick(key, Qt::LeftButton);
        ASSERT_TRUE(heard_keys(2));
        // Until the mode has been asked and answered twice after the second key.
        ASSERT_TRUE(pump_until([&] { return menu_shown() || queries_after_last("KEY13", "MD") >= 3; }));
        EXPECT_FALSE(menu_seen);
        EXPECT_EQ(keys_heard(), (std::vector<std::string>{"KEY13", "KEY13"}));
        EXPECT_EQ(reconnects(), 0);
        EXPECT_EQ(w->poll_retries, 0);
        // The query behind the first key waited for its reply, or a while.
        const std::vector<sim::log_entry> log = scanner.log();
        const auto first = std::find_if(log.begin(), log.end(), [](const auto& e) { return e.command == "KEY13"; });
        const auto query = std::find_if(first, log.end(), [&](const auto& e) { return is_query(e.command); });
        ASSERT_NE(query, log.end());
        EXPECT_GE(ms_between(*first, *query), lost ? 50 : std::min(c.late_ms, 50));
    }
    EXPECT_TRUE(dialog_script::messages().empty());
}
