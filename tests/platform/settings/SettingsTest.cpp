/*
 * Checks how Settings merges a defaults file, an optional user file and key=value overrides, each
 * layer winning over the one before. The defaults fix which keys exist and what kind of value they
 * hold; later layers may change values but not add keys or switch kinds. Failures arrive as
 * SettingsError, and the tests look in its message for the file or key at fault. Loading also
 * registers secret values with the logger, which the last test follows through to a captured log
 * line.
 */
#include "platform/settings/Settings.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;
using platform::Settings;
using platform::SettingsError;

// This is the real file from the source tree, so an edit to it can fail the tests that load it.
const fs::path kDefaults = fs::path(VORNAKEL_SOURCE_DIR) / "resources" / "settings.json";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vk-settings-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        platform::setLogToStderr(false);
    }
    void TearDown() override {
        platform::setLogToStderr(true);
        fs::remove_all(dir_);
    }
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = dir_ / name;
        std::ofstream(file) << text;
        return file;
    }
    // The message of the SettingsError that f throws.
    template <class F>
    static std::string errorOf(F f) {
        // Only SettingsError is turned into text; another exception type escapes and fails the
        // test. The fallback text contains none of the names the callers search for, so a missing
        // throw fails as well.
        try {
            f();
        } catch (const SettingsError& e) {
            return e.what();
        }
        return "(no error)";
    }
    fs::path dir_;
};

TEST_F(SettingsTest, ShippedDefaultsHoldEverySettingTheGameReads) {
    Settings s;
    // The user file does not exist and the load still succeeds. A missing defaults file is an
    // error, as a later test shows.
    s.load(kDefaults, dir_ / "absent.json");
    EXPECT_EQ(s.getString("CenterUrl"), "embedded");
    EXPECT_EQ(s.getInt("ServerPort"), 8020);
    EXPECT_EQ(s.getString("SavePath"), "r4zi896i");
    EXPECT_EQ(s.getString("GameUrlKey1"), "9f0e3a7c21b84d56e0a9c3f17b2d4e68");
    EXPECT_EQ(s.getString("GameUrlIv"), "wxyzmnoprstuefgh");
    EXPECT_EQ(s.getString("tap_game_id"), "735102");
    struct Shape {
        const char* key;
        const char* pattern;
    };
    const Shape shapes[] = {
        {"GameEncryptoKey", "[0-9a-f]{32}"},
        {"DeviceLoginPassword", "[0-9]{6}"},
        {"tap_client_id", "[0-9a-z]{18}"},
        {"tap_client_key", "[0-9a-z]{18}"},
        {"AppVersion", "[0-9]+"},  // the version check compares it as a whole number
        {"tap_game_url", "https://.+"},
        {"START_UP_URL", "http://.+/gameapi/app/tessomir/api/app_version/checkgame/"},
    };
    // regex_match has to cover the whole value, so the patterns need no anchors. A failure names
    // only the key, which keeps the value out of the message.
    for (const Shape& shape : shapes) {
        EXPECT_TRUE(std::regex_match(s.getString(shape.key), std::regex(shape.pattern))) << shape.key;
    }
}

