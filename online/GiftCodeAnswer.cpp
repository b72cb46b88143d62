/*
 * Applies the server's gift code reply to the current player: parse, check the code, grant through
 * DropModule, then record the key. Failures while reading are logged and end there, before any
 * reward has been dropped.
 */
#include "online/GiftCodeAnswer.h"

#include <exception>

#include "online/HttpAnswers.h"
#include "platform/engine/Debug.h"
#include "platform/json/Json.h"
#include "player/DataManager.h"
#include "player/modules/DropModule.h"
#include "player/progression/AdvertRewards.h"

void onGiftCodeAnswer(const std::string& answerText) {
    engine::Debug::Log("onActiveCodeSuccess " + answerText);
    PlyPlayer& player = DataManager::Instance().player;
    // Cleared before parsing, so that each early return below also leaves no code pending.
    player.tmp_active_code.clear();
    HttpAnswers::GiftAnswer answer;
    try {
        const platform::JsonValue json = platform::parseJson(answerText);
        if (json.isNull()) {
            engine::Debug::Log("onActiveCodeSuccess error");
            return;
        }
        answer = HttpAnswers::readGiftCode(json);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("onActiveCodeSuccess error ") + e.what());
        return;
    }
    // A non-zero code is the server's refusal: no reward is dropped and the key is not recorded.
    if (answer.code != 0) return;
    for (const HttpAnswers::RewardEntry& r : answer.reward) DropModule::dropOne(r.type, r.model_id, BigInteger(r.count));
    useActiveCode(player, answer.key);
}

void onGiftCodeFailure(const std::string& errorMsg) {
    engine::Debug::Log("onActiveCodeFail " + errorMsg);
    DataManager::Instance().player.tmp_active_code.clear();
}
