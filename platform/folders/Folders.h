#pragma once
// Where the game keeps its files.
// By default data (store database, logs) lives in $XDG_DATA_HOME/vornakel (else ~/.local/share/vornakel) and
// the user's settings in $XDG_CONFIG_HOME/vornakel (else ~/.config/vornakel). With a data folder given
// (--data-dir DIR) everything moves below it: data in DIR, config in DIR/config, so one folder holds a whole run.
// Folders are created when first asked for.

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace platform {

class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Folders {
public:
    // From the environment (XDG variables, HOME, else the password database); dataDir overrides both.
    static Folders resolve(const std::optional<std::filesystem::path>& dataDir = std::nullopt);

    Folders(std::filesystem::path data, std::filesystem::path config);

    // The process-wide folders: resolve() until configure() is called.
    static Folders& instance();
    static void configure(const std::optional<std::filesystem::path>& dataDir);

    // Each returns the folder after creating it; throws FolderError naming it when it cannot be made.
    std::filesystem::path dataDir() const;
    std::filesystem::path configDir() const;
    std::filesystem::path logDir() const;  // <data>/logs

    std::filesystem::path storeFile() const { return dataDir() / "vornakel.db"; }
    std::filesystem::path logFile() const { return logDir() / "vornakel.log"; }
    std::filesystem::path userSettingsFile() const { return configDir() / "settings.json"; }

    // The paths without creating anything.
    const std::filesystem::path& dataPath() const { return data_; }
    const std::filesystem::path& configPath() const { return config_; }

private:
    std::filesystem::path data_;
    std::filesystem::path config_;
};

}  // namespace platform
