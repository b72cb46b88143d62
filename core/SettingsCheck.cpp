/*
 * Walks a table of required settings in order and throws at the first one that is absent, not a
 * text, or of the wrong length. Each message names the key and its role, and gives at most the
 * length found.
 */
#include "core/SettingsCheck.h"

#include <cstddef>
#include <string>

#include "core/StartupChecks.h"
#include "platform/settings/Settings.h"

namespace {

struct SettingRule {
    const char* key;
    std::size_t bytes;  // 0: any length but none
    const char* role;
};

constexpr SettingRule kRules[] = {
    {"SavePath", 0, "the key of the local save in the save store"},
    {"GameEncryptoKey", 32, "the login key prefix"},
    {"GameUrlKey1", 32, "the AES-256 key of the save cipher"},
    {"GameUrlIv", 16, "the initialisation vector of the save cipher, one AES block"},
};

}  // namespace

void checkSettings(const platform::Settings& settings) {
    for (const SettingRule& rule : kRules) {
        const std::string where = std::string("\"") + rule.key + "\"";
        if (!settings.has(rule.key)) throw StartupCheckError("settings", where, std::string("missing (") + rule.role + ")");
        std::string value;
        try {
            value = settings.getString(rule.key);
        } catch (const platform::SettingsError&) {
            throw StartupCheckError("settings", where, std::string("must be a text (") + rule.role + ")");
        }
        // An empty value under a fixed-length rule passes here and is reported below as 0 bytes.
        if (rule.bytes == 0 && value.empty())
            throw StartupCheckError("settings", where, std::string("must not be empty (") + rule.role + ")");
        // The size is that of the text as stored, with no decoding: a UTF-8 character outside
        // ASCII counts as several bytes.
        if (rule.bytes != 0 && value.size() != rule.bytes)
            throw StartupCheckError("settings", where,
                                    "must be " + std::to_string(rule.bytes) + " bytes, not " +
                                        std::to_string(value.size()) + " (" + rule.role + ")");
    }
}
