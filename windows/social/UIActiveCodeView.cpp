#include "windows/social/UIActiveCodeView.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/UIManager.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/json/Json.h"
#include "player/DataManager.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/progression/AdvertRewards.h"
#include "core/GameEvent.h"

const UIWidgetTable<UIActiveCodeView> UIActiveCodeView::widgets{
    "UIActiveCode",
    {
        {"ContentRoot/MaskBtn", &UIActiveCodeView::MaskBtn, &UIActiveCodeView::onMaskBtnClick},
        {"ContentRoot/GetRewardBtn", &UIActiveCodeView::GetRewardBtn, &UIActiveCodeView::onGetRewardBtnClick},
        {"ContentRoot/CodeInput", &UIActiveCodeView::CodeInput},
    }};

void UIActiveCodeView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIActiveCodeView::Start() {
    UIBaseView::Start();
    DataManager::Instance().player.tmp_active_code.clear();
}

void UIActiveCodeView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIActiveCode"); }

void UIActiveCodeView::onGetRewardBtnClick() {
    const std::string code = CodeInput ? CodeInput->text() : std::string();
    PlyPlayer& player = DataManager::Instance().player;
    if (code.empty()) {
        PlayerNotice::tips("激活码不能为空");
        return;
    }
    if (!canUseActiveCode(player, code)) {
        PlayerNotice::tips("已使用过");
        return;
    }
    if (code == player.tmp_active_code) {
        PlayerNotice::tips("正在使用中");
        return;
    }
    player.tmp_active_code = code;
    HttpModule::activeCode(code, player.create_time, &UIActiveCodeView::onActiveCodeSuccess,
                           &UIActiveCodeView::onActiveCodeFail);
}

void UIActiveCodeView::onActiveCodeSuccess(const std::string& responseJson) {
    engine::Debug::Log("onActiveCodeSuccess " + responseJson);
    PlyPlayer& player = DataManager::Instance().player;
    player.tmp_active_code.clear();
    // The whole answer is read before anything is granted: a broken entry anywhere grants nothing and
    // leaves the code unrecorded.
    HttpAnswers::GiftAnswer answer;
    try {
        const platform::JsonValue json = platform::parseJson(responseJson);
        if (json.isNull()) {
            engine::Debug::Log("onActiveCodeSuccess error");
            return;
        }
        answer = HttpAnswers::readGiftCode(json);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("onActiveCodeSuccess error ") + e.what());
        return;
    }
    if (answer.code != 0) return;
    for (const HttpAnswers::RewardEntry& r : answer.reward) DropModule::dropOne(r.type, r.model_id, BigInteger(r.count));
    useActiveCode(player, answer.key);
}

void UIActiveCodeView::onActiveCodeFail(const std::string& errorMsg) {
    engine::Debug::Log("onActiveCodeFail " + errorMsg);
    DataManager::Instance().player.tmp_active_code.clear();
}