TEST_F(SettingsTest, UserFileOverridesDefaultsAndSetOverridesBoth) {
    const fs::path defaults = write("d.json", R"({"CenterUrl":"embedded","ServerPort":8020,"Verbose":false})");
    const fs::path user = write("u.json", R"({"CenterUrl":"http://10.0.0.2:8020/","ServerPort":9000})");
    Settings s;
    // Override text is read as the kind the defaults give the key: 9100 becomes an integer and
    // true a bool.
    s.load(defaults, user, {"ServerPort=9100", "Verbose=true", "CenterUrl=http://a=b/"});
    EXPECT_EQ(s.getInt("ServerPort"), 9100);
    EXPECT_TRUE(s.getBool("Verbose"));
    EXPECT_EQ(s.getString("CenterUrl"), "http://a=b/");  // only the first "=" splits

    // A second load starts from the files again and keeps nothing of the earlier overrides, so
    // Verbose falls back to false.
    s.load(defaults, user);
    EXPECT_EQ(s.getString("CenterUrl"), "http://10.0.0.2:8020/");
    EXPECT_FALSE(s.getBool("Verbose"));
}

TEST_F(SettingsTest, BadInputIsRefusedWithTheFileOrKeyNamed) {
    const fs::path defaults = write("d.json", R"({"CenterUrl":"embedded","ServerPort":8020,"Verbose":false})");
    const fs::path broken = write("broken.json", R"({"CenterUrl": )");
    const fs::path notObject = write("list.json", "[1,2]");
    const fs::path unknown = write("unknown.json", R"({"CentreUrl":"x"})");
    const fs::path wrongKind = write("kind.json", R"({"ServerPort":"8020"})");
    const fs::path nested = write("nested.json", R"({"Table":{"a":1}})");
    struct Case {
        fs::path defaults;
        fs::path user;
        std::vector<std::string> overrides;
        std::vector<std::string> mentions;
    };
    // An empty user path means no user file. In a file a number in quotes is refused for an
    // integer key, while an override is text by nature and is parsed, failing on 80x or on nothing
    // after the equals sign. A key the defaults lack is refused in both places, and so is a nested
    // object in the defaults.
    const Case cases[] = {
        {defaults, broken, {}, {broken.string()}},
        {defaults, notObject, {}, {notObject.string()}},
        {defaults, unknown, {}, {unknown.string(), "CentreUrl"}},
        {defaults, wrongKind, {}, {wrongKind.string(), "ServerPort"}},
        {dir_ / "missing.json", {}, {}, {(dir_ / "missing.json").string()}},
        {broken, {}, {}, {broken.string()}},
        {nested, {}, {}, {nested.string(), "Table"}},
        {defaults, {}, {"ServerPort=80x"}, {"ServerPort"}},
        {defaults, {}, {"ServerPort="}, {"ServerPort"}},
        {defaults, {}, {"Verbose=yes"}, {"Verbose"}},
        {defaults, {}, {"Nope=1"}, {"Nope"}},
        {defaults, {}, {"novalue"}, {"novalue"}},
    };
    for (const Case& c : cases) {
        Settings s;
        const std::string message = errorOf([&] { s.load(c.defaults, c.user, c.overrides); });
        for (const std::string& part : c.mentions) {
            EXPECT_NE(message.find(part), std::string::npos) << message << " should name " << part;
        }
    }
}

TEST_F(SettingsTest, FailedLoadKeepsWhatWasLoadedBefore) {
    const fs::path defaults = write("d.json", R"({"ServerPort":8020})");
    Settings s;
    s.load(defaults, {}, {"ServerPort=1"});
    // The defaults are valid and only the override fails. Reading 8020 afterwards would mean that
    // new values were put in place before the whole load had succeeded.
    EXPECT_THROW(s.load(defaults, {}, {"ServerPort=oops"}), SettingsError);
    EXPECT_EQ(s.getInt("ServerPort"), 1);
}

TEST_F(SettingsTest, ReadsOfAbsentOrOtherKindKeysNameTheKey) {
    Settings s;
    s.load(kDefaults, {});
    EXPECT_NE(errorOf([&] { (void)s.getString("NoSuchSetting"); }).find("NoSuchSetting"), std::string::npos);
    // Getters do not convert between kinds: a string is not read as an integer, nor an integer as
    // a string or bool.
    EXPECT_NE(errorOf([&] { (void)s.getInt("CenterUrl"); }).find("CenterUrl"), std::string::npos);
    EXPECT_NE(errorOf([&] { (void)s.getString("ServerPort"); }).find("ServerPort"), std::string::npos);
    EXPECT_NE(errorOf([&] { (void)s.getBool("ServerPort"); }).find("ServerPort"), std::string::npos);
}

TEST_F(SettingsTest, SecretsAreMaskedInTheDescriptionAndInEveryLogLine) {
    Settings s;
    // The overridden password shows that masking follows the value in force and not the one in the
    // defaults file.
    s.load(kDefaults, {}, {"DeviceLoginPassword=135790"});
    const std::string described = s.describeForLog();
    EXPECT_NE(described.find("SavePath=r4zi896i"), std::string::npos);
    EXPECT_NE(described.find("ServerPort=8020"), std::string::npos);
    // The second check searches for the raw value anywhere in the text. It needs secrets that are
    // not empty, since an empty string is found at position 0, and that do not occur by chance
    // inside another setting.
    for (const std::string& key : Settings::secretKeys()) {
        EXPECT_NE(described.find(key + "=***"), std::string::npos) << key;
        EXPECT_EQ(described.find(s.getString(key)), std::string::npos) << key;
    }

    platform::LogCapture capture;
    // No secret is registered by hand in this test; the masks come from the load above.
    platform::logError("login with " + s.getString("DeviceLoginPassword") + " and " +
                       s.getString("GameEncryptoKey"));
    EXPECT_EQ(capture.lines().at(0).text, "login with *** and ***");
    // The registered secrets outlive the Settings object, and this fixture's TearDown does not
    // clear them.
    platform::clearLogSecrets();
}

}  // namespace
