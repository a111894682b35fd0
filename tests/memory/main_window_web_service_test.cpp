// The Internet menu's web-service window beside the main window.
#include "core/main_hooks.h"
#include "core/registry.h"
#include "core/tables.h"
#include "import/web/password_store.h"
#include "import/web/rr_settings.h"
#include "import/web/web_service_window.h"
#include "main_window_fixture.h"

#include <QTest>

namespace {

// Reads back an empty stored value and reports success for every write without keeping it.
struct empty_store : password_backend {
    std::optional<std::string> read() override { return ""; }
    bool write(const std::string&) override { return true; }
};

class MainWindowWebServiceTest : public MainWindowFixture {
protected:
    // The backend is replaced after the fixture's own SetUp, so every test here opens the
    // web-service window against this store.
    void SetUp() override {
        MainWindowFixture::SetUp();
        set_password_backend(std::make_unique<empty_store>());
    }
};

// A second trigger of the menu command leaves one window in place. Closing the main window hides
// it and leaves "save" as "1x" under the web-service key in LocalMachine.
TEST_F(MainWindowWebServiceTest, OneWindowModelessAndExitClosesIt) {
    start();
    action("mnu_conv1")->trigger();
    auto windows = w->findChildren<web_service_window*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[0]->isModal());
    action("mnu_conv1")->trigger();
    EXPECT_EQ(w->findChildren<web_service_window*>().size(), 1);

    w->close();
    EXPECT_FALSE(windows[0]->isVisible());
    EXPECT_EQ(reg_read_value(registry_root::LocalMachine, kWebServiceKey, "save"), "1x");
}

TEST_F(MainWindowWebServiceTest, ClosedWindowOpensAnew) {
    start();
    action("mnu_conv1")->trigger();
    // The QPointer turns null once the closed window has been deleted. qWaitFor polls for that for
    // up to two seconds before the command is triggered again.
    QPointer<web_service_window> first = w->findChild<web_service_window*>();
    first->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    action("mnu_conv1")->trigger();
    EXPECT_NE(w->findChild<web_service_window*>(), nullptr);
}

// Text set at grid row 3, column 1 must reach mem_table as row 3's frequency in bank 0 once
// store_main_bank has run.
TEST_F(MainWindowWebServiceTest, ImportsStoreTheGridFirst) {
    start();
    g().set_text_matrix(3, 1, "0155.5050");
    store_main_bank();
    EXPECT_EQ(mem_table[kColFreq][3][0], "0155.5050");
}

}  // namespace
