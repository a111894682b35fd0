#pragma once
// The panel with its keys against the simulated scanner: the poll sped up,
// the mode the scanner reports pinned, and the commands that are not status
// queries picked out of what the scanner heard.
#include "panel_fixture.h"

#include <QTest>
#include <set>

class KeysTest : public PanelTest {
protected:
    // An open panel polling at 5 ms (a full cycle in well under 200 ms);
    // before_open may set it up first.
    std::unique_ptr<panel_window> fast_panel(const std::function<void(panel_window&)>& before_open = {}) {
        auto w = std::make_unique<panel_window>();
        if (before_open) before_open(*w);
        w->open();
        timer(*w, "Timer1")->setInterval(5);
        timer(*w, "Timer10")->setInterval(5);
        EXPECT_TRUE(polled_at_least(14));
        return w;
    }
    // The scanner answers "MD" with this mode whatever its state; returns
    // once the panel has taken it.
    void pin_mode(panel_window& w, const std::string& mode) {
        scanner.reply_with("MD", mode == "Menu" ? "NG" : "MD" + mode);
        EXPECT_TRUE(pump_until([&] { return w.mode_code == mode; })) << mode;
    }

    static bool is_query(const std::string& command) {
        static const std::set<std::string> queries = {"LCD", "ST", "SQ", "SG", "MD", "RM",
                                                      "AT",  "IS", "SB", "CB", "TB", ""};
        return queries.count(command) > 0;
    }
    // What the scanner heard besides the status queries (and the bare CR of
    // a reconnect).
    std::vector<sim::log_entry> key_log() const {
        std::vector<sim::log_entry> keys;
        for (const sim::log_entry& e : scanner.log())
            if (!is_query(e.command)) keys.push_back(e);
        return keys;
    }
    std::vector<std::string> keys_heard() const {
        std::vector<std::string> out;
        for (const sim::log_entry& e : key_log()) out.push_back(e.command);
        return out;
    }
    bool heard_keys(size_t n, int ms = 2000) const {
        return pump_until([&] { return key_log().size() >= n; }, ms);
    }

    static void click(const panel_window& w, const char* name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(child<QWidget>(w, name), button);
    }
    static void double_click(const panel_window& w, const char* name) {
        QTest::mouseDClick(child<QWidget>(w, name), Qt::LeftButton);
    }
};
