// The account: settings kept under the window's key, the password in the
// protected store, and credentials sent only in answer to the right server.
#include "core/dialogs.h"
#include "core/registry.h"
#include "import/web/rr_settings.h"
#include "import/web/web_client.h"
#include "web_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Reads a value under the window's key in the machine-wide registry area; values the window writes
// come back here with a trailing "x".
std::string reg(const char* name) { return reg_read_value(registry_root::LocalMachine, kWebServiceKey, name); }

// A stored user name and password make the window connect on its own once Timer3 fires. At close
// the settings are written back and the typed password goes to the store, never into the settings
// or the page dump.
TEST_F(WebServiceTest, StoredAccountConnectsByItselfAndIsSavedAtClose) {
    rr_save_setting("user", "joe");
    rr_save_setting("country", "2");
    rr_save_setting("useroptc2", "0");
    store->held = "pw";
    server.serve(target("?sl=2"), kStates);
    // Country 2 makes the first request ?sl=2 instead of ?sl=1.
    w = open_window(true);
    EXPECT_EQ(child<QLineEdit>("txtUserName")->text(), "joe");
    EXPECT_EQ(child<QLineEdit>("txtPassWord")->text(), "pw");
    EXPECT_EQ(child<QLineEdit>("txtPassWord")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(child<QCheckBox>("Check2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("Check3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("Check6")->isChecked());
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo2")->count() == 3; }));
    EXPECT_EQ(server.requests.at(0).target, target("?sl=2"));

    child<QLineEdit>("txtPassWord")->setText("new secret");
    child<QCheckBox>("Check2")->setChecked(true);
    w->close();
    EXPECT_EQ(reg("user"), "joex");
    EXPECT_EQ(reg("pass"), "");
    EXPECT_EQ(store->held, "new secret");
    EXPECT_EQ(reg("url"), server.root() + "/apps/xml1.1/?sl=x");
    EXPECT_EQ(reg("country"), "2x");
    EXPECT_EQ(reg("useroptc1"), "1x");
    EXPECT_EQ(reg("useroptc2"), "0x");
    EXPECT_EQ(reg("useroptc3"), "1x");
    EXPECT_EQ(reg("save"), "1x");
    // The page dump in the program folder must not hold the password.
    EXPECT_EQ(read("temppage.txt").find("new secret"), std::string::npos);
}

// Without a password the automatic connect sends nothing; the 50 ms wait gives the 5 ms Timer3
// time to fire. Country "abc" still leads to the ?sl=1 list.
TEST_F(WebServiceTest, WithoutAPasswordItWaitsForConnect) {
    rr_save_setting("user", "joe");
    rr_save_setting("country", "abc");
    server.serve(target("?sl=1"), kStates);
    w = open_window(true);
    QTest::qWait(50);
    EXPECT_TRUE(server.requests.empty());
    child<QLineEdit>("txtUserName")->setFocus();
    emit child<QLineEdit>("txtUserName")->returnPressed();  // Enter connects as "Connect" does
    ASSERT_TRUE(wait_for([&] { return !server.requests.empty(); }));
    EXPECT_EQ(server.requests[0].target, target("?sl=1"));
}

// A password left in plain settings moves into the store when the window opens, is cleared from
// the settings, and no message is shown.
TEST_F(WebServiceTest, OldPlainPasswordMovesIntoTheStore) {
    rr_save_setting("pass", "old");
    w = open_window();
    EXPECT_EQ(child<QLineEdit>("txtPassWord")->text(), "old");
    EXPECT_EQ(store->held, "old");
    EXPECT_EQ(reg("pass"), "");
    EXPECT_TRUE(messages().empty());
}

// When the store won't answer, the old plain password stays in the settings and the user is warned
// once. A password typed in one window still shows in the next, and the warning is not repeated.
TEST_F(WebServiceTest, WithoutAStoreThePasswordLastsTheSessionAndTheUserIsToldOnce) {
    store->answers = false;
    rr_save_setting("pass", "old");
    w = open_window();
    EXPECT_EQ(child<QLineEdit>("txtPassWord")->text(), "old");
    EXPECT_EQ(reg("pass"), "oldx");  // left where it was until a store takes it
    ASSERT_EQ(messages(), (std::vector<std::string>{"No password store answers on this desktop: the old password "
                                                    "stays in the settings file until a password store is "
                                                    "available."}));
    w->close();
    w = open_window();
    child<QLineEdit>("txtPassWord")->setText("typed");
    w->close();
    w = open_window();
    EXPECT_EQ(child<QLineEdit>("txtPassWord")->text(), "typed");
    EXPECT_EQ(messages().size(), 1u);
}

// With no store and no old password, a typed password is not written to the settings, and the
// notice says it lasts only for the session.
TEST_F(WebServiceTest, WithoutAStoreATypedPasswordLastsTheSession) {
    store->answers = false;
    w = open_window();
    child<QLineEdit>("txtPassWord")->setText("typed");
    w->close();
    EXPECT_EQ(reg("pass"), "");
    EXPECT_EQ(messages(), (std::vector<std::string>{"No password store answers on this desktop: the password is "
                                                    "kept only until TOLVEN closes."}));
}

// The first request goes without credentials; they are sent only on the retry that follows the
// server's 401 challenge.
TEST_F(WebServiceTest, CredentialsOnlyAnswerTheServersChallenge) {
    server.require_login("joe", "pw");
    server.serve(target("?sl=1"), kStates);
    server.serve(target("?cl=5"), kCounties);
    w = open_window();
    child<QLineEdit>("txtUserName")->setText("joe");
    child<QLineEdit>("txtPassWord")->setText("pw");
    child<QPushButton>("Command3")->click();
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo2")->count() == 3; }));
    ASSERT_GE(server.requests.size(), 2u);
    EXPECT_FALSE(server.requests[0].has_auth());
    EXPECT_TRUE(server.requests[1].has_auth());
    EXPECT_TRUE(messages().empty());
}

// A refused retry ends the attempt: exactly two requests, one message, request kind back to 0 and
// no states listed.
TEST_F(WebServiceTest, WrongPasswordIsRefusedOnce) {
    server.require_login("joe", "pw");
    server.serve(target("?sl=1"), kStates);
    w = open_window();
    child<QLineEdit>("txtUserName")->setText("joe");
    child<QLineEdit>("txtPassWord")->setText("wrong");
    child<QPushButton>("Command3")->click();
    ASSERT_TRUE(wait_for([&] { return !messages().empty(); }));
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Radioreference server refused connection, check username/password."}));
    EXPECT_EQ(server.requests.size(), 2u);  // asked, answered once, no retries
    EXPECT_EQ(w->request_kind(), 0);
    EXPECT_EQ(child<QComboBox>("Combo2")->count(), 0);
}

// Without credentials a 401 is not retried. A 200 page saying Access Denied gets the
// contributing-member message instead.
TEST_F(WebServiceTest, NoAccountAndNonMemberAreTold) {
    server.require_login("joe", "pw");
    w = open_window();
    child<QPushButton>("Command3")->click();
    ASSERT_TRUE(wait_for([&] { return !messages().empty(); }));
    EXPECT_EQ(messages().back(), "Access is denied. Try adding a Username and Password");
    EXPECT_EQ(server.requests.size(), 1u);

    // A second server without login, whose root replaces the service root for the next window.
    http_server other;
    other.serve(target("?sl=1"), "<html><body>Access Denied</body></html>");
    rr_save_setting("root", other.root());
    w = open_window();
    child<QPushButton>("Command3")->click();
    ASSERT_TRUE(wait_for([&] { return messages().size() == 2; }));
    EXPECT_EQ(messages().back(), "Access denied, this account is not a contributing member.");
    EXPECT_EQ(w->request_kind(), 0);
}

// A redirect to another port or another loopback host fails the connect before any request reaches
// that server; a redirect within the service's own root is followed.
TEST_F(WebServiceTest, RedirectElsewhereFailsTheConnectionAndSendsNothingThere) {
    server.require_login("joe", "pw");
    http_server other_port;
    http_server other_host(QHostAddress("127.0.0.2"));
    for (http_server* elsewhere : {&other_port, &other_host}) {
        SCOPED_TRACE(elsewhere->root());
        // Cleared on each pass so only this pass's error dialog is counted.
        dialog_script::shown().clear();
        elsewhere->serve(target("?sl=1"), kStates);
        server.serve(target("?sl=1"), http_answer{302, "", {{"Location", elsewhere->root() + target("?sl=1")}}});
        w = open_window();
        child<QLineEdit>("txtUserName")->setText("joe");
        child<QLineEdit>("txtPassWord")->setText("pw");
        child<QPushButton>("Command3")->click();
        ASSERT_TRUE(wait_for([&] { return !dialog_script::shown().empty(); }));
        EXPECT_EQ(dialog_script::shown()[0].title, "WebService error, firewall is blocking access.");
        EXPECT_EQ(dialog_script::shown().size(), 1u);  // no password message
        EXPECT_EQ(child<QLabel>("Label8")->text(), "No connection, check firewall/username/password settings");
        EXPECT_TRUE(elsewhere->requests.empty());
        EXPECT_EQ(child<QComboBox>("Combo2")->count(), 0);
    }

    // Within the service a redirect is followed.
    server.serve(target("?sl=1"), http_answer{302, "", {{"Location", server.root() + target("?moved")}}});
    server.serve(target("?moved"), kStates);
    w = open_window();
    child<QLineEdit>("txtUserName")->setText("joe");
    child<QLineEdit>("txtPassWord")->setText("pw");
    child<QPushButton>("Command3")->click();
    ASSERT_TRUE(wait_for([&] { return child<QComboBox>("Combo2")->count() == 3; }));
}

// Credentials go only to the service's own scheme, host and port. Host case is ignored and 443
// equals the https default, while plain http qualifies only on a loopback root.
TEST(WebClient, CredentialsGoOnlyToTheServiceOverHttpsOrLoopback) {
    struct test_case {
        const char* root;
        const char* url;
        bool sent;
    };
    const test_case cases[] = {
        {"https://www.example.org", "https://www.example.org/apps/xml1.1/?sl=1", true},
        {"https://www.example.org", "https://WWW.example.org:443/x", true},
        {"https://www.example.org", "https://other.example.org/x", false},
        {"https://www.example.org", "https://www.example.org:8443/x", false},
        {"https://www.example.org", "http://www.example.org/x", false},
        {"http://www.example.org", "http://www.example.org/x", false},  // never in the clear
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/x", true},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8081/x", false},
        {"http://127.0.0.1:8080", "http://127.0.0.2:8080/x", false},
    };
    for (const test_case& c : cases) {
        web_client client;
        client.set_service_root(QUrl(c.root));
        EXPECT_EQ(client.may_send_credentials(QUrl(c.url)), c.sent) << c.root << " " << c.url;
    }
}

// Only an http or https root without user info, path or query is kept, minus a trailing slash;
// anything else falls back to kDefaultServiceRoot.
TEST_F(WebServiceTest, ServiceRootMustBePlainHttp) {
    const std::pair<const char*, std::string> cases[] = {
        {"https://rr.example.org/", "https://rr.example.org"},
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000"},
        {"file:///etc/passwd", kDefaultServiceRoot},
        {"https://user:pw@rr.example.org", kDefaultServiceRoot},
        {"https://rr.example.org/path?x=1", kDefaultServiceRoot},
        {"nonsense", kDefaultServiceRoot},
    };
    for (const auto& [root, expected] : cases) {
        rr_save_setting("root", root);
        EXPECT_EQ(rr_service_root(), expected) << root;
    }
    rr_save_setting("root", "https://rr.example.org");
    w = open_window();
    // The window title starts with the host of the root.
    EXPECT_EQ(w->windowTitle(), "rr.example.org - WebService - Conventional Systems");
}

}  // namespace
