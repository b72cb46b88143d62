#include "windows/start/UIVersionView.h"

#include "online/ChannelManager.h"
#include "platform/device/Device.h"
#include "player/DataManager.h"
#include "windows/start/ViewButtons.h"

void UIVersionView::Awake() {
    UIBaseView::Awake();
    UpdateBtn = bindViewButton(*this, "ContentRoot/UpdateBtn", &UIVersionView::onUpdateBtnClick);
    ExitBtn = bindViewButton(*this, "ContentRoot/ExitBtn", &UIVersionView::onExitBtnClick);
}

void UIVersionView::onUpdateBtnClick() {
    const GameInfo& info = DataManager::Instance().gameInfo;
    ChannelManager::Instance().OpenTapUpdate(info.tap_game_id, info.tap_game_url);
}

void UIVersionView::onExitBtnClick() { platform::quit(); }
