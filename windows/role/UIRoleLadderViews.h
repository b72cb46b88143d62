#pragma once
// The hero's ladder lists: the role form window "UIRoleForm" (unlock, select, deselect), the role star
// window "UIRoleStar" and the sword advancement window "UISwordAdvance" (raised one level after the other).

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UIRoleFormView;
class UIRoleStarView;
class UISwordAdvanceView;

class RoleFormCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UIRoleFormView* mainView = nullptr;
    UIScaleButton* UnlockBtn = nullptr;
    engine::Text* Level = nullptr;
    engine::Text* Property1 = nullptr;
    engine::Text* Property2 = nullptr;
    engine::Text* Property3 = nullptr;
    engine::Text* NeedLevel = nullptr;
    engine::Text* ItemCount = nullptr;
    engine::Text* CoinCount = nullptr;
    engine::Image* ChooseState = nullptr;

    RoleFormCell(int32_t id, UIRoleFormView* mainView);

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUnlockBtnClick();
};

// The widgets both ladder cells draw; the twins differ only in their texts and operation.
class LadderCellWidgets : public WrapGroupCell {
public:
    int32_t id = 0;
    UIScaleButton* UpgradeBtn = nullptr;
    engine::Text* Level = nullptr;
    engine::Text* Property = nullptr;
    engine::Text* SwordLevel = nullptr;
    engine::Text* ItemCount = nullptr;
    engine::Text* CoinCount = nullptr;
    engine::Text* FinishState = nullptr;
    engine::Image* Bg = nullptr;

protected:
    void findWidgets(const std::string& owner);
    // Shows the press or the reached mark, and tints the row.
    void drawReached(bool reached);
};

class RoleStarCell : public LadderCellWidgets {
public:
    UIRoleStarView* mainView = nullptr;

    RoleStarCell(int32_t id, UIRoleStarView* mainView);

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUpgradeBtnClick();
};

class SwordAdvanceCell : public LadderCellWidgets {
public:
    UISwordAdvanceView* mainView = nullptr;

    SwordAdvanceCell(int32_t id, UISwordAdvanceView* mainView);

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUpgradeBtnClick();
};

class UIRoleFormView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> RoleFormGroup;
    std::vector<std::unique_ptr<RoleFormCell>> RoleFormList;

    void onMaskBtnClick();
    void initRoleFormList();
    void clearRoleFormList();
    void refreshAll();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class UIRoleStarView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> RoleStarGroup;
    std::vector<std::unique_ptr<RoleStarCell>> RoleStarList;

    void onMaskBtnClick();
    void initRoleStarList();
    void clearRoleStarList();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class UISwordAdvanceView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> SwordAdvanceGroup;
    std::vector<std::unique_ptr<SwordAdvanceCell>> SwordAdvanceList;

    void onMaskBtnClick();
    void initSwordAdvanceList();
    void clearSwordAdvanceList();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
