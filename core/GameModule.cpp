/*
 * Sits between LobbyScene and the player module: each tick is passed on through a hook if one is
 * set, and a timer asks for the server's time. The answer comes back through a callback and
 * rewrites the shared GameClockState.
 */
#include "core/GameModule.h"

#include "core/ServerAnswer.h"
#include "core/TimeUtils.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"

GameModuleHooks& GameModule::hooks() {
    static GameModuleHooks h;
    return h;
}

void GameModule::Init() {
    engine::Debug::Log("GameModule init");
    if (hooks().initPlayerModule) hooks().initPlayerModule();
}

void GameModule::onUpdate(float delta) {
    if (hooks().updatePlayerModule) hooks().updatePlayerModule(delta);
    getServerTimeTimer += delta;
    if (getServerTimeTimer >= 30.0f) {
        // Starts again from zero rather than subtracting 30, so the overrun is dropped: 29.9 plus
        // a frame of 0.3 gives one request and a timer of 0.
        getServerTimeTimer = 0.0f;
        if (hooks().getServerTime) {
            // The module lives for the whole process, so the callbacks may refer to it.
            hooks().getServerTime([](const std::string& text) { GameModule::Instance().onGetServerTimeSuccess(text); },
                                  [](const std::string& error) { GameModule::Instance().onGetServerTimeFail(error); });
        }
    }
}

void GameModule::onUpdateSecond() {
    if (hooks().updateSecondPlayerModule) hooks().updateSecondPlayerModule();
}

void GameModule::onGetServerTimeSuccess(const std::string& responseJson) {
    const std::optional<platform::JsonValue> answer = readLoggedAnswer("onGetServerTimeSuccess", responseJson);
    if (!answer) return;
    const platform::JsonValue& json = *answer;
    const int32_t time = json["time"].asInt();
    GameClockState::serverTime = time;
    // GameManager::Update adds every frame to this count, so it restarts together with the new
    // base; otherwise seconds from before the answer would remain in it.
    GameClockState::systemDeltaTime = 0.0;
}

void GameModule::onGetServerTimeFail(const std::string& errorMsg) {
    engine::Debug::Log("onGetServerTimeFail " + errorMsg);
}
