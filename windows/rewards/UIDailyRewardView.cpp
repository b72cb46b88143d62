#include "windows/rewards/UIDailyRewardView.h"

#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/progression/AdvertRewards.h"
#include "windows/rewards/RewardWidgets.h"

void UIDailyRewardView::Awake() {
    UIBaseView::Awake();
    MaskBtn = rewardwidgets::find<UIScaleButton>(&transform(), "UIDailyReward", "ContentRoot/MaskBtn");
    rewardwidgets::bindViewPress(MaskBtn.get(), *this, &UIDailyRewardView::onMaskBtnClick);
    GetFirstRewardBtn =
        rewardwidgets::find<UIScaleButton>(&transform(), "UIDailyReward", "ContentRoot/GetFirstRewardBtn");
    rewardwidgets::bindViewPress(GetFirstRewardBtn.get(), *this, &UIDailyRewardView::onGetFirstRewardBtnClick);
    ExtraCount = rewardwidgets::find<engine::Text>(&transform(), "UIDailyReward", "ContentRoot/ExtraCount");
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
    if (getFirstReward(DataManager::Instance().player)) onRefresh();
}

void UIDailyRewardView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    if (UIScaleButton* b = GetFirstRewardBtn.get()) b->setString(player.first_reward_flag == 2 ? "已领取" : "领取");
    if (engine::Text* t = ExtraCount.get())
        t->setText("额外钻石x" + std::to_string(static_cast<int64_t>(player.history_daily_reward_count) * 50));
}
