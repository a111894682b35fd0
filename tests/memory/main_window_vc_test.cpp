// The main window's Virtual Control command: the panel opens on the
// simulated scanner, the main window steps aside and comes back, and the
// commands that need the port refuse meanwhile.
#include "core/dialogs.h"
#include "core/tables.h"
#include "memory/main_window.h"
#include "panel/panel_window.h"
#include "sim_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {
class MainWindowVcTest : public SimTest {
protected:
    void start(const std::string& setup) {
        write("setup.ini", "[setup]\r\noption4=1\r\ndelay1=25\r\n" + setup);
        write("com250.ini", "[com]\r\nport=1\r\nbaud=19200\r\n");
        w = std::make_unique<main_window>();
        ASSERT_TRUE(w->start_up());
        w->show();
    }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    static panel_window* panel() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<panel_window*>(top); p && p->is_open()) return p;
        return nullptr;
    }
    size_t count(const std::string& command) const {
        const auto all = scanner.commands();
        return static_cast<size_t>(std::count(all.begin(), all.end(), command));
    }

    std::unique_ptr<main_window> w;
};
}  // namespace

TEST_F(MainWindowVcTest, PanelOpensMinimisesTheMainWindowAndGivesItBackWhenClosed) {
    start("vcm=0\r\n");
    action("vc")->trigger();
    panel_window* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(vc_running, 1);
    EXPECT_TRUE(w->isMinimized());
    ASSERT_TRUE(pump_until([&] { return count("LCD") >= 1; }));

    action("menread")->trigger();
    EXPECT_EQ(dialog_script::messages(), std::vector<std::string>{"Not possible while Virtual Control is running"});

    // The toolbar button brings the open panel forward without loading it again.
    action("Toolbar2_24")->trigger();
    EXPECT_EQ(panel(), p);
    EXPECT_EQ(count("IDF"), 1u);

    p->close();
    EXPECT_EQ(vc_running, 0);
    EXPECT_FALSE(w->isMinimized());
    EXPECT_EQ(stop_waiting, 1);
    QTimer* reset = w->findChild<QTimer*>("Timer5");
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->isActive());

    // A new opening starts a fresh panel.
    action("vc")->trigger();
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(pump_until([&] { return count("IDF") == 2; }));
}

TEST_F(MainWindowVcTest, WithVcmTheMainWindowStaysAndClosingItClosesThePanel) {
    start("vcm=1\r\n");
    action("vc")->trigger();
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(w->isMinimized());
    w->close();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(vc_running, 0);
    EXPECT_NE(read("vfo.ini"), "<missing>");
}
