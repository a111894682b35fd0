#pragma once
// The web-service window against the local server, with a password store of
// the test's own and timers cut to a few milliseconds.
#include "http_server.h"
#include "import/web/password_store.h"
#include "import/web/web_service_window.h"
#include "support/program_folder_fixture.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>

struct fake_store : password_backend {
    std::optional<std::string> held;
    bool answers = true;
    int writes = 0;
    std::optional<std::string> read() override {
        if (!answers) return std::nullopt;
        return held.value_or("");
    }
    bool write(const std::string& password) override {
        ++writes;
        if (!answers) return false;
        held = password;
        return true;
    }
};

// The canned answers of one browse: two states, the counties and statewide
// agencies of the first, a county with three sub-categories and their frequencies.
extern const char* const kStates;
extern const char* const kCounties;
extern const char* const kStateAgencies;
extern const char* const kCountyContents;

class WebServiceTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Serves the browse under its request targets.
    void serve_browse();
    // The automatic connect runs at once or not at all.
    std::unique_ptr<web_service_window> open_window(bool auto_connect = false);
    template <typename T>
    T* child(const char* name) const;
    static bool wait_for(const std::function<bool()>& done, int ms = 5000);
    // A user's choice of entry k.
    static void choose(QComboBox* list, int k);
    // Connect, the first state and the first county; waits for the sub-categories.
    void browse_to_county();
    std::vector<std::string> messages() const;
    static std::string target(const std::string& query) { return "/apps/xml1.1/" + query; }

    http_server server;
    fake_store* store = nullptr;
    std::unique_ptr<web_service_window> w;
};

template <typename T>
T* WebServiceTest::child(const char* name) const {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}
