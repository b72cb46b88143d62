/*
 * Declares the view with one numbered set of handles per row. The numbered names are tied to row
 * numbers by the table in the source file, which lets two handlers serve the buttons of all seven
 * rows.
 */
#pragma once
// The bloodline window "UIBlood": seven fixed rows, each with a level and a star button, and a reset.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

// Holds no levels or stars of its own; onRefresh reads them from the player data.
class UIBloodView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> ResetBtn;
    engine::Handle<engine::Text> TotalPoint;
    engine::Handle<engine::Text> UsePoint;
    engine::Handle<engine::Text> Name1, StarLevel1, StarCostItem1;
    engine::Handle<UIScaleButton> StartBtn1, UpgradeBtn1;
    engine::Handle<engine::Text> Name2, StarLevel2, StarCostItem2;
    engine::Handle<UIScaleButton> StartBtn2, UpgradeBtn2;
    engine::Handle<engine::Text> Name3, StarLevel3, StarCostItem3;
    engine::Handle<UIScaleButton> StartBtn3, UpgradeBtn3;
    engine::Handle<engine::Text> Name4, StarLevel4, StarCostItem4;
    engine::Handle<UIScaleButton> StartBtn4, UpgradeBtn4;
    engine::Handle<engine::Text> Name5, StarLevel5, StarCostItem5;
    engine::Handle<UIScaleButton> StartBtn5, UpgradeBtn5;
    engine::Handle<engine::Text> Name6, StarLevel6, StarCostItem6;
    engine::Handle<UIScaleButton> StartBtn6, UpgradeBtn6;
    // Tips7 has no counterpart in the other rows: it shows the repeat chance that row 7's level
    // gives.
    engine::Handle<engine::Text> Name7, StarLevel7, StarCostItem7, Tips7;
    engine::Handle<UIScaleButton> StartBtn7, UpgradeBtn7;

    static const UIWidgetTable<UIBloodView> widgets;

    void onMaskBtnClick();
    void onResetBtnClick();
    // Takes the bloodline id, 1 to 7, and raises its star; onUpgradeBtnClick takes the same id for
    // the level.
    void onStartBtnClick(int32_t id);
    void onUpgradeBtnClick(int32_t id);
    void onRefresh();

    // Nothing is redrawn by time; the texts change in Start and after a successful press.
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
