#pragma once
// Registers the lobby and offline reward views with the window manager.

void registerLobbyWindows();
