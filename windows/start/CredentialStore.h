#pragma once
// The remembered login password. It lives only in the desktop's credential store (the Secret Service,
// through libsecret) and only when one is running; otherwise nothing is remembered. It is never written to
// the preferences or the log.

#include <functional>
#include <optional>
#include <string>

namespace CredentialStore {

// The password remembered for this account; nullopt when none, or when no credential store is running.
std::optional<std::string> lookup(const std::string& account);
// True when the store kept it.
bool remember(const std::string& account, const std::string& password);

// A stand-in for the desktop store (tests); empty functions go back to the desktop store.
struct Backend {
    std::function<std::optional<std::string>(const std::string& account)> lookup;
    std::function<bool(const std::string& account, const std::string& password)> remember;
};
Backend setBackend(Backend backend);

}  // namespace CredentialStore
