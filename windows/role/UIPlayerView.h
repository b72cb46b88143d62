/*
 * Declares a list window and its row type. The view owns its rows, each row points back to the
 * view without owning it, and both describe their widgets in a static table shared by all
 * instances.
 */
#pragma once
// The role window "UIPlayer": one row per basic property (attack, health, armour) bought with coins, one
// level or ten at a time.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Text.h"

// Needed ahead of the cell, which holds a pointer to the view before the view is defined.
class UIPlayerView;

class RolePropertyCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UIPlayerView* mainView = nullptr;
    engine::Handle<engine::Text> PropertyLevel;
    engine::Handle<engine::Text> PropertyName;
    engine::Handle<engine::Text> PropertyValue;
    engine::Handle<engine::Text> LevelName;
    engine::Handle<engine::Text> PropertyName2;
    engine::Handle<engine::Text> UpgradeCost1;
    engine::Handle<engine::Text> UpgradeCost2;
    engine::Handle<UIScaleButton> UpgradeBtn1;
    engine::Handle<UIScaleButton> UpgradeBtn2;

    static const UIWidgetTable<RolePropertyCell> widgets;

    RolePropertyCell(int32_t id, UIPlayerView* mainView);

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUpgradeBtnClick(int32_t count);
};

class UIPlayerView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    // Declared before the row list, so on destruction the rows go first and the group after them.
    std::unique_ptr<UIWrapGroup> RolePropertyGroup;
    std::vector<std::unique_ptr<RolePropertyCell>> RolePropertyList;

    static const UIWidgetTable<UIPlayerView> widgets;

    void onMaskBtnClick();
    void initRolePropertyList();
    void clearRolePropertyList();
    // Not an override: calling it on this view does nothing.
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
