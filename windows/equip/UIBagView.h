/*
 * Ties a view that owns its cells to cells that point back at it. The view holds the cells in
 * BagList and hands them to BagGroup for display, and a cell reports its press through mainView.
 * The detail panel has no item of its own: it draws whatever choose_item_id names at that moment.
 */
#pragma once
// The bag window "UIBag": one cell per held item, a detail panel for the tapped item, and the
// buttons that open packs one at a time or all at once.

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

// Declared ahead because the cell stores a pointer to the view that is defined after it.
class UIBagView;

class BagItemCell : public WrapGroupCell {
public:
    int32_t itemId = 0;
    // Not owned. The view owns the cell through BagList, so the pointer holds as long as the cell
    // stays in that list.
    UIBagView* mainView = nullptr;
    engine::Handle<UIScaleButton> ClickBtn;
    engine::Handle<engine::Image> ItemBg;
    engine::Handle<engine::Image> ItemImg;
    engine::Handle<engine::Text> ItemCount;
    engine::Handle<engine::Text> ItemName;

    BagItemCell(int32_t itemId, UIBagView* mainView);

    static const UIWidgetTable<BagItemCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onClickBtnClick();
};

class UIBagView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> BagGroup;
    // Owns the cells. Clearing it destroys them, so clearBagList calls Clear on each one first.
    std::vector<std::unique_ptr<BagItemCell>> BagList;
    engine::Handle<engine::GameObject> ItemDetialPanel;
    engine::Handle<UIScaleButton> ItemDetialPanelMaskBtn;
    engine::Handle<UIScaleButton> ItemDetialUseItemBtn1;
    engine::Handle<UIScaleButton> ItemDetialUseItemBtn2;
    engine::Handle<engine::Text> ItemDetialItemName;
    engine::Handle<engine::Text> ItemDetialItemDesc;
    engine::Handle<engine::Text> ItemDetialItemCount;
    engine::Handle<engine::Image> ItemQuality;
    engine::Handle<engine::Image> ItemImg;
    // The item the detail panel shows and the use buttons spend; a cell press sets it, and hiding
    // the panel does not reset it.
    int32_t choose_item_id = 0;

    static const UIWidgetTable<UIBagView> widgets;

    void initBagList();
    void clearBagList();
    void onClickItemBtn(int32_t itemId);
    void showItemDetialPanel();
    void hideItemDetialPanel();
    void onItemDetialPanelRefresh();
    void onItemDetialUseItemBtnClick(int useType);
    void onMaskBtnClick();
    void onRefresh() {}
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
