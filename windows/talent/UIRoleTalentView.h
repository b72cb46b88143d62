/*
 * Declares three window classes and the row class that one of them owns. Each class has public
 * widget handles and one static widget table shared by all its instances, so per-window state
 * lives in the handles and plain fields. Clicks arrive through the on...Click methods, while the
 * protected Awake, Start and Update belong to the base class's life cycle. The list window holds
 * its rows by unique_ptr, and each row has a plain pointer for the way back.
 */
#pragma once
// The role talent windows: "UIRoleTalent" (six rolled slots, reroll with luck stones, accept or discard
// the candidate), "UIRoleTalentList" (every role talent) and "UIRoleTalentDetial" (one of them).

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UIRoleTalentListView;

class UIRoleTalentView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> FirstTips;
    engine::Handle<UIScaleButton> RefreshBtn;
    engine::Handle<engine::Text> SecondTips;
    engine::Handle<UIScaleButton> OpenAllBtn;
    engine::Handle<UIScaleButton> RoleTalent1, RoleTalent2, RoleTalent3, RoleTalent4, RoleTalent5, RoleTalent6;
    engine::Handle<engine::GameObject> RoleTalentDetialPanel;
    engine::Handle<UIScaleButton> RoleTalentDetialPanelMaskBtn;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Text> Name, Desc;
    engine::Handle<UIScaleButton> RoleTalentDetialRefreshBtn1, RoleTalentDetialRefreshBtn2, RoleTalentDetialRefreshBtn3;
    engine::Handle<engine::Text> RefreshCostItem1, RefreshCostItem2, RefreshCostItem3;
    engine::Handle<engine::Image> NewQuality;
    engine::Handle<engine::Text> NewName, NewDesc;
    engine::Handle<UIScaleButton> RoleTalentDetialReplaceBtn, RoleTalentDetialRemoveBtn;
    // Starts at 0, which is outside 1 to 6, the numbers carried by the slot button names.
    int choose_pos = 0;

    static const UIWidgetTable<UIRoleTalentView> widgets;

    void onMaskBtnClick();
    void onRefreshBtnClick();
    void onOpenAllBtnClick();
    // One handler can serve RoleTalent1 to RoleTalent6 only if the caller passes the slot in pos,
    // since nothing else in the call tells which button was pressed.
    void onRoleTalentClick(int pos);
    void onRoleTalentDetialPanelMaskBtnClick();
    // Shared in the same way by the three refresh buttons, with type telling them apart.
    void onRoleTalentDetialRefreshBtnClick(int type);
    void onRoleTalentDetialReplaceBtnClick();
    void onRoleTalentDetialRemoveBtnClick();
    void onRefresh();
    void onDetialPanelRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class RoleTalentCell : public WrapGroupCell {
public:
    int32_t id = 0;
    // Not owned. The view owns the cell, so this pointer must not be used once the view is gone.
    UIRoleTalentListView* mainView = nullptr;
    engine::Handle<UIScaleButton> ClickBtn;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Text> Name;

    RoleTalentCell(int32_t id, UIRoleTalentListView* mainView);

    static const UIWidgetTable<RoleTalentCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onClickBtnClick();
};

class UIRoleTalentListView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> RoleTalentGroup;
    // Sole owner of the rows. Members are destroyed in reverse order of declaration, so the rows
    // go before RoleTalentGroup.
    std::vector<std::unique_ptr<RoleTalentCell>> RoleTalentList;

    static const UIWidgetTable<UIRoleTalentListView> widgets;

    void onMaskBtnClick();
    void initRoleTalentList();
    void clearRoleTalentList();
    // Does nothing: a call here redraws no row. Rows have their own RoleTalentCell::onRefresh.
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class UIRoleTalentDetialView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Text> Name, Desc;

    static const UIWidgetTable<UIRoleTalentDetialView> widgets;

    void onMaskBtnClick();
    void onRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
