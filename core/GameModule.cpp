#include "core/GameModule.h"

#include "core/GameServices.h"
#include "core/ServerAnswer.h"
#include "core/TimeUtils.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"

void GameModule::Init() {
    engine::Debug::Log("GameModule init");
    GameServices::get().initPlayerModule();
}

void GameModule::onUpdate(float delta) {
    GameServices::get().updatePlayerModule(delta);
    getServerTimeTimer += delta;
    if (getServerTimeTimer >= 30.0f) {
        getServerTimeTimer = 0.0f;
        // The module lives for the whole process, so the callbacks may refer to it.
        GameServices::get().getServerTime(
            [](const std::string& text) { GameModule::Instance().onGetServerTimeSuccess(text); },
            [](const std::string& error) { GameModule::Instance().onGetServerTimeFail(error); });
    }
}

void GameModule::onUpdateSecond() {
    GameServices::get().updateSecondPlayerModule();
}

void GameModule::onGetServerTimeSuccess(const std::string& responseJson) {
    const std::optional<platform::JsonValue> answer = readLoggedAnswer("onGetServerTimeSuccess", responseJson);
    if (!answer) return;
    const platform::JsonValue& json = *answer;
    const int32_t time = json["time"].asInt();
    GameClockState::serverTime = time;
    GameClockState::systemDeltaTime = 0.0;
}

void GameModule::onGetServerTimeFail(const std::string& errorMsg) {
    engine::Debug::Log("onGetServerTimeFail " + errorMsg);
}
