/*
 * Declares views that own their cells and cells that find their data by id. Each view and cell
 * type has a static widget table that names its layout and links widget paths to the handles and
 * press handlers declared here. The handles stay empty until that table is bound, in Awake for a
 * view and in OnCreateComplete for a cell. SuperEquipCell sends its presses to its view, which
 * calls the rules and redraws.
 */
#pragma once
// The equipment screens: the plain equipment window, the equipment tier window with its challenge,
// the super equipment list with its beat, wash and advance presses, and the random equipment cell.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

// A forward declaration is enough, since EquipCell stores a pointer to this view and does not call
// into it.
class UILobbyView;

// Has no content of its own beyond a mask button that closes the window.
class UIEquipView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;

    static const UIWidgetTable<UIEquipView> widgets;

    void onMaskBtnClick();
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

// Shows the current drop tier and the next requirement, and starts the challenge for the next
// tier.
class UIEquipLevelView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> UpgradeBtn;
    engine::Handle<engine::Text> NowLevel;
    engine::Handle<engine::Text> NextLevel;

    static const UIWidgetTable<UIEquipLevelView> widgets;

    void onRefresh();
    void onUpgradeBtnClick();
    void onMaskBtnClick();
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class UISuperEquipView;

// One owned super equipment piece in the list. It holds no piece data, just the id used to look up
// both the master row and the player's piece.
class SuperEquipCell : public WrapGroupCell {
public:
    int32_t id = 0;
    // Not owned. It points at the view whose SuperEquipList owns this cell, and the press handlers
    // skip a null pointer.
    UISuperEquipView* mainView = nullptr;
    engine::Handle<engine::Text> Name;
    engine::Handle<UIScaleButton> BeatBtn;
    engine::Handle<UIScaleButton> WashBtn;
    engine::Handle<UIScaleButton> AdvanceBtn;
    engine::Handle<engine::Text> BeatCost;
    engine::Handle<engine::Text> WashCost;
    engine::Handle<engine::Text> AdvanceCost;
    engine::Handle<engine::Text> BasePropertyValue;
    engine::Handle<engine::Text> BasePropertyRange;
    engine::Handle<engine::Text> WashProperty1;
    engine::Handle<engine::Text> WashProperty2;
    engine::Handle<engine::Text> WashProperty3;
    engine::Handle<engine::Text> WashProperty4;
    engine::Handle<engine::Text> Quality;
    engine::Handle<engine::Text> QualityValue;

    SuperEquipCell(int32_t id, UISuperEquipView* mainView);

    static const UIWidgetTable<SuperEquipCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onBeatBtnClick();
    void onWashBtnClick();
    void onAdvanceBtnClick();

    // The base value as shown: the stored value raised by a fifth per quality step, in float, truncated.
    static int32_t shownBaseValue(int32_t quality, int32_t baseValue);
};

class UISuperEquipView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> SuperEquipGroup;
    // Owns the cells; the group is handed this list after each rebuild, so the two change together
    // in initSuperEquipList.
    std::vector<std::unique_ptr<SuperEquipCell>> SuperEquipList;

    static const UIWidgetTable<UISuperEquipView> widgets;

    void initSuperEquipList();
    void clearSuperEquipList();
    // The three press handlers take the piece id from the cell and redraw the list if their rule
    // returns true.
    void onBeatBtnClick(int32_t id);
    void onWashBtnClick(int32_t id);
    void onAdvanceBtnClick(int32_t id);
    void onMaskBtnClick();
    void onRefresh() {}
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Updates texts without replacing cells, which lets it run from inside a cell's press.
    void refreshCells();
};

// Draws one piece of random equipment: quality background, model picture, level, lock mark and
// upgrade level.
class EquipCell : public WrapGroupCell {
public:
    // 64 bits wide, unlike the 32-bit ids of the bag and super equipment cells; narrowing it could
    // make two pieces look alike.
    int64_t equipId = 0;
    UILobbyView* mainView = nullptr;
    engine::Handle<UIScaleButton> ClickBtn;
    engine::Handle<engine::Image> EquipBg;
    engine::Handle<engine::Image> EquipImg;
    engine::Handle<engine::Text> EquipLevel;
    engine::Handle<engine::Text> UpgradeLevel;
    // A text widget used as a flag: it is shown or hidden with the lock and its wording is left
    // alone.
    engine::Handle<engine::Text> LockState;

    EquipCell(int64_t equipId, UILobbyView* mainView);

    static const UIWidgetTable<EquipCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onClickBtnClick() {}
};
