/*
 * Merges the defaults file, the user file and the overrides into one JSON object and answers typed
 * lookups from it. load() builds the result in a fresh object and moves it in at the end, so a
 * failure leaves the old values alone. The defaults fix the keys and the kind of each, and
 * merge(), applyOverride() and setString() check new values against them. The getters go through
 * entry(), which throws for each key until load() has run. load(), applyOverride() and setString()
 * also pass secret strings to the log's masking.
 */
#include "platform/settings/Settings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Floats, null, arrays and objects are "other", which load() refuses in the defaults; merge() then
// refuses them in the user file, as no default has that kind.
const char* kindOf(const Json& value) {
    if (value.is_boolean()) return "bool";
    if (value.is_number_integer()) return "int";
    if (value.is_string()) return "string";
    return "other";
}

Json readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw SettingsError("cannot read settings file " + file.string());
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    Json parsed;
    try {
        parsed = Json::parse(buffer.str());
    } catch (const nlohmann::json::exception& e) {
        throw SettingsError("settings file " + file.string() + " is not valid JSON: " + e.what());
    }
    if (!parsed.is_object()) {
        throw SettingsError("settings file " + file.string() + " must hold a JSON object");
    }
    return parsed;
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

std::filesystem::path Settings::defaultsFile(const std::filesystem::path& resourceFolder) {
    return resourceFolder / "settings.json";
}

// A key listed here is shown as stars by describeForLog() and has its text registered with the
// log.
const std::vector<std::string>& Settings::secretKeys() {
    static const std::vector<std::string> keys = {"GameEncryptoKey", "GameUrlKey1", "GameUrlIv",
                                                  "DeviceLoginPassword", "tap_client_key"};
    return keys;
}

bool Settings::isSecret(std::string_view key) {
    for (const std::string& secret : secretKeys()) {
        if (secret == key) {
            return true;
        }
    }
    return false;
}

void Settings::load(const std::filesystem::path& defaults, const std::filesystem::path& userFile,
                    const std::vector<std::string>& overrides) {
    Settings fresh;
    fresh.values_ = readFile(defaults);
    for (const auto& [key, value] : fresh.values_.items()) {
        if (std::string(kindOf(value)) == "other") {
            throw SettingsError("settings file " + defaults.string() + ": \"" + key +
                                "\" must be a string, an integer or a bool");
        }
    }
    std::error_code ec;
    // An error while looking counts as no user file, since exists() then answers false.
    if (!userFile.empty() && std::filesystem::exists(userFile, ec)) {
        fresh.merge(readFile(userFile), "settings file " + userFile.string());
    }
    for (const std::string& assignment : overrides) {
        fresh.applyOverride(assignment);
    }
    values_ = std::move(fresh.values_);
    // Reads values_, so it must follow the move. Texts registered by an earlier load stay masked.
    registerSecrets();
}

// Replaces values key by key and may stop halfway with a throw; load() calls it on its fresh
// object, so a half-merged state is dropped.
void Settings::merge(const Json& source, const std::string& origin) {
    for (const auto& [key, value] : source.items()) {
        auto it = values_.find(key);
        if (it == values_.end()) {
            throw SettingsError(origin + ": unknown setting \"" + key + "\"");
        }
        // One side is a string_view, or the test would compare two pointers instead of the words.
        if (std::string_view(kindOf(value)) != kindOf(*it)) {
            throw SettingsError(origin + ": setting \"" + key + "\" must be " + kindOf(*it));
        }
        *it = value;
    }
}

void Settings::applyOverride(std::string_view assignment) {
    // The first "=" splits, so "a=b=c" sets a to "b=c", and "a=" sets a string setting to empty.
    const size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        throw SettingsError("--set needs key=value, got \"" + std::string(assignment) + "\"");
    }
    const std::string key(assignment.substr(0, eq));
    const std::string text(assignment.substr(eq + 1));
    auto it = values_.find(key);
    if (it == values_.end()) {
        throw SettingsError("--set: unknown setting \"" + key + "\"");
    }
    if (it->is_boolean()) {
        if (text != "true" && text != "false") {
            throw SettingsError("--set: setting \"" + key + "\" must be true or false");
        }
        *it = (text == "true");
    } else if (it->is_number_integer()) {
        int value = 0;
        const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used: "12x" stops at the x, and a number too large for int sets
        // err.
        if (err != std::errc() || end != text.data() + text.size() || text.empty()) {
            throw SettingsError("--set: setting \"" + key + "\" must be a whole number");
        }
        *it = value;
    } else {
        *it = text;
    }
    if (isSecret(key)) {
        addLogSecret(text);
    }
}

void Settings::setString(std::string_view key, std::string value) {
    auto it = values_.find(std::string(key));
    if (it == values_.end() || !it->is_string()) {
        throw SettingsError("setting \"" + std::string(key) + "\" is not a string setting");
    }
    // Must come before the move below, which gives the text away.
    if (isSecret(key)) {
        addLogSecret(value);
    }
    *it = std::move(value);
}

bool Settings::has(std::string_view key) const { return values_.contains(std::string(key)); }

// The reference points into values_, so it must not be kept across a load().
const Json& Settings::entry(std::string_view key, const char* kind) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) {
        throw SettingsError("setting \"" + std::string(key) + "\" is not defined");
    }
    if (std::string_view(kindOf(*it)) != kind) {
        throw SettingsError("setting \"" + std::string(key) + "\" is " + kindOf(*it) + ", not " + kind);
    }
    return *it;
}

std::string Settings::getString(std::string_view key) const { return entry(key, "string").get<std::string>(); }

int Settings::getInt(std::string_view key) const {
    const Json& value = entry(key, "int");
    // Unsigned values are compared as such: 18446744073709551615 read as int64_t would be -1 and
    // pass.
    if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)
                                   : (value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)) {
        throw SettingsError("setting \"" + std::string(key) + "\" does not fit in an int");
    }
    return static_cast<int>(value.get<int64_t>());
}

bool Settings::getBool(std::string_view key) const { return entry(key, "bool").get<bool>(); }

std::string Settings::describeForLog() const {
    std::string out;
    for (const auto& [key, value] : values_.items()) {
        if (!out.empty()) {
            out += ", ";
        }
        out += key + "=";
        if (isSecret(key)) {
            out += "***";
        } else if (value.is_string()) {
            out += value.get<std::string>();
        } else {
            // dump() writes 5 as 5 and true as true; a string would gain quotes, so it is handled
            // above.
            out += value.dump();
        }
    }
    return out;
}

void Settings::registerSecrets() const {
    for (const std::string& key : secretKeys()) {
        auto it = values_.find(key);
        if (it != values_.end() && it->is_string()) {
            addLogSecret(it->get<std::string>());
        }
    }
}

}  // namespace platform
