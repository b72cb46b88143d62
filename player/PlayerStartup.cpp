/*
 * Points the hooks of the start-up chain and the game loop at the data manager. The lambdas
 * capture nothing and fetch the instance when they run, so registering does not touch the data
 * manager itself.
 */
#include "player/PlayerStartup.h"

#include "core/GameLaunch.h"
#include "core/GameManager.h"
#include "player/DataManager.h"

void registerPlayerHooks() {
    StartupHooks& hooks = GameLaunch::hooks();
    hooks.initDataManager = [] { DataManager::Instance().Init(); };
    hooks.setToken = [](const std::string& token) { DataManager::Instance().token = token; };
    hooks.platformNumber = [] { return DataManager::Instance().platform; };
    GameManager::saveHook() = [] { return DataManager::Instance().requestSave(); };
    GameManager::saveFailedHook() = [] { return DataManager::Instance().takeSaveFailure(); };
    GameManager::saveWaitHook() = [] { DataManager::Instance().waitForSaves(); };
}
