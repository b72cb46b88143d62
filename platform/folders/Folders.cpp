/*
 * Decides where data and settings live and creates those folders when they are asked for. resolve
 * only computes the two paths; the directory getters pass them through made, which creates them on
 * disk. One process-wide Folders sits in a slot guarded by a mutex and is filled by whichever
 * comes first, instance or configure.
 */
#include "platform/folders/Folders.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

std::filesystem::path homeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the password database is asked next.
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    throw FolderError("cannot find the home folder: HOME is not set");
}

// Relative XDG values are to be ignored, as if unset.
std::filesystem::path xdgBase(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    // An empty value fails this test as well, since its first character is the terminator.
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    // The home folder is looked up only here, so with both XDG variables absolute a missing home
    // does no harm.
    return homeDir() / fallbackBelowHome;
}

std::filesystem::path made(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A folder that already exists is no error. The second test catches a path that exists as
    // something else.
    if (ec || !std::filesystem::is_directory(dir)) {
        throw FolderError("cannot create folder " + dir.string() + (ec ? ": " + ec.message() : ""));
    }
    return dir;
}

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<Folders>& instanceSlot() {
    static std::unique_ptr<Folders> slot;
    return slot;
}

}  // namespace

Folders::Folders(std::filesystem::path data, std::filesystem::path config)
    : data_(std::move(data)), config_(std::move(config)) {}

Folders Folders::resolve(const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        if (dataDir->empty()) {
            throw FolderError("the data folder given is empty");
        }
        // Made absolute now, so a later change of working directory does not move the folders:
        // "run1" given in /tmp stays /tmp/run1, with settings in /tmp/run1/config.
        const std::filesystem::path base = std::filesystem::absolute(*dataDir);
        return Folders(base, base / "config");
    }
    return Folders(xdgBase("XDG_DATA_HOME", ".local/share") / "vornakel",
                   xdgBase("XDG_CONFIG_HOME", ".config") / "vornakel");
}

Folders& Folders::instance() {
    std::lock_guard lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        // Runs with the mutex held, so resolve must not call instance(). If it throws, the slot
        // stays empty and the next call tries again.
        slot = std::make_unique<Folders>(resolve());
    }
    return *slot;
}

void Folders::configure(const std::optional<std::filesystem::path>& dataDir) {
    // Resolved before the slot is touched, so a failure leaves the current folders in place.
    Folders resolved = resolve(dataDir);
    std::lock_guard lock(instanceMutex());
    auto& slot = instanceSlot();
    if (slot) {
        *slot = std::move(resolved);  // references handed out earlier stay valid
    } else {
        slot = std::make_unique<Folders>(std::move(resolved));
    }
}

// The folder is created again on each call if it has gone since the last one.
std::filesystem::path Folders::dataDir() const { return made(data_); }
std::filesystem::path Folders::configDir() const { return made(config_); }
std::filesystem::path Folders::logDir() const { return made(data_ / "logs"); }

}  // namespace platform
