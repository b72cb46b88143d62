/*
 * Declares three windows and the row types that two of them hold. The cloth and weapon views own
 * their cells in vectors of unique_ptr, while each cell keeps a row id and a raw pointer back to
 * its view. A UIWrapGroup sits beside each vector. The current choice is a plain integer in the
 * view, so it is state that all the rows of one window share.
 */
#pragma once
// The ancient gear hub "UIAncientEquip", the cloth window "UIAncientCloth" (cloths levelled with their
// chips) and the weapon window "UIAncientWeapon" (weapons bought once, in three tabs).

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

// Unlike the two windows below, it has no cells and no stored choice: it has one set of widgets
// for a weapon, one for a cloth, and a button to open each window.
class UIAncientEquipView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Image> WeaponImg;
    engine::Handle<engine::Text> WeaponName;
    engine::Handle<engine::Text> WeaponValue;
    engine::Handle<UIScaleButton> OpenAncientWeaponBtn;
    engine::Handle<engine::Image> ClothImg;
    engine::Handle<engine::Text> ClothName;
    engine::Handle<engine::Text> ClothValue;
    engine::Handle<UIScaleButton> OpenAncientClothBtn;

    static const UIWidgetTable<UIAncientEquipView> widgets;

    void onMaskBtnClick();
    void onOpenAncientWeaponBtnClick();
    void onOpenAncientClothBtnClick();
    void onRefresh() {}

    // Runs onRefresh on each call, so work added there repeats with the tick and must stay cheap.
    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override { viewName = v; }
    void onDestroy() override { UIBaseView::onDestroy(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { UIBaseView::Update(); }
};

// The cell points to the view and the view holds the cells, so one type has to be named first. A
// pointer needs no more than this declaration.
class UIAncientClothView;

class AncientClothCell : public WrapGroupCell {
public:
    int32_t id = 0;
    // Not owned. The view owns the cells in its list, so the pointer holds while a cell lives
    // there; a cell kept elsewhere must not outlive the view.
    UIAncientClothView* mainView = nullptr;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> Chip;
    engine::Handle<engine::Text> WearTips;
    engine::Handle<engine::Slider> Progress;
    engine::Handle<UIScaleButton> ClickBtn;
    engine::Handle<engine::Image> Bg;

    AncientClothCell(int32_t id, UIAncientClothView* mainView);

    // Shared by all cells of the type, while the handles it fills belong to each cell.
    static const UIWidgetTable<AncientClothCell> widgets;

    void onClickBtnClick();
    void OnCreateComplete() override;
    void onRefresh() override;
    // The argument has the base type, so a cast is needed before another cell's id can be read.
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class UIAncientClothView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    // Declared before the list, and members are destroyed in reverse order, so the cells go before
    // the group does.
    std::unique_ptr<UIWrapGroup> AncientClothGroup;
    // Cells live on the heap, so a pointer to one stays valid when the vector grows.
    std::vector<std::unique_ptr<AncientClothCell>> AncientClothList;
    engine::Handle<engine::Text> TotalRate;
    engine::Handle<UIScaleButton> UpgradeAllBtn;
    engine::Handle<engine::Image> QualityImg;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Quality;
    engine::Handle<engine::Text> Level;
    engine::Handle<engine::Text> ChipCount;
    engine::Handle<engine::Text> NormalRate;
    engine::Handle<engine::Text> WearRate;
    engine::Handle<engine::Slider> Progress;
    engine::Handle<UIScaleButton> WearBtn;
    engine::Handle<UIScaleButton> UpgradeBtn;
    engine::Handle<UIScaleButton> OpenLotteryBtn;
    // Starts at 0 with each new view, so a choice does not carry over from an earlier window
    // object.
    int32_t choose_id = 0;

    static const UIWidgetTable<UIAncientClothView> widgets;

    void initAncientClothList();
    void clearAncientClothList();
    void onClickItemBtn(int32_t id);
    void onRefresh();
    void onUpgradeAllBtnClick();
    void onWearBtnClick();
    void onUpgradeBtnClick();
    void onOpenLotteryBtnClick();
    void onMaskBtnClick();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override { viewName = v; }
    void onDestroy() override { UIBaseView::onDestroy(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { UIBaseView::Update(); }

private:
    void refreshCells();
};

class UIAncientWeaponView;

// Has fixed slots for two base and four advance property texts; a further line needs a new field
// as well as a table entry.
class AncientWeaponCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UIAncientWeaponView* mainView = nullptr;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> BaseProperty1;
    engine::Handle<engine::Text> BaseProperty2;
    engine::Handle<engine::Text> AdvanceProperty1;
    engine::Handle<engine::Text> AdvanceProperty2;
    engine::Handle<engine::Text> AdvanceProperty3;
    engine::Handle<engine::Text> AdvanceProperty4;
    engine::Handle<UIScaleButton> BuyBtn;
    engine::Handle<engine::Text> Tips;
    engine::Handle<engine::Text> BuyCost;

    AncientWeaponCell(int32_t id, UIAncientWeaponView* mainView);

    static const UIWidgetTable<AncientWeaponCell> widgets;

    void onBuyBtnClick();
    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class UIAncientWeaponView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> OpenCoinBtn;
    engine::Handle<UIScaleButton> OpenDiamondBtn;
    engine::Handle<UIScaleButton> OpenTowerCoinBtn;
    std::unique_ptr<UIWrapGroup> ShopItemGroup;
    std::vector<std::unique_ptr<AncientWeaponCell>> ShopItemList;
    // Starts at 1, where choose_id above starts at 0, so a tab type is already set before the
    // first call to onChooseShopType.
    int32_t choose_shop_type = 1;

    static const UIWidgetTable<UIAncientWeaponView> widgets;

    void onChooseShopType(int32_t type);
    void initShopItemList();
    void clearShopItemList();
    void onShopItemBtnClick(int32_t id);
    void onMaskBtnClick();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override { viewName = v; }
    void onDestroy() override { UIBaseView::onDestroy(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { UIBaseView::Update(); }
};
