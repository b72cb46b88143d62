#pragma once
// The remembered login password. It lives only in the desktop's credential store (the Secret Service,
// through libsecret) and only when one is running; otherwise nothing is remembered. It is never written to
// the preferences or the log.

#include <optional>
#include <string>

#include "core/Installable.h"

// A place for passwords in place of the desktop store (tests); while one is installed the desktop store
// is not asked.
class CredentialBackend : public Installable<CredentialBackend> {
public:
    virtual ~CredentialBackend() = default;
    virtual std::optional<std::string> lookup(const std::string& account) = 0;
    virtual bool remember(const std::string& account, const std::string& password) = 0;
};

namespace CredentialStore {

// The password remembered for this account; nullopt when none, or when no credential store is running.
std::optional<std::string> lookup(const std::string& account);
// True when the store kept it.
bool remember(const std::string& account, const std::string& password);

}  // namespace CredentialStore
