#pragma once
// The role window "UIPlayer": one row per basic property (attack, health, armour) bought with coins, one
// level or ten at a time.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Text.h"

class UIPlayerView;

class RolePropertyCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UIPlayerView* mainView = nullptr;
    engine::Text* PropertyLevel = nullptr;
    engine::Text* PropertyName = nullptr;
    engine::Text* PropertyValue = nullptr;
    engine::Text* LevelName = nullptr;
    engine::Text* PropertyName2 = nullptr;
    engine::Text* UpgradeCost1 = nullptr;
    engine::Text* UpgradeCost2 = nullptr;
    UIScaleButton* UpgradeBtn1 = nullptr;
    UIScaleButton* UpgradeBtn2 = nullptr;

    RolePropertyCell(int32_t id, UIPlayerView* mainView);

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUpgradeBtnClick(int32_t count);
};

class UIPlayerView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> RolePropertyGroup;
    std::vector<std::unique_ptr<RolePropertyCell>> RolePropertyList;

    void onMaskBtnClick();
    void initRolePropertyList();
    void clearRolePropertyList();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
