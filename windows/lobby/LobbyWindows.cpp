/*
 * Ties the two view types to the string names by which UIManager knows them.
 */
#include "windows/lobby/LobbyWindows.h"

#include "core/UIManager.h"
#include "windows/lobby/UILobbyView.h"
#include "windows/lobby/UIOfflineView.h"

void registerLobbyWindows() {
    UIManager::registerView<UILobbyView>("UILobbyView");
    UIManager::registerView<UIOfflineView>("UIOfflineView");
}
