#pragma once
// Connects the game-server calls to the start-up chain, the game loop's clock re-sync, the player module's
// ranking report and the channel.

#include <string>

// Fills the version check, store identifiers, device login and channel steps of start-up, the 30-second
// server-time fetch and the ranking report. Call once before GameLaunch runs; calling again is harmless.
void registerOnlineHooks();

// The device login: sends the account and password; when the answer carries status 0, the token the server
// issued replaces `token` (the server accepts account actions only with a token of its own).
void deviceLogin(const std::string& account, const std::string& password);

// The device login's answer handler. True when `token` took the issued token; a refusal or an unreadable
// answer leaves it as it was. Neither the answer nor the token is logged.
bool onDeviceLoginAnswer(const std::string& answerText, std::string& token);
