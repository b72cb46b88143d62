#pragma once
// The boot component: on its first frame it brings the managers up in their fixed order, sends the
// version check, then logs the device in and starts the game.
//
// The steps that belong to later subsystems (master data, the data manager, the version check, the
// login, the channel) are GameServices. The chain runs as far as the required steps are there: a missing
// one is logged and start-up stops there, cleanly.

#include <string>

#include "core/GameServices.h"
#include "core/MonoSingleton.h"

class GameLaunch : public MonoSingleton<GameLaunch> {
public:
    void Init() override;

    void onCheckGameVersionSuccess(const std::string& responseJson);
    void onCheckGameVersionFail(const std::string& errorMsg);
    void StartLogin();
    void StartNormalLogin();
    // The second half of start-up; runs once per process, a second call is logged and ignored.
    void StartGame();
    void StartTapLogin();

    static bool hasStartedGame();
    // Lets StartGame run again (a fresh run in the same process: tests).
    static void ResetStartGame();

protected:
    void Start() override;  // the start-up sequence
};
