#include "online/OnlineStartup.h"

#include "core/GameLaunch.h"
#include "core/GameModule.h"
#include "online/ChannelManager.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"

bool onDeviceLoginAnswer(const std::string& answerText, std::string& token) {
    HttpAnswers::LoginAnswer answer;
    try {
        const platform::JsonValue json = platform::parseJson(answerText);
        if (json.isNull()) {
            engine::Debug::Log("device login: empty answer");
            return false;
        }
        answer = HttpAnswers::readLogin(json);
    } catch (const platform::JsonError& e) {
        engine::Debug::LogError(std::string("device login: unreadable answer: ") + e.what());
        return false;
    }
    if (answer.status != 0) {
        engine::Debug::Log("device login refused, status " + std::to_string(answer.status));
        return false;
    }
    if (answer.token.empty()) {
        engine::Debug::Log("device login: no token in the answer");
        return false;
    }
    platform::addLogSecret(answer.token);
    token = answer.token;
    return true;
}

void deviceLogin(const std::string& account, const std::string& password) {
    HttpModule::login(
        account, password,
        [](const std::string& text) { onDeviceLoginAnswer(text, DataManager::Instance().token); },
        [](const std::string& error) { engine::Debug::Log("device login failed: " + error); });
}

void registerOnlineHooks() {
    StartupHooks& hooks = GameLaunch::hooks();
    hooks.checkGameVersion = [](TextCallback onSuccess, TextCallback onFail) {
        HttpModule::checkGameVersion(std::move(onSuccess), std::move(onFail));
    };
    hooks.setStoreIds = [](const std::string& tapGameId, const std::string& tapGameUrl) {
        GameInfo& info = DataManager::Instance().gameInfo;
        info.tap_game_id = tapGameId;
        info.tap_game_url = tapGameUrl;
    };
    hooks.login = [](const std::string& account, const std::string& password) { deviceLogin(account, password); };
    hooks.initChannel = [] { ChannelManager::Instance().Init(); };
    GameModule::hooks().getServerTime = [](TextCallback onSuccess, TextCallback onFail) {
        HttpModule::getServerTime(std::move(onSuccess), std::move(onFail));
    };
    PlayerModule::Instance().rankReport = [] {
        HttpModule::rankReport([](const std::string& text) { PlayerModule::Instance().onRankReportSuccess(text); },
                               [](const std::string& error) { PlayerModule::Instance().onRankReportFail(error); });
    };
}
