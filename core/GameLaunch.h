#pragma once
// The boot component: on its first frame it brings the managers up in their fixed order, sends the
// version check, then logs the device in and starts the game.
//
// The steps that belong to later subsystems (master data, the data manager, the version check, the
// login, the channel) are hooks those subsystems fill in at start-up through GameLaunch::hooks(). The
// chain runs as far as the hooks that are set: a missing required hook is logged and start-up stops
// there, cleanly; a missing optional one is logged and skipped.
//
// Fatal data stops the game: when the tables do not load, a start-up check fails (core/StartupChecks.h)
// or the save cannot be read with the settings given, the one message naming the file and the row, key
// or node (or the setting) is logged as an error, nothing later runs, and the game is asked to quit; the
// host then ends the process with status 1.

#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"

using TextCallback = std::function<void(const std::string&)>;

struct StartupHooks {
    // Required: start-up stops before a missing one.
    std::function<void()> initMasterData;   // loads every table, the window table among them
    std::function<void()> initDataManager;  // the player record from the save or a new player
    std::function<void(TextCallback onSuccess, TextCallback onFail)> checkGameVersion;
    // Optional: skipped when missing.
    std::function<void(const std::string& tapGameId, const std::string& tapGameUrl)> setStoreIds;
    std::function<void(const std::string& token)> setToken;
    std::function<void(const std::string& account, const std::string& password)> login;  // answer not awaited
    std::function<int()> platformNumber;
    std::function<void()> initChannel;
};

class GameLaunch : public MonoSingleton<GameLaunch> {
public:
    static StartupHooks& hooks();

    void Init() override;

    void onCheckGameVersionSuccess(const std::string& responseJson);
    void onCheckGameVersionFail(const std::string& errorMsg);
    void StartLogin();
    void StartNormalLogin();
    // The second half of start-up; runs once per process, a second call is logged and ignored.
    void StartGame();
    void StartTapLogin();

    static bool hasStartedGame();
    // Lets StartGame run again and forgets a start-up failure (a fresh run in the same process: tests).
    static void ResetStartGame();
    // The message of the fatal problem that stopped start-up, if one did.
    static const std::optional<std::string>& startupFailure();

protected:
    void Start() override;  // the start-up sequence

private:
    // Runs one step of the first frame; an exception from it is fatal. False when start-up stopped.
    bool runFatalStep(const std::function<void()>& step);
};
