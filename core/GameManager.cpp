#include "core/GameManager.h"

#include "core/GameEvent.h"
#include "core/NoticeManager.h"
#include "core/TimeUtils.h"
#include "core/UIManager.h"

std::function<bool()>& GameManager::saveHook() {
    static std::function<bool()> hook;
    return hook;
}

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
    secondTimer += static_cast<float>(delta);
    if (secondTimer >= 1.0f) {
        secondTimer = 0.0f;  // a long frame still gives one tick
        onUpdateSecond();
    }
}

void GameManager::saveNow() {
    if (!saveFlag || !saveHook()) return;
    saveFlag = false;
    if (!saveHook()()) saveFlag = true;  // not stored: try again at the next chance
}

void GameManager::onUpdateSecond() {
    saveNow();
    if (lobbyScene) lobbyScene->onUpdateSecond();
}

void GameManager::OnApplicationFocus(bool isFocus) {
    engine::Debug::Log(std::string("OnApplicationFocus ") + (isFocus ? "True" : "False"));
    engine().events().broadcast(GameEvent::OnSavePlayerData);
    if (!isFocus) saveNow();  // the process may not come back
}

void GameManager::OnApplicationPause(bool isPause) {
    engine::Debug::Log(std::string("OnApplicationPause ") + (isPause ? "True" : "False"));
    if (isPause) saveNow();
}

void GameManager::OnApplicationQuit() {
    engine::Debug::Log("OnApplicationQuit ");
    saveNow();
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
