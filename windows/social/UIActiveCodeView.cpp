/*
 * Checks a typed gift code against the player's data, then sends it to the server and hands the
 * answer to the shared gift-code functions. The player's tmp_active_code links these steps: it is
 * emptied when the window starts and set just before the request, so pressing again with the same
 * code is refused while it is still stored.
 */
#include "windows/social/UIActiveCodeView.h"

#include "core/UIManager.h"
#include "online/GiftCodeAnswer.h"
#include "online/HttpModule.h"
#include "player/DataManager.h"
#include "player/modules/PlayerNotice.h"
#include "player/progression/AdvertRewards.h"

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
    // An unbound input reads as an empty string and so ends at the empty check.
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
    // Stored only after all three checks have passed, so a refused code does not replace the
    // stored one.
    player.tmp_active_code = code;
    HttpModule::activeCode(code, player.create_time, &UIActiveCodeView::onActiveCodeSuccess,
                           &UIActiveCodeView::onActiveCodeFail);
}

void UIActiveCodeView::onActiveCodeSuccess(const std::string& responseJson) { onGiftCodeAnswer(responseJson); }

void UIActiveCodeView::onActiveCodeFail(const std::string& errorMsg) { onGiftCodeFailure(errorMsg); }
