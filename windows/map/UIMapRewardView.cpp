#include "windows/map/UIMapRewardView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "core/UIUtil.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/progression/AdvertRewards.h"

namespace {

// Seconds between two fillings of the auto box.
constexpr int64_t kFillPeriod = 600;
// The advert whose reward collects the box three times over.
constexpr int32_t kAutoBoxAdvert = 4;

template <class T>
engine::Handle<T> findWidget(UIBaseView& view, const std::string& path) {
    T* found = UIUtil::Find<T>(&view.transform(), path);
    if (!found) engine::Debug::LogError("UIMapReward: no " + path + " in its template");
    return engine::Handle<T>(found);
}

bool boxIsEmpty() { return DataManager::Instance().player.auto_box_coin <= BigInteger(0); }

}  // namespace

void UIMapRewardView::Awake() {
    UIBaseView::Awake();
    engine::Handle<UIMapRewardView> self(this);
    auto bind = [&self](const engine::Handle<UIScaleButton>& button, void (UIMapRewardView::*handler)()) {
        if (UIScaleButton* b = button.get())
            b->onClick.addListener([self, handler] {
                if (UIMapRewardView* v = self.get()) (v->*handler)();
            });
    };
    MaskBtn = findWidget<UIScaleButton>(*this, "ContentRoot/MaskBtn");
    GetRewardBtn = findWidget<UIScaleButton>(*this, "ContentRoot/GetRewardBtn");
    WatchAdvertiseBtn = findWidget<UIScaleButton>(*this, "ContentRoot/WatchAdvertiseBtn");
    RewardCoin = findWidget<engine::Text>(*this, "ContentRoot/RewardCoin");
    RewardTime = findWidget<engine::Text>(*this, "ContentRoot/RewardTime");
    bind(MaskBtn, &UIMapRewardView::onMaskBtnClick);
    bind(GetRewardBtn, &UIMapRewardView::onGetRewardBtnClick);
    bind(WatchAdvertiseBtn, &UIMapRewardView::onWatchAdvertiseBtnClick);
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
    if (engine::Text* t = RewardTime.get()) {
        if (player.auto_box_time == 0) {
            t->setText("");
        } else {
            const int64_t left = std::max<int64_t>(
                0, static_cast<int64_t>(player.auto_box_time) + kFillPeriod - CommonUtil::GetCurrentTime());
            t->setText(CommonUtil::FormatTime(static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()))));
        }
    }
    if (engine::Text* t = RewardCoin.get()) t->setText(CommonUtil::FormatNumber(player.auto_box_coin));
}

void UIMapRewardView::onGetRewardBtnClick() {
    if (boxIsEmpty()) {
        PlayerNotice::tips("暂无金币可领取");
        return;
    }
    getAutoBoxReward(DataManager::Instance().player, 1);
    onRefresh();
}

void UIMapRewardView::onWatchAdvertiseBtnClick() {
    if (boxIsEmpty()) {
        PlayerNotice::tips("暂无金币可领取");
        return;
    }
    PlayAd(PlayerModule::Instance(), kAutoBoxAdvert, false);
}

void UIMapRewardView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIMapReward"); }
