/*
 * Exercises the device functions against real files, environment variables and child processes,
 * inside a temporary folder that the fixture empties before each test. Identifier tests go through
 * a Store's preferences and reopen the database to prove what was kept. Link tests either install
 * a recording launcher or change PATH so that the built-in one finds a script or nothing. The
 * launcher, the log switch, PATH and the quit flag belong to the whole process, so they are put
 * back for the tests that follow.
 */
#include "platform/device/Device.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"

namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart; the removal below clears
        // what an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("vk-device-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        platform::setLogToStderr(false);
    }
    void TearDown() override {
        // A launcher installed by a test captures that test's local vector by reference, so it
        // must not stay installed once the test body has ended.
        platform::setLinkLauncher(nullptr);
        platform::setLogToStderr(true);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(DeviceTest, UuidsAreVersionFourAndDistinct) {
    // The third group starts with the version digit 4, and the fourth with 8, 9, a or b, which
    // carry the variant bits 10.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = platform::makeUuidV4();
        ASSERT_TRUE(std::regex_match(id, shape)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so 200 entries means that no two identifiers were equal.
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(DeviceTest, IdentifierIsMadeOnceAndKeptAcrossRuns) {
    std::string first;
    {
        // The inner block closes this store before the file is opened again, so the second read
        // has to come from disk.
        platform::Store store(dir_ / "vornakel.db");
        first = platform::deviceIdentifier(store.preferences());
        EXPECT_EQ(platform::deviceIdentifier(store.preferences()), first);
    }
    platform::Store again(dir_ / "vornakel.db");
    EXPECT_EQ(platform::deviceIdentifier(again.preferences()), first);
    EXPECT_EQ(again.preferences().loadString("DeviceIdentifier").value, first);

    // A second database gets its own identifier, which shows that the value is not derived from
    // the machine.
    platform::Store other(dir_ / "other.db");
    EXPECT_NE(platform::deviceIdentifier(other.preferences()), first);
}

TEST_F(DeviceTest, UnreadablePreferencesGiveAFreshIdentifierAndAreNotWritten) {
    const fs::path file = dir_ / "broken.db";
    const std::string junk(4096, 'j');
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // Store opens it.
    std::ofstream(file, std::ios::binary) << junk;
    platform::LogCapture capture;
    platform::Store store(file);
    const std::string id = platform::deviceIdentifier(store.preferences());
    // 32 hex digits and 4 hyphens: the caller still gets a usable identifier although nothing can
    // be stored.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(capture.contains("device identifier not readable"));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
}

TEST_F(DeviceTest, OnlyHttpAndHttpsLinksReachTheLauncher) {
    std::vector<std::vector<std::string>> launched;
    platform::setLinkLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    // Covers other schemes, a missing scheme or "//", an empty host, blanks and line breaks, and a
    // leading hyphen, which a command could take for an option.
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "smb://host/share",
        "FILE:///etc/passwd",
        "ftp://example.com/",
        "example.com",
        "http:example.com",
        "http://",
        "https:///path",
        "https://exa mple.com/",
        "https://example.com/\nrm",
        "-https://example.com/",
    };
    for (const char* url : refused) {
        platform::LogCapture capture;
        EXPECT_FALSE(platform::openLink(url)) << url;
        EXPECT_TRUE(capture.contains("openLink refused")) << url;
    }
    EXPECT_TRUE(launched.empty());

    // Shell characters are allowed in a link, because it travels as one element of an argument
    // list and must arrive unchanged.
    const std::string tricky = "https://example.com/a?b=1&c=$(touch${IFS}x);`id`|y";
    EXPECT_TRUE(platform::openLink(tricky));
    EXPECT_TRUE(platform::openLink("HTTP://Example.com/Path"));
    EXPECT_TRUE(platform::openLink("hTtPs://example.com"));
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));
    // The scheme is put in lower case; host and path keep their spelling.
    EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", "http://Example.com/Path"}));
    EXPECT_EQ(launched[2], (std::vector<std::string>{"xdg-open", "https://example.com"}));
}

// The real launcher, with a stand-in xdg-open first on PATH that records its arguments.
TEST_F(DeviceTest, RealLauncherPassesTheLinkAsOneArgumentWithoutAShell) {
    const fs::path bin = dir_ / "bin";
    fs::create_directories(bin);
    const fs::path out = dir_ / "args.txt";
    const fs::path marker = dir_ / "pwned";
    {
        std::ofstream script(bin / "xdg-open");
        // Writes the argument count, then the first argument. The rename at the end makes args.txt
        // appear complete, so the waiting loop cannot read half of it.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The old PATH stays behind the new folder because the script itself needs mv.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    // If a shell expanded the link, touch would create the marker file. ${IFS} stands in for the
    // blank, which openLink would refuse.
    const std::string url =
        "https://example.com/?q=$(touch${IFS}" + marker.string() + ");touch${IFS}" + marker.string();
    const bool opened = platform::openLink(url);
    // Restored before the assertion, which leaves the test at once when it fails.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    // The script may still be running when openLink returns, so this waits up to 1000 * 10 ms = 10
    // seconds.
    for (int i = 0; i < 1000 && !fs::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(out);
    std::string count, first;
    std::getline(in, count);
    std::getline(in, first);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(first, url);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(DeviceTest, MissingOpenerIsAFailureNotASuccess) {
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder was just emptied by SetUp, so no xdg-open can be found on this PATH.
    setenv("PATH", dir_.c_str(), 1);
    platform::LogCapture capture;
    const bool opened = platform::openLink("https://example.com/");
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(capture.contains("cannot start xdg-open"));
}

TEST_F(DeviceTest, InstalledVersionComesFromTheSettings) {
    platform::Settings::instance().load(platform::Settings::defaultsFile(), {}, {"AppVersion=17"});
    EXPECT_EQ(platform::installedVersion(), "17");
}

TEST_F(DeviceTest, QuitRaisesTheFlagTheHostLoopReads) {
    // Cleared first so that an earlier test cannot affect the result, and last so that later tests
    // do not see the request.
    platform::clearQuitRequest();
    EXPECT_FALSE(platform::quitRequested());
    platform::quit();
    EXPECT_TRUE(platform::quitRequested());
    platform::clearQuitRequest();
}

}  // namespace
