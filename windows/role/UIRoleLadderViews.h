/*
 * Declares three list windows and the cells that fill them. Each view owns its cells through
 * unique pointers, and each cell keeps an unowned pointer back to its view. The form cell uses
 * that pointer to have the whole list redrawn, because a change of selection affects more than one
 * row. The two ladder cells share a base with their widgets and the drawing of the reached state,
 * and add only their texts, table and operation.
 */
#pragma once
// The hero's ladder lists: the role form window "UIRoleForm" (unlock, select, deselect), the role star
// window "UIRoleStar" and the sword advancement window "UISwordAdvance" (raised one level after the other).

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

// The cells point to their views, which are defined further down because they in turn hold lists
// of cells.
class UIRoleFormView;
class UIRoleStarView;
class UISwordAdvanceView;

// Stands apart from the ladder cells because it shows three properties and a selection mark, and
// its single button changes between unlock, select and deselect.
class RoleFormCell : public WrapGroupCell {
public:
    int32_t id = 0;
    // Not owned and may be null; the press handler checks it before asking for a full redraw.
    UIRoleFormView* mainView = nullptr;
    engine::Handle<UIScaleButton> UnlockBtn;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> Property1;
    engine::Handle<engine::Text> Property2;
    engine::Handle<engine::Text> Property3;
    engine::Handle<engine::Text> NeedLevel;
    engine::Handle<engine::Text> ItemCount;
    engine::Handle<engine::Text> CoinCount;
    // Visible only on the form that is both owned and currently selected.
    engine::Handle<engine::Image> ChooseState;

    static const UIWidgetTable<RoleFormCell> widgets;

    RoleFormCell(int32_t id, UIRoleFormView* mainView);

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUnlockBtnClick();
};

// The widgets both ladder cells draw; the twins differ only in their texts and operation.
class LadderCellWidgets : public WrapGroupCell {
public:
    // Row key in the master table and also the ladder level this row stands for, which is why it
    // is compared directly with the player's level.
    int32_t id = 0;
    engine::Handle<UIScaleButton> UpgradeBtn;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> Property;
    // Holds the level requirement: the role's level in a star row, the sword's in an advancement
    // row.
    engine::Handle<engine::Text> SwordLevel;
    engine::Handle<engine::Text> ItemCount;
    engine::Handle<engine::Text> CoinCount;
    // Shown exactly when the upgrade button is hidden.
    engine::Handle<engine::Text> FinishState;
    engine::Handle<engine::Image> Bg;

protected:
    // Shows the press or the reached mark, and tints the row.
    void drawReached(bool reached);
};

class RoleStarCell : public LadderCellWidgets {
public:
    UIRoleStarView* mainView = nullptr;

    RoleStarCell(int32_t id, UIRoleStarView* mainView);

    static const UIWidgetTable<RoleStarCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUpgradeBtnClick();
};

class SwordAdvanceCell : public LadderCellWidgets {
public:
    UISwordAdvanceView* mainView = nullptr;

    SwordAdvanceCell(int32_t id, UISwordAdvanceView* mainView);

    static const UIWidgetTable<SwordAdvanceCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onUpgradeBtnClick();
};

class UIRoleFormView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    // Stays null until Awake binds it, and filling the list tolerates that.
    std::unique_ptr<UIWrapGroup> RoleFormGroup;
    std::vector<std::unique_ptr<RoleFormCell>> RoleFormList;

    static const UIWidgetTable<UIRoleFormView> widgets;

    void onMaskBtnClick();
    void initRoleFormList();
    void clearRoleFormList();
    // Called by a cell after a selection change, so that the previously selected row loses its
    // mark.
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
    // Sole owner of the rows; clearing it destroys them, so no cell pointer may be kept across a
    // rebuild.
    std::vector<std::unique_ptr<RoleStarCell>> RoleStarList;

    static const UIWidgetTable<UIRoleStarView> widgets;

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
    // Filled in Start and emptied before each refill, so it holds one cell per master row.
    std::vector<std::unique_ptr<SwordAdvanceCell>> SwordAdvanceList;

    static const UIWidgetTable<UISwordAdvanceView> widgets;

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
