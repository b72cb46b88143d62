/*
 * Runs the real start-up chain with recording hooks in place of the game's own steps, then checks
 * the order of steps and how the chain ends. The first frame after scene 0 loads the tables, runs
 * the registered checks, opens the save data and asks for the version; the game starts only once
 * that question is answered or has failed. The hooks, the checks, the started flag and the quit
 * request outlive a single run, so tests reset them before starting again. Separate tests cover
 * the settings check, the singleton base and version comparison.
 */
#include "CoreFixture.h"

#include "core/AudioManager.h"
#include "core/BuildUtils.h"
#include "core/GameConst.h"
#include "core/GameEvent.h"
#include "core/ObjectPoolManager.h"
#include "core/SettingsCheck.h"
#include "core/StartupChecks.h"
#include "platform/device/Device.h"
#include "platform/folders/Folders.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

namespace {

// Each hook adds a word to steps, so a test compares the whole course of start-up as one list.
// SetUp already runs the chain up to the version question; tests that need another run clear the
// list and load scene 0 again.
class StartupTest : public CoreFixture {
protected:
    std::vector<std::string> steps;
    TextCallback versionOk, versionFail;
    std::string storeId, storeUrl;

    void SetUp() override {
        CoreFixture::SetUp();
        platform::Folders::configure(root / "data");
        // The user file does not exist in the test folder, so the values come from the defaults
        // and not from the machine the test runs on.
        platform::Settings::instance().load(platform::Settings::defaultsFile(), root / "no-user-settings.json");
        GameConst::Release();
        // The hooks must be in place before the scene is loaded, since the first frame calls them.
        StartupHooks& h = GameLaunch::hooks();
        h.initMasterData = [this] { steps.push_back("master"); };
        h.initDataManager = [this] { steps.push_back("data"); };
        // Keeps both callbacks instead of answering, which leaves start-up waiting until a test
        // gives the answer itself.
        h.checkGameVersion = [this](TextCallback ok, TextCallback fail) {
            steps.push_back("version");
            versionOk = ok;
            versionFail = fail;
        };
        h.setStoreIds = [this](const std::string& id, const std::string& url) {
            storeId = id;
            storeUrl = url;
        };
        h.login = [this](const std::string&, const std::string& password) { steps.push_back("login " + password); };
        // Records each window that is asked for, even one without a row. The returned pointer
        // leads into rows, so the entry must stay in place while the window uses it.
        UIManager::configLookup() = [this](const std::string& name) -> const UIConfig* {
            steps.push_back("open " + name);
            auto it = rows.find(name);
            return it == rows.end() ? nullptr : &it->second;
        };
        eng->loadScene(0);
        eng->runFrame(0.02);
    }

    // A complete, successful answer. The app version is sent as text although it holds a whole
    // number, which is why the comparison has to convert it.
    std::string version(int app) {
        return R"({"code": 0, "app_version": ")" + std::to_string(app) +
               R"(", "server_time": 1, "tap_game_id": "42", "tap_game_url": "https://store.example/42"})";
    }
};

TEST_F(StartupTest, FirstFrameBringsTheManagersUpInOrder) {
    EXPECT_EQ(steps, (std::vector<std::string>{"master", "data", "open UINotice", "version"}));
    const std::vector<std::string> lines = {"GameLaunch init", "ObjectPoolManager init", "GameConst init", "NoticeManager init"};
    std::size_t at = 0;
    // Looks for the lines as a subsequence: other log lines may stand between them, but at reaches
    // the full size only if the four come in this order.
    for (const auto& l : logs)
        if (at < lines.size() && l == lines[at]) ++at;
    EXPECT_EQ(at, lines.size());
    EXPECT_TRUE(eng->events().isPermanent(GameEvent::OnSavePlayerData));
    EXPECT_NE(eng->find("Boot/ObjectPoolManager"), nullptr);
    EXPECT_NE(eng->find("Boot/UIManager"), nullptr);
    EXPECT_TRUE(errors.empty());
}

