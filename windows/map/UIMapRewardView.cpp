/*
 * Shows the coins in the auto box with the time to its next filling, and pays them out on request.
 * Both figures are read afresh from the player record at each redraw, so the window keeps no copy.
 * The claim button pays at once through getAutoBoxReward, whereas the advert button merely starts
 * the advert and pays nothing itself.
 */
#include "windows/map/UIMapRewardView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/PlayerModule.h"
#include "player/progression/AdvertRewards.h"
#include "windows/ViewKit.h"

namespace {

// Seconds between two fillings of the auto box.
constexpr int64_t kFillPeriod = 600;
// The advert whose reward collects the box three times over.
constexpr int32_t kAutoBoxAdvert = 4;

// A negative amount counts as empty too, so neither button goes ahead with it.
bool boxIsEmpty() { return DataManager::Instance().player.auto_box_coin <= BigInteger(0); }

}  // namespace

const UIWidgetTable<UIMapRewardView> UIMapRewardView::widgets{
    "UIMapReward",
    {
        {"ContentRoot/MaskBtn", &UIMapRewardView::MaskBtn, &UIMapRewardView::onMaskBtnClick},
        {"ContentRoot/GetRewardBtn", &UIMapRewardView::GetRewardBtn, &UIMapRewardView::onGetRewardBtnClick},
        {"ContentRoot/WatchAdvertiseBtn", &UIMapRewardView::WatchAdvertiseBtn,
         &UIMapRewardView::onWatchAdvertiseBtnClick},
        {"ContentRoot/RewardCoin", &UIMapRewardView::RewardCoin},
        {"ContentRoot/RewardTime", &UIMapRewardView::RewardTime},
    }};

void UIMapRewardView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIMapRewardView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIMapRewardView::Update() { UIBaseView::Update(); }

void UIMapRewardView::onInit(const std::string& v) { viewName = v; }

void UIMapRewardView::onDestroy() { UIBaseView::onDestroy(); }

void UIMapRewardView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    // Zero means there is no start time to count from, so the text is blanked instead of showing a
    // countdown.
    if (player.auto_box_time == 0) {
        viewkit::setText(RewardTime, "");
    } else {
        // With auto_box_time 1000, a clock at 1200 leaves 1000 + 600 - 1200 = 400 seconds; at 1700
        // the result of -100 is raised to 0. The cast to 64 bits comes before the addition, so the
        // sum can't overflow 32 bits.
        const int64_t left = std::max<int64_t>(
            0, static_cast<int64_t>(player.auto_box_time) + kFillPeriod - CommonUtil::GetCurrentTime());
        // Capped before the narrowing cast, because a start time far ahead of the clock could
        // leave more seconds than an int holds.
        const int shown = static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
        viewkit::setText(RewardTime, CommonUtil::FormatTime(shown));
    }
    viewkit::setText(RewardCoin, CommonUtil::FormatNumber(player.auto_box_coin));
}

void UIMapRewardView::onGetRewardBtnClick() {
    if (boxIsEmpty()) {
        PlayerOutlets::get().tip("暂无金币可领取");
        return;
    }
    getAutoBoxReward(DataManager::Instance().player, 1);
    // Shows the emptied box right away instead of at the next second's redraw.
    onRefresh();
}

void UIMapRewardView::onWatchAdvertiseBtnClick() {
    if (boxIsEmpty()) {
        PlayerOutlets::get().tip("暂无金币可领取");
        return;
    }
    PlayAd(PlayerModule::Instance(), kAutoBoxAdvert, false);
}

void UIMapRewardView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIMapReward"); }
