#include "core/GameManager.h"

#include "core/GameEvent.h"
#include "core/GameServices.h"
#include "core/NoticeManager.h"
#include "core/TimeUtils.h"
#include "core/UIManager.h"

void GameManager::Init() {
    engine::Debug::Log("GameManager init");
    saveListener_ = engine().events().addListener(GameEvent::OnSavePlayerData, [this] { onSavePlayerData(); });
    isInit = true;
}

void GameManager::OnDestroy() {
    engine().events().removeListener(saveListener_);
    MonoSingleton<GameManager>::OnDestroy();
}

void GameManager::onSavePlayerData() { saveFlag = true; }

void GameManager::Update() {
    if (!isInit) return;
    const double delta = engine().time().deltaTime;
    GameClockState::systemDeltaTime += delta;
    if (lobbyScene) lobbyScene->onUpdate(static_cast<float>(delta));
    if (secondTimer.advance(delta)) onUpdateSecond();  // a long frame still gives one tick
}

void GameManager::saveNow() {
    if (!saveFlag) return;
    saveFlag = false;
    if (!GameServices::get().requestSave()) saveFlag = true;  // not handed over: try again at the next chance
}

void GameManager::onUpdateSecond() {
    if (GameServices::get().takeSaveFailure()) saveFlag = true;  // a failed write is tried again now
    saveNow();
    if (lobbyScene) lobbyScene->onUpdateSecond();
}

// Online time and counters move without asking for a save, so the moments the process may not come
// back write the current player whether or not a save is pending.
void GameManager::OnApplicationFocus(bool isFocus) {
    engine::Debug::Log(std::string("OnApplicationFocus ") + (isFocus ? "True" : "False"));
    engine().events().broadcast(GameEvent::OnSavePlayerData);
    if (!isFocus) saveNow();  // handed over; the frame does not wait for the disk
}

void GameManager::OnApplicationPause(bool isPause) {
    engine::Debug::Log(std::string("OnApplicationPause ") + (isPause ? "True" : "False"));
    if (!isPause || !isInit) return;
    saveFlag = true;
    saveNow();
}

void GameManager::OnApplicationQuit() {
    engine::Debug::Log("OnApplicationQuit ");
    if (!isInit) return;
    saveFlag = true;
    saveNow();
    // Nothing runs after this hook, so the last save must be on disk before it returns.
    GameServices::get().waitForSaves();
    if (GameServices::get().takeSaveFailure()) saveFlag = true;
}

void GameManager::switchScene(int scene) { startTask(sceneChange(scene)); }

engine::Task GameManager::sceneChange(int scene) {
    if (NoticeManager* notices = NoticeManager::InstanceOrNull()) notices->clearAll();
    UIManager::Instance().CloseUI("UIStart");
    std::shared_ptr<engine::AsyncOperation> op = engine().loadSceneAsync(scene);
    op->allowSceneActivation = false;
    if (!op->isDone()) {
        do {
            co_await engine::WaitSeconds(0.5);
            if (op->failed()) {
                engine::Debug::LogError("switchScene " + std::to_string(scene) + " failed: " + op->error());
                co_return;
            }
            if (op->progress() >= 0.9f) op->allowSceneActivation = true;
        } while (!op->isDone());
    }
    co_await engine::NextFrame();
    lobbyScene = std::make_unique<LobbyScene>();
    lobbyScene->onEnter();
    lobbyScene->onComplete();
}
