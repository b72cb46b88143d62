#pragma once
// The main loop once the game has started: the game clock's running seconds, the one-second tick with
// the deferred save, the lobby ticks, and the change from the boot scene to the lobby.
//
// The save itself belongs to the data manager, reached through GameServices (requestSave,
// takeSaveFailure, waitForSaves). A save not handed over or failed stays pending.

#include <memory>

#include "core/FrameTimer.h"
#include "core/LobbyScene.h"
#include "core/MonoSingleton.h"
#include "platform/engine/EventBus.h"

class GameManager : public MonoSingleton<GameManager> {
public:
    bool isInit = false;
    std::unique_ptr<LobbyScene> lobbyScene;
    FrameTimer secondTimer{1.0};
    bool saveFlag = false;

    void Init() override;
    void onSavePlayerData();
    void switchScene(int scene);
    void onUpdateSecond();

protected:
    void Update() override;
    void OnApplicationFocus(bool isFocus) override;
    void OnApplicationPause(bool isPause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Task sceneChange(int scene);
    void saveNow();
    engine::ListenerId saveListener_ = 0;
};
