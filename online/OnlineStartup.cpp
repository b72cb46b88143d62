/*
 * Logs the device in and keeps the token it is given. deviceLogin sends the request, and its
 * success callback passes the answer to onDeviceLoginAnswer with DataManager's token as the
 * target, which is written only after every check has passed.
 */
#include "online/OnlineStartup.h"

#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "player/DataManager.h"

bool onDeviceLoginAnswer(const std::string& answerText, std::string& token) {
    HttpAnswers::LoginAnswer answer;
    try {
        const platform::JsonValue json = platform::parseJson(answerText);
        // A bare JSON null parses without an error, so it is sorted out before readLogin looks for
        // keys.
        if (json.isNull()) {
            engine::Debug::Log("device login: empty answer");
            return false;
        }
        answer = HttpAnswers::readLogin(json);
    } catch (const platform::JsonError& e) {
        engine::Debug::LogError(std::string("device login: unreadable answer: ") + e.what());
        return false;
    }
    if (answer.status != 0) {
        engine::Debug::Log("device login refused, status " + std::to_string(answer.status));
        return false;
    }
    // Without this check an empty token under status 0 would overwrite the one already held.
    if (answer.token.empty()) {
        engine::Debug::Log("device login: no token in the answer");
        return false;
    }
    // Registered before the token is stored, so it is known as a secret before any request can
    // carry it.
    platform::addLogSecret(answer.token);
    token = answer.token;
    return true;
}

void deviceLogin(const std::string& account, const std::string& password) {
    HttpModule::login(
        account, password,
        [](const std::string& text) { onDeviceLoginAnswer(text, DataManager::Instance().token); },
        [](const std::string& error) { engine::Debug::Log("device login failed: " + error); });
}
