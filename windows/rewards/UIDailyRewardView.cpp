/*
 * Shows whether the day's first reward has been taken and how many extra diamonds have built up.
 * Both are read from the player record on each redraw, and a claim is left to getFirstReward.
 */
#include "windows/rewards/UIDailyRewardView.h"

#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/progression/AdvertRewards.h"
#include "windows/ViewKit.h"

const UIWidgetTable<UIDailyRewardView> UIDailyRewardView::widgets{
    "UIDailyReward",
    {
        {"ContentRoot/MaskBtn", &UIDailyRewardView::MaskBtn, &UIDailyRewardView::onMaskBtnClick},
        UIWidget<UIDailyRewardView>{"ContentRoot/GetFirstRewardBtn", &UIDailyRewardView::GetFirstRewardBtn,
                                    &UIDailyRewardView::onGetFirstRewardBtnClick}
            .withLabel(),
        {"ContentRoot/ExtraCount", &UIDailyRewardView::ExtraCount},
    }};

void UIDailyRewardView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIDailyRewardView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIDailyRewardView::Update() { UIBaseView::Update(); }

void UIDailyRewardView::onInit(const std::string& v) { viewName = v; }

void UIDailyRewardView::onDestroy() { UIBaseView::onDestroy(); }

void UIDailyRewardView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIDailyReward"); }

void UIDailyRewardView::onGetFirstRewardBtnClick() {
    // Redraws just on success; after a refusal the caption is still right.
    if (getFirstReward(DataManager::Instance().player)) onRefresh();
}

void UIDailyRewardView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    // Changes the caption alone and leaves the button as it is, so getFirstReward decides whether
    // a press pays.
    viewkit::setCaption(GetFirstRewardBtn, player.first_reward_flag == 2 ? "已领取" : "领取");
    // Each counted reward adds 50, so 3 shows 150. The count is widened first, so the product
    // can't overflow 32 bits.
    viewkit::setText(ExtraCount,
                     "额外钻石x" + std::to_string(static_cast<int64_t>(player.history_daily_reward_count) * 50));
}
