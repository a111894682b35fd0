/*
 * Reads and writes the web-service window's settings under kWebServiceKey through the registry
 * helpers. It checks the stored service root and country, and moves an old plain password into the
 * protected store.
 */
#include "import/web/rr_settings.h"

#include "core/numeric.h"
#include "core/registry.h"
#include "import/web/password_store.h"

#include <QUrl>

std::string rr_read_setting(const std::string& name, const std::string& fallback) {
    return regdata_read(name, fallback, kWebServiceKey);
}

void rr_save_setting(const std::string& name, const std::string& value) {
    regdata_write(name, value + "x", kWebServiceKey);
}

std::string rr_service_root() {
    // The fallback carries the trailing "x" that a stored value has.
    const std::string text = rr_read_setting("root", std::string(kDefaultServiceRoot) + "x");
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const bool plain = url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty() &&
                       url.userInfo().isEmpty() && url.query().isEmpty() && url.fragment().isEmpty() &&
                       (url.path().isEmpty() || url.path() == "/");
    if (!plain) return kDefaultServiceRoot;
    // Only scheme, host and port remain; a root with an explicit port keeps it, and a lone "/"
    // path is dropped.
    return url.adjusted(QUrl::RemovePath).toString().toStdString();
}

int16_t rr_country() {
    const double v = val(rr_read_setting("country", "1x"));
    return v >= 1 && v <= 255 ? to_int16(v) : 1;
}

std::string rr_read_password() {
    // Offered to the store once a run; a password typed since then wins.
    const std::string old = rr_read_setting("pass", "");
    if (old.empty() || password_kept()) return load_password();
    // The plain value is cleared only once the store has taken it; either way this run uses the
    // old password.
    if (keep_password(old, true)) reg_write_value(registry_root::LocalMachine, kWebServiceKey, "pass", "");
    return old;
}
