// The Internet menu's web-service window beside the main window.
#include "core/main_hooks.h"
#include "core/registry.h"
#include "core/tables.h"
#include "import/web/password_store.h"
#include "import/web/rrForm1_conv.h"
#include "import/web/rr_settings.h"
#include "memtab_fixture.h"

#include <QTest>

namespace {

// Returns an empty stored value on read and reports success for each write without keeping it.
struct empty_store : password_backend {
    std::optional<std::string> read() override { return ""; }
    bool write(const std::string&) override { return true; }
};

class MemtabWebServiceTest : public MemtabFixture {
protected:
    // Setting the backend after the fixture's SetUp makes each test here open the rrForm1_conv
    // window against this store.
    void SetUp() override {
        MemtabFixture::SetUp();
        set_password_backend(std::make_unique<empty_store>());
    }
};

// The window is modeless, and triggering the menu command again finds the open one instead of
// adding another. Closing the main window hides it and records "save" as "1x".
TEST_F(MemtabWebServiceTest, OneWindowModelessAndExitClosesIt) {
    start();
    action("mnu_conv1")->trigger();
    auto windows = w->findChildren<rrForm1_conv*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[0]->isModal());
    action("mnu_conv1")->trigger();
    EXPECT_EQ(w->findChildren<rrForm1_conv*>().size(), 1);

    w->close();
    EXPECT_FALSE(windows[0]->isVisible());
    EXPECT_EQ(reg_read_value(RegRoot::LocalMachine, kWebServiceKey, "save"), "1x");
}

TEST_F(MemtabWebServiceTest, ClosedWindowOpensAnew) {
    start();
    action("mnu_conv1")->trigger();
    // QPointer goes null once the window is deleted after close, so the second trigger must build
    // a new window.
    QPointer<rrForm1_conv> first = w->findChild<rrForm1_conv*>();
    first->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    action("mnu_conv1")->trigger();
    EXPECT_NE(w->findChild<rrForm1_conv*>(), nullptr);
}

// store_main_bank copies the grid's row 3, column 1 into mem_table as the frequency of row 3 in
// bank 0.
TEST_F(MemtabWebServiceTest, ImportsStoreTheGridFirst) {
    start();
    g().set_text_matrix(3, 1, "0155.5050");
    store_main_bank();
    EXPECT_EQ(mem_table[kColFreq][3][0], "0155.5050");
}

}  // namespace
