#pragma once
// The energy buff window "UIEnergy": the buff's remaining time and rates, the daily advert that grants
// it and the diamond upgrade of its level.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UIEnergyView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> GetRewardBtn;
    engine::Handle<engine::Text> EndTime;
    engine::Handle<engine::Text> PropertyName1;
    engine::Handle<engine::Text> PropertyName2;
    engine::Handle<engine::Text> AttackPoint;
    engine::Handle<engine::Text> HealthPoint;
    engine::Handle<UIScaleButton> UpgradeBtn;
    engine::Handle<engine::Text> EnergyBuffLevel;
    engine::Handle<engine::Text> UpgradeCost;

    static const UIWidgetTable<UIEnergyView> widgets;

    void onRefresh();
    void onGetRewardBtnClick();
    void onUpgradeBtnClick();
    void onMaskBtnClick();

    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
