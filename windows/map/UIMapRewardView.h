#pragma once
// The auto box window "UIMapReward": the coins gathered in the auto box and the countdown to its next
// filling, collected once, or three times over after a rewarded advert. Redraws every second.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UIMapRewardView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> GetRewardBtn;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn;
    engine::Handle<engine::Text> RewardCoin;
    engine::Handle<engine::Text> RewardTime;

    static const UIWidgetTable<UIMapRewardView> widgets;

    void onRefresh();
    void onGetRewardBtnClick();
    void onWatchAdvertiseBtnClick();
    void onMaskBtnClick();

    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
