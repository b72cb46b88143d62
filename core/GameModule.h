#pragma once
// Forwards the lobby's ticks to the player module and re-synchronises the game clock with the server
// every 30 s. The player module and the server-time request belong to later subsystems: they fill hooks().

#include <functional>
#include <string>

#include "core/GameLaunch.h"
#include "core/Singleton.h"

struct GameModuleHooks {
    std::function<void()> initPlayerModule;
    std::function<void(float delta)> updatePlayerModule;
    std::function<void()> updateSecondPlayerModule;
    std::function<void(TextCallback onSuccess, TextCallback onFail)> getServerTime;
};

class GameModule : public Singleton<GameModule> {
public:
    static GameModuleHooks& hooks();

    float getServerTimeTimer = 0.0f;

    void Init() override;
    void onUpdate(float delta);
    void onUpdateSecond();
    void onGetServerTimeSuccess(const std::string& responseJson);
    void onGetServerTimeFail(const std::string& errorMsg);
};
