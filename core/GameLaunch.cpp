/*
 * Drives start-up as a chain that crosses frames. Start runs the local steps and ends by sending
 * the version check; one of its two callbacks carries on later, through StartNormalLogin to
 * StartGame. Work owned by other layers is reached through the shared hooks, which therefore have
 * to be filled before Start runs. The started flag and the failure text belong to the process, not
 * to the component, so a second GameLaunch sees what the first one left.
 */
#include "core/GameLaunch.h"

#include <charconv>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/GameConst.h"
#include "core/GameManager.h"
#include "core/NoticeManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ServerAnswer.h"
#include "core/StartupChecks.h"
#include "core/UIManager.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

namespace {

bool startedGame = false;
std::optional<std::string> failure;

void stopAt(const char* step) {
    engine::Debug::Log(std::string("GameLaunch: ") + step + " is not available yet; start-up stops here");
}

// A version text is a whole number ("17"); anything else throws, which ends the answer handler.
int parseVersionNumber(const std::string& text) {
    // The view refers to the caller's string without copying it, which is fine because it is not
    // kept past this call.
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is dropped here: " +17 " is trimmed to
    // "+17" and then read as 17.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // All three tests are needed: "" has no digits, a number too large for int sets ec, and "1.7"
    // reads as 1 but leaves ptr at the dot. Each of them throws.
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
        throw std::invalid_argument("version text \"" + text + "\" is not a whole number");
    return value;
}

std::string settingOr(const char* key, const std::string& fallback) {
    const platform::Settings& s = platform::Settings::instance();
    return s.has(key) ? s.getString(key) : fallback;
}

}  // namespace

StartupHooks& GameLaunch::hooks() {
    // Built on the first call, so code that fills hooks during static initialisation does not
    // depend on the order of source files.
    static StartupHooks h;
    return h;
}

bool GameLaunch::hasStartedGame() { return startedGame; }
void GameLaunch::ResetStartGame() {
    startedGame = false;
    failure.reset();
}
const std::optional<std::string>& GameLaunch::startupFailure() { return failure; }

// Turns an exception into a stored message and a false result. Asking to quit does not unwind the
// caller, so the caller has to return on false or the next step would still run.
bool GameLaunch::runFatalStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    // Straight to the process log: one line, not once per engine log listener.
    platform::logError("start-up stopped: " + *failure);
    platform::quit();
    return false;
}

void GameLaunch::Init() { engine::Debug::Log("GameLaunch init"); }

void GameLaunch::Start() {
    StartupHooks& h = hooks();
    ObjectPoolManager::Instance().Startup();
    // A missing required hook is not a failure: startupFailure() stays empty and no quit is asked
    // for.
    if (!h.initMasterData) return stopAt("MasterManager::Init");
    // The checks run once the tables are there and before anything reads the save.
    if (!runFatalStep([&h] {
            h.initMasterData();
            StartupChecks::runAll();
        }))
        return;
    GameConst::Instance().Init();
    UIManager::Instance().Startup();
    if (!h.initDataManager) return stopAt("DataManager::Init");
    if (!runFatalStep(h.initDataManager)) return;
    NoticeManager::Instance().Startup();
    if (!h.checkGameVersion) return stopAt("HttpModule::checkGameVersion");
    // The answer may come after this component is gone. The callbacks hold a handle and test it,
    // where a plain this pointer would dangle.
    engine::Handle<GameLaunch> self(this);
    h.checkGameVersion(
        [self](const std::string& text) {
            if (self) self->onCheckGameVersionSuccess(text);
        },
        [self](const std::string& error) {
            if (self) self->onCheckGameVersionFail(error);
        });
}

// An unreadable answer or a non-zero code ends the chain here without a login, whereas a request
// that failed outright still logs in through onCheckGameVersionFail.
void GameLaunch::onCheckGameVersionSuccess(const std::string& responseJson) {
    const std::optional<platform::JsonValue> answer = readLoggedAnswer("onCheckGameVersionSuccess", responseJson);
    if (!answer) return;
    const platform::JsonValue& json = *answer;
    const int code = json["code"].asInt();
    if (code != 0) {
        engine::Debug::Log("onCheckGameVersionSuccess error code:" + std::to_string(code));
        return;
    }
    const int serverVersion = parseVersionNumber(json["app_version"].asString());
    const int installed = parseVersionNumber(platform::installedVersion());
    (void)json["server_time"].asInt();
    const std::string tapGameId = json["tap_game_id"].asString();
    const std::string tapGameUrl = json["tap_game_url"].asString();
    // Handed on before the versions are compared, so the store ids are set even when the UIVersion
    // window ends the chain.
    if (hooks().setStoreIds) hooks().setStoreIds(tapGameId, tapGameUrl);
    // Only an older build is held back: installed 16 against server 17 opens UIVersion, while 17
    // or 18 goes on to the login.
    if (installed < serverVersion) {
        UIManager::Instance().OpenUI("UIVersion");
        return;
    }
    StartNormalLogin();
}

void GameLaunch::onCheckGameVersionFail(const std::string& /*errorMsg*/) {
    const GameConst& c = GameConst::Instance();
    // With no answer to read, the ids come from GameConst instead.
    if (hooks().setStoreIds) hooks().setStoreIds(c.tap_game_id, c.tap_game_url);
    StartNormalLogin();
}

void GameLaunch::StartLogin() { StartNormalLogin(); }

void GameLaunch::StartNormalLogin() {
    engine::Debug::Log("StartNormalLogin ");
    const std::string token = platform::deviceIdentifier();
    if (hooks().setToken) hooks().setToken(token);
    if (hooks().login) hooks().login(token, settingOr("DeviceLoginPassword", ""));
    StartGame();
}

void GameLaunch::StartGame() {
    if (startedGame) {
        engine::Debug::Log("StartGame already ran; ignored");
        return;
    }
    // Set before the work below, so a call made from inside one of these steps is ignored too.
    startedGame = true;
    const int platformNumber = hooks().platformNumber ? hooks().platformNumber() : 1;
    engine::Debug::Log("StartGame platform:" + std::to_string(platformNumber));
    AudioManager::Instance().Startup();
    if (hooks().initChannel) hooks().initChannel();
    GameManager::Instance().Startup();
    UIManager::Instance().OpenUI("UIStart");
}

void GameLaunch::StartTapLogin() {
    // The store login kit is not part of this build; nothing calls this.
    engine::Debug::Log("StartTapLogin ");
}