// An equal or older server version starts the game, a newer one opens the update window, and an
// answer that cannot be used does neither.
TEST_F(StartupTest, VersionAnswers) {
    struct Case {
        const char* installed;
        std::string answer;
        bool started;
        bool update;
    };
    const Case cases[] = {
        {"1", version(1), true, false},  // equal versions: the login follows
        {"9", version(10), false, true},  // compared as numbers, not as texts
        {"2", version(1), true, false},
        {"1", R"({"code": 3})", false, false},
        {"1", "null", false, false},
        {"1", "not json", false, false},
        {"1", R"({"code": 0, "app_version": "1.2", "server_time": 1, "tap_game_id": "", "tap_game_url": ""})", false, false},
        {"1", R"({"code": 0, "app_version": "1", "tap_game_id": "", "tap_game_url": ""})", false, false},
    };
    for (const Case& c : cases) {
        // The same stored callback is used for each row, so the started flag of the row before has
        // to be cleared first.
        GameLaunch::ResetStartGame();
        steps.clear();
        platform::Settings::instance().setString("AppVersion", c.installed);
        // Some answers make the callback throw; guarded keeps the exception from ending the test,
        // and the checks below then show that nothing was started or opened.
        engine::guarded("answer", [&] { versionOk(c.answer); });
        EXPECT_EQ(GameLaunch::hasStartedGame(), c.started) << c.answer;
        const bool opened = std::find(steps.begin(), steps.end(), "open UIVersion") != steps.end();
        EXPECT_EQ(opened, c.update) << c.answer;
    }
    EXPECT_EQ(countLogs("onCheckGameVersionSuccess error code:3"), 1);
}

TEST_F(StartupTest, NoNetworkStillStartsWithTheBuiltInStoreIds) {
    versionFail("timeout");
    EXPECT_EQ(storeId, "735102");
    EXPECT_EQ(storeUrl, platform::Settings::instance().getString("tap_game_url"));
    EXPECT_TRUE(GameLaunch::hasStartedGame());
    // Being the last step, the start window comes after the login, which the search below finds
    // earlier in the list.
    EXPECT_EQ(steps.back(), "open UIStart");
    EXPECT_NE(std::find(steps.begin(), steps.end(), "login " + platform::Settings::instance().getString("DeviceLoginPassword")),
              steps.end());
    EXPECT_NE(eng->find("Boot/GameManager"), nullptr);
    EXPECT_NE(eng->find("Boot/AudioManager"), nullptr);
    EXPECT_EQ(countLogs("GameManager init"), 1);
    EXPECT_EQ(countLogs("AudioManager init"), 1);
}

TEST_F(StartupTest, StartGameRunsOncePerProcess) {
    // The fixture stopped at the version question, so the first call really starts the game and
    // the second must have no effect.
    GameLaunch::Instance().StartGame();
    GameLaunch::Instance().StartGame();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "open UIStart"), 1);
    EXPECT_EQ(countLogs("GameManager init"), 1);
}

