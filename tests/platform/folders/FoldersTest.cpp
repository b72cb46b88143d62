/*
 * Checks how Folders picks the data and config directories, from the environment or from a
 * directory given by the caller, and when it creates them. Resolving only computes paths; asking
 * for a directory or for a file inside one creates the directory. The fixture gives each test an
 * empty scratch directory, and EnvVar puts the environment back afterwards, because both the
 * environment and Folders::instance() are shared by the whole process.
 */
#include "platform/folders/Folders.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    // Keeps the name as a pointer, so it must outlive the object, as a string literal does. The
    // old value is copied because setenv and unsetenv may invalidate what getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        // Null removes the variable while "" sets it to an empty string; the cases below need
        // both.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart, and the removal
        // clears what an aborted run with the same id left behind.
        root_ = fs::temp_directory_path() / ("vk-folders-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(FoldersTest, EnvironmentDecidesTheDefaultFolders) {
    struct Case {
        const char* dataHome;
        const char* configHome;
        fs::path data;
        fs::path config;
    };
    EnvVar home("HOME", "/home/player");
    // Empty and relative XDG values count as unset, so "relative/data" ends in the same folder
    // under HOME as no value at all.
    const Case cases[] = {
        {"/xdg/data", "/xdg/config", "/xdg/data/vornakel", "/xdg/config/vornakel"},
        {nullptr, nullptr, "/home/player/.local/share/vornakel", "/home/player/.config/vornakel"},
        {"", "", "/home/player/.local/share/vornakel", "/home/player/.config/vornakel"},
        {"relative/data", "relative/cfg", "/home/player/.local/share/vornakel", "/home/player/.config/vornakel"},
    };
    for (const Case& c : cases) {
        // Both guards end with each pass of the loop, so one case's values do not reach the next.
        EnvVar data("XDG_DATA_HOME", c.dataHome);
        EnvVar config("XDG_CONFIG_HOME", c.configHome);
        const platform::Folders folders = platform::Folders::resolve();
        EXPECT_EQ(folders.dataPath(), c.data) << (c.dataHome ? c.dataHome : "(unset)");
        EXPECT_EQ(folders.configPath(), c.config);
    }
}

TEST_F(FoldersTest, DataDirHoldsEverythingAndFoldersAppearOnlyWhenAskedFor) {
    const fs::path base = root_ / "run";
    const platform::Folders folders = platform::Folders::resolve(base);
    EXPECT_EQ(folders.dataPath(), base);
    EXPECT_EQ(folders.configPath(), base / "config");
    EXPECT_FALSE(fs::exists(base));

    EXPECT_EQ(folders.storeFile(), base / "vornakel.db");
    EXPECT_TRUE(fs::is_directory(base));
    // Asking for the store file made the base directory but not its siblings; "config" appears
    // once the settings file is asked for.
    EXPECT_FALSE(fs::exists(base / "config"));
    EXPECT_EQ(folders.logFile(), base / "logs" / "vornakel.log");
    EXPECT_EQ(folders.userSettingsFile(), base / "config" / "settings.json");
    EXPECT_TRUE(fs::is_directory(base / "logs"));
    EXPECT_TRUE(fs::is_directory(base / "config"));
}

TEST_F(FoldersTest, RelativeDataDirIsMadeAbsolute) {
    const platform::Folders folders = platform::Folders::resolve(fs::path("some/dir"));
    EXPECT_TRUE(folders.dataPath().is_absolute());
    EXPECT_EQ(folders.dataPath(), fs::current_path() / "some/dir");
}

TEST_F(FoldersTest, AFolderThatCannotBeMadeIsNamed) {
    // A regular file where a parent directory is needed makes creation fail, even for a user with
    // full rights. Resolving still works, as it touches nothing on disk.
    std::ofstream(root_ / "file") << "in the way";
    const platform::Folders folders = platform::Folders::resolve(root_ / "file" / "data");
    try {
        (void)folders.dataDir();
        FAIL() << "expected FolderError";
    } catch (const platform::FolderError& e) {
        EXPECT_NE(std::string(e.what()).find((root_ / "file" / "data").string()), std::string::npos) << e.what();
    }
    // An empty path is refused by resolve itself, before any directory is asked for.
    EXPECT_THROW(platform::Folders::resolve(fs::path()), platform::FolderError);
}

TEST_F(FoldersTest, ConfigureKeepsEarlierReferencesValid) {
    // Taken before the first configure on purpose: configure has to change the one shared object
    // in place, or this reference would show old paths.
    platform::Folders& held = platform::Folders::instance();
    platform::Folders::configure(root_ / "one");
    EXPECT_EQ(held.dataPath(), root_ / "one");
    platform::Folders::configure(root_ / "two");
    EXPECT_EQ(&held, &platform::Folders::instance());
    EXPECT_EQ(held.configPath(), root_ / "two" / "config");
}

}  // namespace
