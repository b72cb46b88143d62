/*
 * Drives the start-up requests as a chain of callbacks: Start asks for the game info, its success
 * handler asks for the advert info, and that one asks for the server time. Each handler puts its
 * result into the shared DataManager, where other windows read it. The start button is hidden in
 * Awake and shown at the end of the chain, so an early return in a handler leaves it hidden. Its
 * click switches to scene 1.
 */
#include "windows/start/UIStartView.h"

#include "core/GameManager.h"
#include "core/ServerAnswer.h"
#include "core/UIManager.h"
#include "online/ChannelManager.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::whileOpen;

namespace {

// The switches carry the advert network's app key; it never reaches the log.
std::string withoutAppKey(const std::string& text, const platform::JsonValue& json) {
    // A missing, non-string or empty key leaves the text as it is; an empty search string would
    // match at each position.
    const platform::JsonValue* found = json.find("topon_app_key");
    if (!found || !found->isString()) return text;
    const std::string& key = found->asString();
    if (key.empty()) return text;
    platform::addLogSecret(key);
    std::string out = text;
    // The search resumes behind the three inserted asterisks, so a key made of asterisks cannot
    // match its own replacement forever. With key "ab", "xaby" becomes "x***y" and the search goes
    // on at index 4.
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + 3))
        out.replace(at, key.size(), "***");
    return out;
}

}  // namespace

const UIWidgetTable<UIStartView> UIStartView::widgets{
    "UIStart", {{"ContentRoot/StartGameBtn", &UIStartView::StartGameBtn, &UIStartView::onStartGameBtnClick}}};

void UIStartView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
    // Must follow bind, which fills the StartGameBtn handle.
    viewkit::show(StartGameBtn, false);
}

void UIStartView::Start() {
    UIBaseView::Start();
    HttpModule::getGameInfo(whileOpen(*this, &UIStartView::onGetGameInfoSuccess),
                            whileOpen(*this, &UIStartView::onGetGameInfoFail));
}

void UIStartView::onStartGameBtnClick() { GameManager::Instance().switchScene(1); }

void UIStartView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIStart"); }

void UIStartView::onGetGameInfoSuccess(const std::string& responseJson) {
    platform::JsonValue json;
    try {
        // Parsed before the normal log line, because the key to blank out is read from the parsed
        // answer. A parse exception is logged and passed on to the caller.
        json = platform::parseJson(responseJson);
    } catch (...) {
        engine::Debug::Log("onGetGameInfoSuccess " + responseJson);
        throw;
    }
    engine::Debug::Log("onGetGameInfoSuccess " + withoutAppKey(responseJson, json));
    if (json.isNull()) {
        engine::Debug::Log("onGetGameInfoSuccess error" + responseJson);
        return;
    }
    DataManager& data = DataManager::Instance();
    GameInfo& info = data.gameInfo;
    int32_t serverTime = 0;
    // Fills the shared gameInfo in place through the reference, so the checks below and
    // UIVersionView see the new values.
    HttpAnswers::readGameInfo(json, info, serverTime);
    data.setServerTime(serverTime);
    if (info.open_ad == 1) ChannelManager::Instance().InitAD(info.topon_app_id, info.topon_app_key, info.topon_app_placement);
    if (info.is_gm == 1) data.player.recalculate(true);
    // Asked for whether or not adverts were initialised; open_ad does not affect the chain.
    HttpModule::getAdInfo(whileOpen(*this, &UIStartView::onGetAdInfoSuccess),
                          whileOpen(*this, &UIStartView::onGetAdInfoFail));
}

void UIStartView::onGetGameInfoFail(const std::string& errorMsg) {
    engine::Debug::Log("onGetGameInfoFail " + errorMsg);
}

void UIStartView::onGetAdInfoSuccess(const std::string& responseJson) {
    const std::optional<platform::JsonValue> answer = readLoggedAnswer("onGetAdInfoSuccess", responseJson);
    if (!answer) return;
    const platform::JsonValue& json = *answer;
    const int32_t code = HttpAnswers::readAdInfo(json, DataManager::Instance().adInfo);
    // Code 0 continues the chain. Any other code ends it here, before the server time is
    // requested.
    if (code != 0) {
        engine::Debug::Log("onGetAdInfoSuccess error code:" + std::to_string(code));
        return;
    }
    HttpModule::getServerTime(whileOpen(*this, &UIStartView::onGetServerTimeSuccess),
                              whileOpen(*this, &UIStartView::onGetServerTimeFail));
}

void UIStartView::onGetAdInfoFail(const std::string& errorMsg) { engine::Debug::Log("onGetAdInfoFail " + errorMsg); }

void UIStartView::onGetServerTimeSuccess(const std::string& responseJson) {
    const std::optional<platform::JsonValue> answer = readLoggedAnswer("onGetServerTimeSuccess", responseJson);
    if (!answer) return;
    const platform::JsonValue& json = *answer;
    const int32_t time = HttpAnswers::readServerTime(json);
    DataManager& data = DataManager::Instance();
    // Replaces the time taken from the game info answer. It is set before the offline time is
    // worked out, and the button appears after both, so play cannot be started from it earlier.
    data.setServerTime(time);
    reculateOfflineTime(data.player);
    viewkit::show(StartGameBtn, true);
}

void UIStartView::onGetServerTimeFail(const std::string& errorMsg) {
    engine::Debug::Log("onGetServerTimeFail " + errorMsg);
}