TEST_F(StartupTest, MissingStepStopsTheChainCleanly) {
    // An empty function stands for a step that has not been provided. The chain must test for it,
    // because calling an empty std::function throws.
    GameLaunch::hooks().initDataManager = {};
    GameLaunch::ResetStartGame();
    steps.clear();
    eng->loadScene(0);
    eng->runFrame(0.02);
    // Neither the notice window nor the version question follows the missing step.
    EXPECT_EQ(steps, (std::vector<std::string>{"master"}));
    EXPECT_EQ(countLogs("GameLaunch: DataManager::Init is not available yet; start-up stops here"), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartupTest, ChecksRunOnceTheTablesAreLoadedAndBeforeTheSaveIsRead) {
    StartupChecks::clear();
    StartupChecks::add("first", [this] { steps.push_back("check first"); });
    StartupChecks::add("second", [this] { steps.push_back("check second"); });
    // Adding a name again replaces the function but keeps the position, so this check still runs
    // before the second one.
    StartupChecks::add("first", [this] { steps.push_back("check first again"); });  // replaced in its place
    EXPECT_EQ(StartupChecks::names(), (std::vector<std::string>{"first", "second"}));
    GameLaunch::ResetStartGame();
    steps.clear();
    eng->loadScene(0);
    eng->runFrame(0.02);
    // The checks capture this test, so they are removed before it ends and cannot be called by a
    // later start-up.
    StartupChecks::clear();
    // (the toast window is open already, from the first run of the fixture)
    EXPECT_EQ(steps, (std::vector<std::string>{"master", "check first again", "check second", "data", "version"}));
    EXPECT_FALSE(GameLaunch::startupFailure());
}

// Whichever step throws, start-up must end the same way: later steps do not run, one error line is
// logged, the reason is kept and a request to quit is made.
TEST_F(StartupTest, FatalDataStopsStartUpWithOneMessageAndAsksToQuit) {
    struct Case {
        const char* failing;  // the step that throws
        std::function<void()> thrower;
        std::string message;
        std::vector<std::string> steps;
    };
    const std::string tableError = "Config/MstMapConfig: row 3: key \"total_level\": expected int, found double";
    const Case cases[] = {
        {"master", [&] { throw std::runtime_error(tableError); }, tableError, {"master"}},
        {"check", [] { throw StartupCheckError("Config/MstParamConfig", "row id 1", "missing"); },
         "Config/MstParamConfig: row id 1: missing", {"master"}},
        {"check", [] { throw std::invalid_argument("no such node"); }, "templates: no such node", {"master"}},
        {"data", [] { throw std::invalid_argument("the save cipher needs a 32-byte key"); },
         "the save cipher needs a 32-byte key", {"master", "data"}},
    };
    for (const Case& c : cases) {
        StartupHooks& h = GameLaunch::hooks();
        // The hooks hold a reference to the current case, so they are set again in each round.
        h.initMasterData = [&] {
            steps.push_back("master");
            if (std::string(c.failing) == "master") c.thrower();
        };
        StartupChecks::clear();
        StartupChecks::add("templates", [&] {
            if (std::string(c.failing) == "check") c.thrower();
        });
        h.initDataManager = [&] {
            steps.push_back("data");
            if (std::string(c.failing) == "data") c.thrower();
        };
        GameLaunch::ResetStartGame();
        // A request left from the previous round would let the last check of this round pass
        // without a new one.
        platform::clearQuitRequest();
        steps.clear();
        errors.clear();
        platform::LogCapture log;
        eng->loadScene(0);
        eng->runFrame(0.02);
        // The second frame shows that the stopped chain is not tried again: a retry would add
        // steps and another error line.
        eng->runFrame(0.02);

        EXPECT_EQ(steps, c.steps) << c.message;
        ASSERT_TRUE(GameLaunch::startupFailure()) << c.message;
        EXPECT_EQ(*GameLaunch::startupFailure(), c.message);
        int errorLines = 0;
        for (const auto& line : log.lines()) errorLines += line.level == platform::LogLevel::Error;
        EXPECT_EQ(errorLines, 1) << c.message;
        EXPECT_TRUE(log.contains("start-up stopped: " + c.message));
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();  // nothing escaped to the engine's exception boundary
        EXPECT_TRUE(platform::quitRequested());
    }
    StartupChecks::clear();
    platform::clearQuitRequest();
    GameLaunch::ResetStartGame();
}

// Each row overrides one setting on top of the defaults. Key lengths are tried on both sides of
// the limit, 31 and 33 bytes against 32, and the refused message may name the setting and its
// length but not its value.
TEST(SettingsCheckTest, SavePathAndEveryCipherKeyAndVectorAreCheckedWithoutShowingTheirValues) {
    struct Case {
        std::string assignment;
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {"", ""},
        {"SavePath=", "settings: \"SavePath\": must not be empty (the key of the local save in the save store)"},
        {"GameUrlKey1=" + std::string(31, 'k'),
         "settings: \"GameUrlKey1\": must be 32 bytes, not 31 (the AES-256 key of the save cipher)"},
        {"GameUrlKey1=" + std::string(33, 'k'), "settings: \"GameUrlKey1\": must be 32 bytes, not 33"},
        {"GameUrlIv=" + std::string(15, 'v'), "settings: \"GameUrlIv\": must be 16 bytes, not 15"},
        {"GameUrlIv=", "settings: \"GameUrlIv\": must be 16 bytes, not 0"},
        {"GameEncryptoKey=" + std::string(16, 'e'), "settings: \"GameEncryptoKey\": must be 32 bytes, not 16"},
        {"GameUrlKey1=" + std::string(32, 'k'), ""},
    };
    for (const Case& c : cases) {
        platform::Settings settings;
        std::vector<std::string> overrides;
        if (!c.assignment.empty()) overrides.push_back(c.assignment);
        settings.load(platform::Settings::defaultsFile(), {}, overrides);
        if (c.message.empty()) {
            EXPECT_NO_THROW(checkSettings(settings)) << c.assignment;
            continue;
        }
        try {
            checkSettings(settings);
            ADD_FAILURE() << c.assignment << " was accepted";
        } catch (const StartupCheckError& e) {
            const std::string what = e.what();
            // rfind with position 0 tests for a prefix, which is why some rows give only the
            // beginning of the message.
            EXPECT_EQ(what.rfind(c.message, 0), 0u) << what;
            const std::string value = c.assignment.substr(c.assignment.find('=') + 1);
            // An empty value is skipped because find("") succeeds in any text.
            if (!value.empty()) {
                EXPECT_EQ(what.find(value), std::string::npos) << what;
            }
        }
    }
    platform::clearLogSecrets();
}

// Uses an engine of its own instead of the fixture, so the resource root, the widgets and the core
// components must be registered before a scene can be loaded.
TEST(MonoSingletonTest, MadeUnderBootKeptAcrossScenesAndRemadeAfterDestroy) {
    engine::Resources::setRoot(VORNAKEL_RESOURCE_DIR);
    engine::registerWidgets();
    registerCoreComponents();
    engine::Engine eng;
    ObjectPoolManager& pool = ObjectPoolManager::Instance();
    EXPECT_EQ(&ObjectPoolManager::Instance(), &pool);
    ASSERT_NE(eng.find("Boot/ObjectPoolManager"), nullptr);
    eng.loadScene(1);
    eng.runFrame(0.02);
    // The same object, not merely one of the same name: the singleton made before the scene change
    // is still the one under Boot.
    EXPECT_EQ(eng.find("Boot/ObjectPoolManager"), &pool.gameObject());
    pool.DestroySelf();
    ObjectPoolManager& again = ObjectPoolManager::Instance();
    // Only the address of pool is compared; the destroyed object itself is not read.
    EXPECT_NE(&again, &pool);
    // A second component runs its Init but is not registered.
    engine::GameObject* extra = eng.createObject("Extra");
    auto* second = extra->addComponent<ObjectPoolManager>();
    // The extra component must not take the place of the registered instance, even though it was
    // created later.
    EXPECT_EQ(&ObjectPoolManager::Instance(), &again);
    EXPECT_NE(second, &again);
}

// True means that target is newer than source. The parts are compared as numbers from left to
// right, and the first difference decides: 1.10.0 is newer than 1.2.3 because 10 > 2, and 1.2.9 is
// older than 1.3.0 in spite of its larger last part.
TEST(BuildUtilsTest, CheckIsNewVersion) {
    struct Case {
        const char* source;
        const char* target;
        bool newer;
    };
    const Case cases[] = {{"1.2.3", "1.2.4", true},  {"1.3.0", "1.2.9", false}, {"1.2", "9.9.9", false},
                          {"1.2.3", "2.0.0", true},  {"1.2.3", "1.2.3", false}, {"1.2.3", "1.10.0", true},
                          {"1.x.3", "1.2.4", false}, {"1.2.3.9", "1.2.4", true}};
    for (const Case& c : cases) EXPECT_EQ(BuildUtils::CheckIsNewVersion(c.source, c.target), c.newer) << c.source << " " << c.target;
}

}  // namespace
