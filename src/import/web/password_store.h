#pragma once
// The web-service password in the desktop's secret store (Secret Service or
// KWallet), never in a file. Where no store answers, the password is kept for
// this run of the program only and the user is told so once; an old plain
// password that an older version left in the settings stays there.
#include <memory>
#include <optional>
#include <string>

class password_backend {
public:
    virtual ~password_backend() = default;
    // The stored password, "" when none is stored; nullopt when the store did
    // not answer.
    virtual std::optional<std::string> read() = 0;
    // An empty password removes the stored one. False when the store did not take it.
    virtual bool write(const std::string& password) = 0;
};

// Replaces the desktop's store (tests use one of their own).
void set_password_backend(std::unique_ptr<password_backend> backend);

// The password kept in this run, else the store's.
std::string load_password();
// True when the store holds the password. from_old_settings: the password is
// the old plain value still in the settings file, which then stays there.
bool keep_password(const std::string& password, bool from_old_settings = false);
// True once a password has been kept in this run.
bool password_kept();
