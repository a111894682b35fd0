#pragma once
// The Virtual Control window against the simulated scanner (COM1, 19200 baud,
// 25 ms start-up pauses).
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "panel/lcd2.h"
#include "panel/lcd_cell.h"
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

    std::unique_ptr<lcd2> open_panel() {
        auto w = std::make_unique<lcd2>();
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

    static QTimer* timer(const lcd2& w, const char* name) { return child<QTimer>(w, name); }
    static QString label(const lcd2& w, const char* name) { return child<QLabel>(w, name)->text(); }
    static lcd_cell* cell(const lcd2& w, const QString& name) {
        auto* c = dynamic_cast<lcd_cell*>(w.findChild<QWidget*>(name));
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // The text a display line shows, cell by cell.
    static QString shown_line(const lcd2& w, int line) {
        QString text;
        for (int i = 0; i < (line == 1 ? 18 : 16); ++i) text += cell(w, QString("lijn%1_%2").arg(line).arg(i))->text();
        return text;
    }
};
