/*
 * Looks up and stores one password per account through libsecret, keyed by the "account" attribute
 * of a single schema that both calls share. An installed CredentialBackend answers first and
 * bypasses everything else here. Otherwise an empty account or an absent session bus ends the call
 * before the service is asked, and a service error is logged and becomes nullopt or false.
 */
#include "windows/start/CredentialStore.h"

#include <libsecret/secret.h>

#include "platform/engine/Debug.h"

namespace CredentialStore {

namespace {

const SecretSchema* loginSchema() {
    // Built once, on first use. Value-initialising it leaves the unused attribute slots with a
    // null name, which ends the attribute list.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.vornakel.Login";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "account";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// Without a session bus there is no credential store to reach, and asking would only wait for a time-out.
bool desktopStoreReachable() {
    const char* bus = g_getenv("DBUS_SESSION_BUS_ADDRESS");
    // A variable that is set but empty counts as no bus.
    return bus && *bus;
}

// Takes over the GError and frees it, so callers must not use it afterwards; a null error or
// message prints "?".
void logStoreError(const char* what, GError* error) {
    // The message names the service's failure only, never the password.
    engine::Debug::Log(std::string("credential store: ") + what + ": " + (error && error->message ? error->message : "?"));
    if (error) g_error_free(error);
}

}  // namespace

std::optional<std::string> lookup(const std::string& account) {
    if (CredentialBackend* stand = CredentialBackend::installed()) return stand->lookup(account);
    if (account.empty() || !desktopStoreReachable()) return std::nullopt;
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(loginSchema(), nullptr, &error, "account", account.c_str(),
                                               static_cast<char*>(nullptr));
    if (error) {
        logStoreError("lookup failed", error);
        if (found) secret_password_free(found);
        return std::nullopt;
    }
    if (!found) return std::nullopt;
    // Copied before the free, since libsecret's buffer belongs to this function and is gone after
    // it.
    std::string password(found);
    secret_password_free(found);
    return password;
}

bool remember(const std::string& account, const std::string& password) {
    if (CredentialBackend* stand = CredentialBackend::installed()) return stand->remember(account, password);
    if (account.empty() || !desktopStoreReachable()) return false;
    GError* error = nullptr;
    const std::string label = "vornakel login " + account;
    // Lookup matches on the account attribute, not on the label, and the variadic attribute list
    // must end with a null pointer.
    const gboolean ok = secret_password_store_sync(loginSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                   password.c_str(), nullptr, &error, "account", account.c_str(),
                                                   static_cast<char*>(nullptr));
    if (error) {
        logStoreError("store failed", error);
        return false;
    }
    return ok == TRUE;
}

}  // namespace CredentialStore
