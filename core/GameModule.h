#pragma once
// Forwards the lobby's ticks to the player module and re-synchronises the game clock with the server
// every 30 s. The player module and the server-time request belong to later subsystems (GameServices).

#include <string>

#include "core/Singleton.h"

class GameModule : public Singleton<GameModule> {
public:
    float getServerTimeTimer = 0.0f;

    void Init() override;
    void onUpdate(float delta);
    void onUpdateSecond();
    void onGetServerTimeSuccess(const std::string& responseJson);
    void onGetServerTimeFail(const std::string& errorMsg);
};
