#pragma once
// The shop window "UIShop": two offer tabs and the advert page (advert shop, daily advert count, extra box,
// gift-code entry).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWrapGroup.h"
#include "platform/engine/EventBus.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UIShopView;

class ShopItemCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UIShopView* mainView = nullptr;
    engine::Handle<UIScaleButton> BuyBtn;
    engine::Handle<engine::Image> Quality;
    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Text> Reward;
    engine::Handle<engine::Text> Cost;
    engine::Handle<engine::Text> Limit;

    ShopItemCell(int32_t id, UIShopView* mainView);

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

// One fixed slot of the advert shop.
struct AdvertiseShopSlot {
    int32_t itemId;
    int32_t amount;
    int32_t dailyLimit;
    int32_t adType;
};

class UIShopView : public UIBaseView {
public:
    static const std::array<AdvertiseShopSlot, 6> kAdvertiseSlots;

    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> OpenCoinBtn;
    engine::Handle<UIScaleButton> OpenDiamondBtn;
    engine::Handle<UIScaleButton> OpenAdvertiseBtn;
    engine::Handle<UIScaleButton> OpenActiveCodeBtn;
    std::unique_ptr<UIWrapGroup> ShopItemGroup;
    std::vector<std::unique_ptr<ShopItemCell>> ShopItemList;
    int32_t choose_shop_type = 1;
    engine::GameObject* ShopPanel = nullptr;
    engine::GameObject* AdvertisePanel = nullptr;
    std::array<engine::Handle<engine::Text>, 4> AdvertiseExtraTips;
    engine::Handle<UIScaleButton> GetAdvertiseExtraBoxRewardBtn;
    // Slot k (1..6) at index k - 1.
    std::array<engine::Handle<engine::Image>, 6> Quality;
    std::array<engine::Handle<engine::Image>, 6> Img;
    std::array<engine::Handle<engine::Text>, 6> Reward;
    std::array<engine::Handle<engine::Text>, 6> Limit;
    std::array<engine::Handle<UIScaleButton>, 6> WatchAdvertiseBtn;

    void onChooseShopType(int32_t type);
    void initShopItemList();
    void clearShopItemList();
    void onShopItemBtnClick(int32_t id);
    void onWatchAdvertiseBtnClick(int32_t k);
    void onGetAdvertiseExtraBoxRewardBtn();
    void onOpenActiveCodeBtnClick();
    void onMaskBtnClick();
    void onRefresh();

    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::ListenerId refreshListener_ = 0;
};
