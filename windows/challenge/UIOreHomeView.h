/*
 * Declares the handles for the charge display and three numbered offers, with one static table to
 * bind them. Awake binds, and onRefresh decides which offers are visible and fills them.
 */
#pragma once
// The ore mine window "UIOreHome": the stored charges, the time to the next one and, after a refresh,
// three diamond offers of which the player claims one.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UIOreHomeView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> OreHomeCount;
    engine::Handle<engine::Text> OreHomeRefreshTime;
    engine::Handle<UIScaleButton> RefreshOreHomeBtn;
    // Amount text of offer 1; the Gailv text beside it shows the critical chance and the Beilv
    // text the multiplier. The same four members repeat for offers 2 and 3.
    engine::Handle<engine::Text> RewardCount1;
    engine::Handle<engine::Text> RewardGailv1;
    engine::Handle<engine::Text> RewardBeilv1;
    engine::Handle<UIScaleButton> GetOreHomeRewardBtn1;
    engine::Handle<engine::Text> RewardCount2;
    engine::Handle<engine::Text> RewardGailv2;
    engine::Handle<engine::Text> RewardBeilv2;
    engine::Handle<UIScaleButton> GetOreHomeRewardBtn2;
    engine::Handle<engine::Text> RewardCount3;
    engine::Handle<engine::Text> RewardGailv3;
    engine::Handle<engine::Text> RewardBeilv3;
    engine::Handle<UIScaleButton> GetOreHomeRewardBtn3;

    static const UIWidgetTable<UIOreHomeView> widgets;

    void onRefresh();
    void onRefreshOreHomeBtnClick();
    // One handler for the three claim buttons; the index says which offer was picked.
    void onGetOreHomeRewardBtnClick(int32_t index);
    void onMaskBtnClick();

    // Keeps the countdown moving, and also picks up charges that changed without a click.
    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
