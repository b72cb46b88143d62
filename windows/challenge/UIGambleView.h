#pragma once
// The halo gamble window "UIGamble": the stored charges and their countdown, the refresh level with its
// time saving and upgrade cost, the three drawn halos after a refresh, and the seven halos' levels.

#include <array>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "platform/widgets/Text.h"

class UIGambleView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> HaloRefreshCount;
    engine::Handle<engine::Text> HaloRefreshTime;
    engine::Handle<engine::Text> HaloLevel;
    engine::Handle<engine::Text> HaloReduceTime;
    engine::Handle<engine::Text> HaloUpgradeCostCoin;
    engine::Handle<engine::Text> HaloUpgradeCostItem;
    engine::Handle<UIScaleButton> HaloRefreshBtn;
    engine::Handle<UIScaleButton> HaloUpgradeBtn;
    // Options 1..3 at index 0..2.
    std::array<engine::Handle<engine::Text>, 3> RewardName;
    std::array<engine::Handle<engine::Text>, 3> RewardProperty;
    std::array<engine::Handle<UIScaleButton>, 3> GetPropertyBtn;
    // Halos 1..7 at index 0..6.
    std::array<engine::Handle<engine::Text>, 7> HaloPropertyName;
    std::array<engine::Handle<engine::Text>, 7> HaloPropertyValue;

    void onRefresh();
    void onHaloRefreshBtnClick();
    void onHaloUpgradeBtnClick();
    void onGetPropertyBtnClick(int32_t index);
    void onMaskBtnClick();

    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
