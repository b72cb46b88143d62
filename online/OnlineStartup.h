#pragma once
// The device login of start-up.

#include <string>

// The device login: sends the account and password; when the answer carries status 0, the token the server
// issued replaces `token` (the server accepts account actions only with a token of its own).
void deviceLogin(const std::string& account, const std::string& password);

// The device login's answer handler. True when `token` took the issued token; a refusal or an unreadable
// answer leaves it as it was. Neither the answer nor the token is logged.
bool onDeviceLoginAnswer(const std::string& answerText, std::string& token);
