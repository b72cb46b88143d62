/*
 * Runs one button from tap_reward_flag: 0 offers to open the store page, 1 offers the claim and 2
 * shows it as claimed. onRefresh runs at start, every second and after a claim press. It not only
 * draws but also carries ChannelManager's tapTalkFlag over into the player's flag.
 */
#include "windows/rewards/UITapRewardView.h"

#include "core/UIManager.h"
#include "online/ChannelManager.h"
#include "player/DataManager.h"
#include "player/progression/AdvertRewards.h"
#include "windows/ViewKit.h"

const UIWidgetTable<UITapRewardView> UITapRewardView::widgets{
    "UITapReward",
    {
        {"ContentRoot/MaskBtn", &UITapRewardView::MaskBtn, &UITapRewardView::onMaskBtnClick},
        UIWidget<UITapRewardView>{"ContentRoot/GetRewardBtn", &UITapRewardView::GetRewardBtn,
                                  &UITapRewardView::onGetRewardBtnClick}
            .withLabel(),
    }};

void UITapRewardView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UITapRewardView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UITapRewardView::Update() { UIBaseView::Update(); }

void UITapRewardView::onUpdateSecond() { onRefresh(); }

void UITapRewardView::onInit(const std::string& v) { viewName = v; }

void UITapRewardView::onDestroy() { UIBaseView::onDestroy(); }

void UITapRewardView::onMaskBtnClick() { UIManager::Instance().CloseUI("UITapReward"); }

void UITapRewardView::onGetRewardBtnClick() {
    DataManager& data = DataManager::Instance();
    // Only 0 opens the page. Both 1 and 2 go to getTapReward, and the redraw then shows whatever
    // flag it leaves.
    if (data.player.tap_reward_flag != 0) {
        getTapReward(data.player);
        onRefresh();
        return;
    }
    // The flag moves on at a later refresh, once the store has reported the page opened.
    ChannelManager::Instance().OpenTapTalk(data.getGameInfo().tap_game_id);
}

void UITapRewardView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    // Must stay ahead of the tapTalkFlag check: that flag may still be 1 after the claim and would
    // turn a 2 back into 1.
    if (player.tap_reward_flag == 2) {
        viewkit::setCaption(GetRewardBtn, "已领取");
        return;
    }
    if (ChannelManager::Instance().tapTalkFlag == 1) player.tap_reward_flag = 1;
    viewkit::setCaption(GetRewardBtn, player.tap_reward_flag != 0 ? "领取" : "前往");
}
