#pragma once
// The game's settings: every built-in address, key, password and identifier, with its default in
// <resources>/settings.json. A user file (<config>/settings.json) and "--set key=value" override the defaults,
// in that order. Only keys the defaults file names are accepted, and each keeps the kind of its default.
// Secret values are never logged: describeForLog() masks them and they are registered with the log's masking.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    Settings() = default;

    // The process-wide settings; empty until load() is called on it.
    static Settings& instance();
    static std::filesystem::path defaultsFile(const std::filesystem::path& resourceFolder);  // <folder>/settings.json
#ifdef VORNAKEL_RESOURCE_DIR
    // Tests and benchmarks read the sources' defaults; the programs find their resources at run time.
    static std::filesystem::path defaultsFile() { return defaultsFile(VORNAKEL_RESOURCE_DIR); }
#endif

    // Replaces everything held. The user file may be missing; a present one must be a JSON object.
    // Throws SettingsError naming the file (and the key) on a missing defaults file, malformed JSON,
    // an unknown key or a value of the wrong kind.
    void load(const std::filesystem::path& defaults, const std::filesystem::path& userFile,
              const std::vector<std::string>& overrides = {});

    // "key=value": the text is read as the kind of the key's default (int, bool "true"/"false", string).
    void applyOverride(std::string_view assignment);
    void setString(std::string_view key, std::string value);

    bool has(std::string_view key) const;
    // Throw SettingsError naming the key when it is absent or of another kind.
    std::string getString(std::string_view key) const;
    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const;

    static bool isSecret(std::string_view key);
    static const std::vector<std::string>& secretKeys();

    // "key=value, ..." in the defaults file's order, secrets shown as "***".
    std::string describeForLog() const;

private:
    const nlohmann::ordered_json& entry(std::string_view key, const char* kind) const;
    void merge(const nlohmann::ordered_json& source, const std::string& origin);
    void registerSecrets() const;

    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
};

}  // namespace platform
