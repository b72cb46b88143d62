#pragma once
// The gold finger window "UIGoldFinger": four fixed exchange offers, each bought with an item amount
// and coins.

#include <array>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "platform/widgets/Text.h"

class UIGoldFingerView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    // Offers 1..4 at index 0..3.
    std::array<engine::Handle<UIScaleButton>, 4> BuyBtn;
    std::array<engine::Handle<engine::Text>, 4> Desc;
    std::array<engine::Handle<engine::Text>, 4> RewardDesc;
    std::array<engine::Handle<engine::Text>, 4> NeedChip;
    std::array<engine::Handle<engine::Text>, 4> NeedCoin;

    void onRefresh();
    void onBuyBtnClick(int32_t id);
    void onMaskBtnClick();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
