#pragma once
// The Virtual Control window against the simulated scanner (COM1, 19200 baud,
// 25 ms start-up pauses).
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "panel/lcd_cell.h"
#include "panel/panel_window.h"
#include "sim_fixture.h"

#include <QLabel>
#include <QTimer>
#include <memory>

class PanelTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        scanner.trust_line_rate(true);  // one rate throughout
    }

    std::unique_ptr<panel_window> open_panel() {
        auto w = std::make_unique<panel_window>();
        w->open();
        return w;
    }

    // The commands after the five of the opening.
    std::vector<std::string> polled() const {
        auto all = scanner.commands();
        return all.size() > 5 ? std::vector<std::string>(all.begin() + 5, all.end()) : std::vector<std::string>{};
    }
    bool polled_at_least(size_t n, int ms = 3000) const {
        return pump_until([&] { return polled().size() >= n; }, ms);
    }

    static QTimer* timer(const panel_window& w, const char* name) { return child<QTimer>(w, name); }
    static QString label(const panel_window& w, const char* name) { return child<QLabel>(w, name)->text(); }
    static lcd_cell* cell(const panel_window& w, const QString& name) {
        auto* c = dynamic_cast<lcd_cell*>(w.findChild<QWidget*>(name));
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // The text a display line shows, cell by cell.
    static QString shown_line(const panel_window& w, int line) {
        QString text;
        for (int i = 0; i < (line == 1 ? 18 : 16); ++i) text += cell(w, QString("lijn%1_%2").arg(line).arg(i))->text();
        return text;
    }
};
