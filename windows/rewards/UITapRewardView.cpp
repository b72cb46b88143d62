#include "windows/rewards/UITapRewardView.h"

#include "core/UIManager.h"
#include "online/ChannelManager.h"
#include "player/DataManager.h"
#include "player/progression/AdvertRewards.h"
#include "windows/rewards/RewardWidgets.h"

void UITapRewardView::Awake() {
    UIBaseView::Awake();
    MaskBtn = rewardwidgets::find<UIScaleButton>(&transform(), "UITapReward", "ContentRoot/MaskBtn");
    rewardwidgets::bindViewPress(MaskBtn.get(), *this, &UITapRewardView::onMaskBtnClick);
    GetRewardBtn = rewardwidgets::find<UIScaleButton>(&transform(), "UITapReward", "ContentRoot/GetRewardBtn");
    rewardwidgets::bindViewPress(GetRewardBtn.get(), *this, &UITapRewardView::onGetRewardBtnClick);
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
    UIScaleButton* button = GetRewardBtn.get();
    if (player.tap_reward_flag == 2) {
        if (button) button->setString("已领取");
        return;
    }
    if (ChannelManager::Instance().tapTalkFlag == 1) player.tap_reward_flag = 1;
    if (button) button->setString(player.tap_reward_flag != 0 ? "领取" : "前往");
}
