/*
 * Declares the shop window, its list cell and the record for one advert slot. The view creates and
 * owns the cells, and each cell keeps a plain pointer back to report presses. Both classes hold
 * their widgets in public handles, because the static widget tables address them through pointers
 * to members.
 */
#pragma once
// The shop window "UIShop": two offer tabs and the advert page (advert shop, daily advert count, extra box,
// gift-code entry).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

// Declared ahead because the cell points to the view and the view in turn holds cells.
class UIShopView;

// One offer in the list of tab 1 or 2. It holds only the row id and looks up price, reward and
// bought count afresh in onRefresh.
class ShopItemCell : public WrapGroupCell {
public:
    // Key of the master shop row and also of the player's purchase entry.
    int32_t id = 0;
    // Not owned: the view owns the cell through ShopItemList. May be null, in which case presses
    // do nothing.
    UIShopView* mainView = nullptr;
    engine::Handle<UIScaleButton> BuyBtn;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Reward;
    engine::Handle<engine::Text> Cost;
    engine::Handle<engine::Text> Limit;

    ShopItemCell(int32_t id, UIShopView* mainView);

    static const UIWidgetTable<ShopItemCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

// One fixed slot of the advert shop.
struct AdvertiseShopSlot {
    // Item whose icon, name and colour are drawn for the slot.
    int32_t itemId;
    int32_t amount;
    // Compared with the slot's own counter in the player's advert info; on reaching it a press
    // gives only a tip.
    int32_t dailyLimit;
    // Passed to PlayAd to say which advert is wanted; it is not the slot number, since slots 1 to
    // 6 carry 5 to 10.
    int32_t adType;
};

class UIShopView : public UIBaseView {
public:
    // Indexed by slot number less one.
    static const std::array<AdvertiseShopSlot, 6> kAdvertiseSlots;

    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> OpenCoinBtn;
    engine::Handle<UIScaleButton> OpenDiamondBtn;
    engine::Handle<UIScaleButton> OpenAdvertiseBtn;
    engine::Handle<UIScaleButton> OpenActiveCodeBtn;
    // Tested for null before use, so the list code also works when the group is not bound.
    std::unique_ptr<UIWrapGroup> ShopItemGroup;
    // Sole owner of the cells; initShopItemList empties and refills it.
    std::vector<std::unique_ptr<ShopItemCell>> ShopItemList;
    // 1 and 2 select the rows of the offer list, 3 the advert page.
    int32_t choose_shop_type = 1;
    engine::Handle<engine::GameObject> ShopPanel;
    engine::Handle<engine::GameObject> AdvertisePanel;
    engine::Handle<engine::Text> AdvertiseExtraTips1, AdvertiseExtraTips2, AdvertiseExtraTips3, AdvertiseExtraTips4;
    engine::Handle<UIScaleButton> GetAdvertiseExtraBoxRewardBtn;
    engine::Handle<engine::Image> Quality1, Img1;
    engine::Handle<engine::Text> Reward1, Limit1;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn1;
    engine::Handle<engine::Image> Quality2, Img2;
    engine::Handle<engine::Text> Reward2, Limit2;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn2;
    engine::Handle<engine::Image> Quality3, Img3;
    engine::Handle<engine::Text> Reward3, Limit3;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn3;
    engine::Handle<engine::Image> Quality4, Img4;
    engine::Handle<engine::Text> Reward4, Limit4;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn4;
    engine::Handle<engine::Image> Quality5, Img5;
    engine::Handle<engine::Text> Reward5, Limit5;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn5;
    engine::Handle<engine::Image> Quality6, Img6;
    engine::Handle<engine::Text> Reward6, Limit6;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn6;

    static const UIWidgetTable<UIShopView> widgets;

    void onChooseShopType(int32_t type);
    void initShopItemList();
    void clearShopItemList();
    void onShopItemBtnClick(int32_t id);
    void onWatchAdvertiseBtnClick(int32_t k);
    void onGetAdvertiseExtraBoxRewardBtn();
    void onOpenActiveCodeBtnClick();
    void onMaskBtnClick();
    void onRefresh();

    // Keeps the advert counts current while the window is open; the offer cells are not redrawn
    // here.
    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
