#pragma once
// The god power window "UIGodLevel": three item ladders (health, attack, armour) with their current bonus
// and the price of the next level; redrawn every second so items gained elsewhere show.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UIGodLevelView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> Name1;
    engine::Handle<engine::Text> Property1;
    engine::Handle<engine::Text> UpgradeCost1;
    engine::Handle<UIScaleButton> UpgradeBtn1;
    engine::Handle<engine::Text> Name2;
    engine::Handle<engine::Text> Property2;
    engine::Handle<engine::Text> UpgradeCost2;
    engine::Handle<UIScaleButton> UpgradeBtn2;
    engine::Handle<engine::Text> Name3;
    engine::Handle<engine::Text> Property3;
    engine::Handle<engine::Text> UpgradeCost3;
    engine::Handle<UIScaleButton> UpgradeBtn3;

    static const UIWidgetTable<UIGodLevelView> widgets;

    void onMaskBtnClick();
    void onRefresh();
    void onUpgradeBtnClick(int32_t godType);

    void onUpdateSecond() override;
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
