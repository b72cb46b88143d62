#include "core/GameLaunch.h"

#include <charconv>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/GameConst.h"
#include "core/GameManager.h"
#include "core/NoticeManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ServerAnswer.h"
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
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
        throw std::invalid_argument("version text \"" + text + "\" is not a whole number");
    return value;
}

std::string settingOr(const char* key, const std::string& fallback) {
    const platform::Settings& s = platform::Settings::instance();
    return s.has(key) ? s.getString(key) : fallback;
}

}  // namespace

bool GameLaunch::hasStartedGame() { return startedGame; }
void GameLaunch::ResetStartGame() {
    startedGame = false;
    failure.reset();
}
const std::optional<std::string>& GameLaunch::startupFailure() { return failure; }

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
    GameServices& services = GameServices::get();
    ObjectPoolManager::Instance().Startup();
    // A required step that is not there stops start-up cleanly; one that throws stops it as fatal.
    bool there = false;
    // The checks run once the tables are there and before anything reads the save.
    if (!runFatalStep([&] {
            there = services.initMasterData();
            if (there) services.checkFatalData();
        }))
        return;
    if (!there) return stopAt("MasterManager::Init");
    GameConst::Instance().Init();
    UIManager::Instance().Startup();
    if (!runFatalStep([&] { there = services.initDataManager(); })) return;
    if (!there) return stopAt("DataManager::Init");
    NoticeManager::Instance().Startup();
    engine::Handle<GameLaunch> self(this);
    const bool sent = services.checkGameVersion(
        [self](const std::string& text) {
            if (self) self->onCheckGameVersionSuccess(text);
        },
        [self](const std::string& error) {
            if (self) self->onCheckGameVersionFail(error);
        });
    if (!sent) stopAt("HttpModule::checkGameVersion");
}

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
    GameServices::get().setStoreIds(tapGameId, tapGameUrl);
    if (installed < serverVersion) {
        UIManager::Instance().OpenUI("UIVersion");
        return;
    }
    StartNormalLogin();
}

void GameLaunch::onCheckGameVersionFail(const std::string& /*errorMsg*/) {
    const GameConst& c = GameConst::Instance();
    GameServices::get().setStoreIds(c.tap_game_id, c.tap_game_url);
    StartNormalLogin();
}

void GameLaunch::StartLogin() { StartNormalLogin(); }

void GameLaunch::StartNormalLogin() {
    engine::Debug::Log("StartNormalLogin ");
    const std::string token = platform::deviceIdentifier();
    GameServices::get().setToken(token);
    GameServices::get().login(token, settingOr("DeviceLoginPassword", ""));
    StartGame();
}

void GameLaunch::StartGame() {
    if (startedGame) {
        engine::Debug::Log("StartGame already ran; ignored");
        return;
    }
    startedGame = true;
    const int platformNumber = GameServices::get().platformNumber();
    engine::Debug::Log("StartGame platform:" + std::to_string(platformNumber));
    AudioManager::Instance().Startup();
    GameServices::get().initChannel();
    GameManager::Instance().Startup();
    UIManager::Instance().OpenUI("UIStart");
}

void GameLaunch::StartTapLogin() {
    // The store login kit is not part of this build; nothing calls this.
    engine::Debug::Log("StartTapLogin ");
}
