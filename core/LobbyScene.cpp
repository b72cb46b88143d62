/*
 * Passes the lobby's ticks from GameManager to GameModule; GameManager::sceneChange constructs it,
 * then calls onEnter and onComplete in turn.
 */
#include "core/LobbyScene.h"

#include "core/GameModule.h"
#include "core/UIManager.h"

LobbyScene::LobbyScene() { onCreate(); }

void LobbyScene::onCreate() {
    engine::Debug::Log(" LobbyScene onCreate");
    UIManager::Instance().OpenUI("UILobby");
}

void LobbyScene::onEnter() { engine::Debug::Log(" LobbyScene onEnter"); }

void LobbyScene::onComplete() {
    engine::Debug::Log(" LobbyScene onComplete");
    GameModule::Instance().Init();
    // Set after Init has returned, so onUpdate passes no frame to the module before it is ready.
    isInit = true;
}

void LobbyScene::onLeave() { engine::Debug::Log(" LobbyScene onLeave"); }

void LobbyScene::onUpdate(float delta) {
    if (isInit) GameModule::Instance().onUpdate(delta);
}

void LobbyScene::onUpdateSecond() { GameModule::Instance().onUpdateSecond(); }
