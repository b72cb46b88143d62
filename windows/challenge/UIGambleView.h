/*
 * Declares the window's widget handles, its shared binding table and its handlers. The handles are
 * filled when Awake binds the table and are written by onRefresh, which also runs on every
 * onUpdateSecond to move the countdown. The numbered members are public because tables outside the
 * class take their addresses.
 */
#pragma once
// The halo gamble window "UIGamble": the stored charges and their countdown, the refresh level with its
// time saving and upgrade cost, the three drawn halos after a refresh, and the seven halos' levels.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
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
    engine::Handle<engine::Text> RewardName1, RewardProperty1;
    engine::Handle<UIScaleButton> GetPropertyBtn1;
    engine::Handle<engine::Text> RewardName2, RewardProperty2;
    engine::Handle<UIScaleButton> GetPropertyBtn2;
    engine::Handle<engine::Text> RewardName3, RewardProperty3;
    engine::Handle<UIScaleButton> GetPropertyBtn3;
    // Name and value k belong to halo k; the source file lists these members by hand, so an added
    // halo needs entries there too.
    engine::Handle<engine::Text> HaloPropertyName1, HaloPropertyValue1, HaloPropertyName2, HaloPropertyValue2,
        HaloPropertyName3, HaloPropertyValue3, HaloPropertyName4, HaloPropertyValue4, HaloPropertyName5,
        HaloPropertyValue5, HaloPropertyName6, HaloPropertyValue6, HaloPropertyName7, HaloPropertyValue7;

    // One table for all instances; it holds member pointers, not widgets.
    static const UIWidgetTable<UIGambleView> widgets;

    void onRefresh();
    void onHaloRefreshBtnClick();
    void onHaloUpgradeBtnClick();
    // Serves all three option buttons, told apart by an index from 1 to 3.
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
