/*
 * Offers two ways out of the update window: open the update page or quit the application. The
 * page's id and address come from the shared gameInfo, which UIStartView fills, and are read at
 * the click.
 */
#include "windows/start/UIVersionView.h"

#include "online/ChannelManager.h"
#include "platform/device/Device.h"
#include "player/DataManager.h"

const UIWidgetTable<UIVersionView> UIVersionView::widgets{
    "UIVersion",
    {
        {"ContentRoot/UpdateBtn", &UIVersionView::UpdateBtn, &UIVersionView::onUpdateBtnClick},
        {"ContentRoot/ExitBtn", &UIVersionView::ExitBtn, &UIVersionView::onExitBtnClick},
    }};

void UIVersionView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIVersionView::onUpdateBtnClick() {
    const GameInfo& info = DataManager::Instance().gameInfo;
    ChannelManager::Instance().OpenTapUpdate(info.tap_game_id, info.tap_game_url);
}

void UIVersionView::onExitBtnClick() { platform::quit(); }
