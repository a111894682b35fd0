#include "import/web/password_store.h"

#include "core/dialogs.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
const char* const kService = "tolvenpro";
const char* const kKey = "web service password";
// Long enough to unlock a keyring when the desktop asks; a store that never
// answers must not keep the window from opening or closing.
constexpr int kAnswerMs = 15000;

// Runs a job and waits for its end; false when it did not end in time. The
// job deletes itself when it ends, also after the wait gave up.
bool run(QKeychain::Job* job, const std::function<void(QKeychain::Job*)>& on_end) {
    QEventLoop loop;
    bool ended = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        ended = true;
        on_end(j);
        loop.quit();
    });
    QTimer::singleShot(kAnswerMs, &loop, &QEventLoop::quit);
    job->start();
    if (!ended) loop.exec();
    return ended;
}

class keychain_backend : public password_backend {
public:
    std::optional<std::string> read() override {
        auto* job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(kKey);
        std::optional<std::string> out;
        run(job, [&](QKeychain::Job* j) {
            if (j->error() == QKeychain::NoError)
                out = static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData().toStdString();
            else if (j->error() == QKeychain::EntryNotFound)
                out = "";
        });
        return out;
    }

    bool write(const std::string& password) override {
        QKeychain::Job* job = nullptr;
        if (password.empty()) {
            auto* del = new QKeychain::DeletePasswordJob(kService);
            job = del;
        } else {
            auto* put = new QKeychain::WritePasswordJob(kService);
            put->setBinaryData(QByteArray::fromStdString(password));
            job = put;
        }
        job->setKey(kKey);
        bool ok = false;
        run(job, [&](QKeychain::Job* j) {
            ok = j->error() == QKeychain::NoError || (password.empty() && j->error() == QKeychain::EntryNotFound);
        });
        return ok;
    }
};

struct store_state {
    std::unique_ptr<password_backend> backend = std::make_unique<keychain_backend>();
    std::optional<std::string> session;  // the password of this run
    std::optional<std::string> stored;   // what the store is known to hold
    bool told = false;
};

store_state& state() {
    static store_state s;
    return s;
}
}  // namespace

void set_password_backend(std::unique_ptr<password_backend> backend) {
    state() = store_state{};
    state().backend = std::move(backend);
}

std::string load_password() {
    store_state& s = state();
    if (s.session) return *s.session;
    s.stored = s.backend->read();
    return s.stored.value_or("");
}

bool password_kept() { return state().session.has_value(); }

bool keep_password(const std::string& password, bool from_old_settings) {
    store_state& s = state();
    s.session = password;
    if (s.stored == password) return true;
    if (s.backend->write(password)) {
        s.stored = password;
        return true;
    }
    if (!password.empty() && !s.told) {
        s.told = true;
        msg_box(from_old_settings ? "No password store answers on this desktop: the old password stays in the "
                                    "settings file until a password store is available."
                                  : "No password store answers on this desktop: the password is kept only until "
                                    "TOLVEN closes.");
    }
    return false;
}
