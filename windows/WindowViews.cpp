#include "windows/WindowViews.h"

#include "windows/lobby/LobbyWindows.h"
#include "windows/start/StartWindows.h"

void registerWindowViews() {
    registerStartWindows();
    registerLobbyWindows();
}
