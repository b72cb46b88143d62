/*
 * Checks the search for the resource folder. A folder counts if it holds settings.json; a folder
 * given by the caller is tried alone, otherwise the places derived from the executable's path are
 * tried in order, installed tree first. The tests lay out small trees in a scratch directory and
 * compare either the folder found or the places named in the error.
 */
#include "platform/folders/ResourceFolder.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ResourceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vk-resource-folder-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "tree" / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The file's presence is what marks a resource folder here, so "{}" is enough content.
    void holdResources(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "settings.json") << "{}";
    }
    // This file is not created; the search needs just its path. From tree/bin/vornakel come the
    // candidates tree/share/vornakel and tree/bin/resources.
    fs::path executable() const { return root_ / "tree" / "bin" / "vornakel"; }
    fs::path installed() const { return root_ / "tree" / "share" / "vornakel"; }
    fs::path besideExecutable() const { return root_ / "tree" / "bin" / "resources"; }
    fs::path given() const { return root_ / "given"; }

    fs::path root_;
};

TEST_F(ResourceFolderTest, FirstPlaceHoldingSettingsWins) {
    struct Case {
        const char* name;
        std::vector<fs::path> holding;
        fs::path given;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"given wins over both", {given(), installed(), besideExecutable()}, given(), given()},
        {"installed before the build tree's", {installed(), besideExecutable()}, {}, installed()},
        {"the build tree's", {besideExecutable()}, {}, besideExecutable()},
    };
    for (const Case& c : cases) {
        // Wipes the previous case's folders. Without this, the installed folder from the second
        // case would still win in the third.
        fs::remove_all(root_);
        fs::create_directories(root_ / "tree" / "bin");
        for (const fs::path& folder : c.holding) {
            holdResources(folder);
        }
        EXPECT_EQ(platform::findResourceFolder(c.given, executable()), c.expected) << c.name;
    }
}

TEST_F(ResourceFolderTest, MissingResourcesNameEveryPlaceLooked) {
    fs::create_directories(installed());  // a folder without settings.json does not count
    try {
        // An empty first path means that no folder was given, so both derived places are tried and
        // must appear in the message.
        platform::findResourceFolder({}, executable());
        FAIL() << "no error";
    } catch (const platform::ResourceFolderError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(installed().string()), std::string::npos) << message;
        EXPECT_NE(message.find(besideExecutable().string()), std::string::npos) << message;
    }

    // A given folder is the only place looked at: a typo must not fall back to another tree.
    holdResources(installed());
    try {
        platform::findResourceFolder(given(), executable());
        FAIL() << "no error";
    } catch (const platform::ResourceFolderError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(given().string()), std::string::npos) << message;
        // The installed folder is valid at this point, so its absence from the message shows that
        // it was not even considered.
        EXPECT_EQ(message.find(installed().string()), std::string::npos) << message;
    }

    // With neither a given folder nor an executable path there is nowhere to look, which is
    // reported by the same exception.
    EXPECT_THROW(platform::findResourceFolder({}, {}), platform::ResourceFolderError);
}

TEST(CurrentExecutable, IsThisTestProgram) {
    // Tied to the name of the built test program: renaming that build target means changing this
    // string too.
    EXPECT_EQ(platform::currentExecutable().filename(), "test_platform_folders");
}

}  // namespace
