/*
 * Declares four parallel sets of offer widgets, the table that binds them and one buy handler
 * shared by their buttons. The handles are bound in Awake before Start draws the offers.
 */
#pragma once
// The gold finger window "UIGoldFinger": four fixed exchange offers, each bought with an item amount
// and coins.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UIGoldFingerView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> BuyBtn1;
    engine::Handle<engine::Text> Desc1, RewardDesc1, NeedChip1, NeedCoin1;
    engine::Handle<UIScaleButton> BuyBtn2;
    engine::Handle<engine::Text> Desc2, RewardDesc2, NeedChip2, NeedCoin2;
    engine::Handle<UIScaleButton> BuyBtn3;
    engine::Handle<engine::Text> Desc3, RewardDesc3, NeedChip3, NeedCoin3;
    engine::Handle<UIScaleButton> BuyBtn4;
    engine::Handle<engine::Text> Desc4, RewardDesc4, NeedChip4, NeedCoin4;

    static const UIWidgetTable<UIGoldFingerView> widgets;

    void onRefresh();
    // The id runs from 1 to 4 and comes from the button's row in the table.
    void onBuyBtnClick(int32_t id);
    void onMaskBtnClick();

    // Nothing here counts down, so held amounts are not redrawn as time passes.
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
