#include "windows/shop/UIShopView.h"

#include <functional>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/ShopRules.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/progression/AdvertRewards.h"
#include "windows/shop/ShopWidgets.h"

namespace {

const char* const kCellTemplate = "Prefabs/UI/WrapGroup/ShopItemCell";
const char* const kAdvertContent = "ContentRoot/AdvertisePanel/AdvertiseContent/";
// From this many watches today the reward is paid without an advert.
constexpr int32_t kFreeFromWatchCount = 20;
constexpr int32_t kExtraBoxWatchCount = 15;
const engine::Vec3 kPageShown{0.0f, 29.0f, 0.0f};
const engine::Vec3 kPageAside{3000.0f, 29.0f, 0.0f};

int32_t slotCounter(const PlyAdvertiseInfo& info, int32_t k) {
    switch (k) {
        case 1: return info.shop_item_1;
        case 2: return info.shop_item_2;
        case 3: return info.shop_item_3;
        case 4: return info.shop_item_4;
        case 5: return info.shop_item_5;
        case 6: return info.shop_item_6;
        default: return 0;
    }
}

// "<item name> x<amount>" in the item's quality colour (quality 1 for an unknown item).
void drawItemAmount(engine::Text* text, int32_t itemId, const BigInteger& amount) {
    if (!text) return;
    const MasterManager& mm = MasterManager::Instance();
    const MstItem* item = mm.getItem(itemId);
    text->setText(mm.getItemName(itemId) + " x" + CommonUtil::FormatNumber(amount));
    text->setColor(shopwidgets::widgetColor(CommonUtil::getColorByQuality(item ? item->quality : 1)));
}

void drawItemIcons(engine::Image* quality, engine::Image* img, int32_t itemId) {
    const MstItem* item = MasterManager::Instance().getItem(itemId);
    if (!item) return;
    if (quality) quality->setSprite(UIUtil::LoadSprite(MasterManager::getItemQualityPath(item->quality)));
    if (img) img->setSprite(UIUtil::LoadSprite(item->path));
}

std::string fill2(std::string pattern, const std::string& a, const std::string& b) {
    pattern.replace(pattern.find("{0}"), 3, a);
    pattern.replace(pattern.find("{1}"), 3, b);
    return pattern;
}

}  // namespace

const std::array<AdvertiseShopSlot, 6> UIShopView::kAdvertiseSlots = {{
    {6000, 200, 10, 5},
    {1004, 10, 20, 6},
    {1001, 200, 5, 7},
    {1513, 20, 5, 8},
    {1514, 20, 5, 9},
    {1515, 10, 5, 10},
}};

// ---- ShopItemCell ----

ShopItemCell::ShopItemCell(int32_t rowId, UIShopView* view) : id(rowId), mainView(view) { path = kCellTemplate; }

void ShopItemCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    const char* owner = "ShopItemCell";
    BuyBtn = shopwidgets::find<UIScaleButton>(transform, owner, "BuyBtn");
    Quality = shopwidgets::find<engine::Image>(transform, owner, "Quality");
    Img = shopwidgets::find<engine::Image>(transform, owner, "Img");
    Reward = shopwidgets::find<engine::Text>(transform, owner, "Reward");
    Cost = shopwidgets::find<engine::Text>(transform, owner, "Cost");
    Limit = shopwidgets::find<engine::Text>(transform, owner, "Limit");
    // The row lives as long as its button: the view drops both together.
    if (UIScaleButton* b = BuyBtn.get())
        b->onClick.addListener([this] {
            if (mainView) mainView->onShopItemBtnClick(id);
        });
    onRefresh();
}

void ShopItemCell::onRefresh() {
    const MstShop* row = MasterManager::Instance().getShop(id);
    if (!row) return;
    const auto& bought = DataManager::Instance().player.shop_item_array;
    const PlyShopItem* entry = bought.find(id);
    const int32_t b = entry ? entry->count : 0;
    const bool limited = row->buy_limit > 0;
    if (UIScaleButton* btn = BuyBtn.get()) btn->setInteractable(!(limited && b >= row->buy_limit));
    if (engine::Text* t = Limit.get()) {
        t->gameObject().setActive(limited);
        if (limited) t->setText(std::to_string(b) + "/" + std::to_string(row->buy_limit));
    }
    drawItemIcons(Quality.get(), Img.get(), row->reward_id);
    drawItemAmount(Reward.get(), row->reward_id, BigInteger(row->reward_count));
    drawItemAmount(Cost.get(), row->cost_id, BigInteger(row->cost_count));
}

int ShopItemCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const ShopItemCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

// ---- UIShopView ----

void UIShopView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string owner = "UIShop";
    const std::string content = kAdvertContent;
    MaskBtn = shopwidgets::find<UIScaleButton>(root, owner, "ContentRoot/MaskBtn");
    shopwidgets::bindViewPress(MaskBtn.get(), *this, &UIShopView::onMaskBtnClick);
    OpenCoinBtn = shopwidgets::find<UIScaleButton>(root, owner, "ContentRoot/OpenCoinBtn");
    shopwidgets::bindViewPress(OpenCoinBtn.get(), *this, [](UIShopView& v) { v.onChooseShopType(1); });
    OpenDiamondBtn = shopwidgets::find<UIScaleButton>(root, owner, "ContentRoot/OpenDiamondBtn");
    shopwidgets::bindViewPress(OpenDiamondBtn.get(), *this, [](UIShopView& v) { v.onChooseShopType(2); });
    OpenAdvertiseBtn = shopwidgets::find<UIScaleButton>(root, owner, "ContentRoot/OpenAdvertiseBtn");
    shopwidgets::bindViewPress(OpenAdvertiseBtn.get(), *this, [](UIShopView& v) { v.onChooseShopType(3); });
    OpenActiveCodeBtn = shopwidgets::find<UIScaleButton>(root, owner, content + "OpenActiveCodeBtn");
    shopwidgets::bindViewPress(OpenActiveCodeBtn.get(), *this, &UIShopView::onOpenActiveCodeBtnClick);
    ShopItemGroup = std::make_unique<UIWrapGroup>(
        root, "ContentRoot/ShopPanel/ShopItemList/ShopItemListView/ShopItemListContent", kCellTemplate);
    ShopPanel = shopwidgets::findObj(root, owner, "ContentRoot/ShopPanel");
    AdvertisePanel = shopwidgets::findObj(root, owner, "ContentRoot/AdvertisePanel");
    for (size_t i = 0; i < AdvertiseExtraTips.size(); ++i)
        AdvertiseExtraTips[i] =
            shopwidgets::find<engine::Text>(root, owner, content + "AdvertiseExtraTips" + std::to_string(i + 1));
    GetAdvertiseExtraBoxRewardBtn =
        shopwidgets::find<UIScaleButton>(root, owner, content + "GetAdvertiseExtraBoxRewardBtn");
    shopwidgets::bindViewPress(GetAdvertiseExtraBoxRewardBtn.get(), *this,
                               &UIShopView::onGetAdvertiseExtraBoxRewardBtn);
    for (int32_t k = 1; k <= 6; ++k) {
        const std::string slot = content + "AdvertiseItem" + std::to_string(k) + "/";
        const size_t i = static_cast<size_t>(k - 1);
        Quality[i] = shopwidgets::find<engine::Image>(root, owner, slot + "Quality");
        Img[i] = shopwidgets::find<engine::Image>(root, owner, slot + "Img");
        Reward[i] = shopwidgets::find<engine::Text>(root, owner, slot + "Reward");
        Limit[i] = shopwidgets::find<engine::Text>(root, owner, slot + "Limit");
        WatchAdvertiseBtn[i] = shopwidgets::find<UIScaleButton>(root, owner, slot + "WatchAdvertiseBtn");
        shopwidgets::bindViewPress(WatchAdvertiseBtn[i].get(), *this,
                                   [k](UIShopView& v) { v.onWatchAdvertiseBtnClick(k); });
    }
}

void UIShopView::Start() {
    UIBaseView::Start();
    engine::Handle<UIShopView> self(this);
    refreshListener_ = engine().events().addListener(GameEvent::OnUIShopRefresh, std::function<void()>([self] {
                                                         if (UIShopView* v = self.get()) v->onRefresh();
                                                     }));
    onChooseShopType(1);
    onRefresh();
}

void UIShopView::Update() { UIBaseView::Update(); }

void UIShopView::onInit(const std::string& v) { viewName = v; }

void UIShopView::onDestroy() {
    UIBaseView::onDestroy();
    if (refreshListener_ != 0) engine().events().removeListener(refreshListener_);
    refreshListener_ = 0;
}

void UIShopView::onChooseShopType(int32_t type) {
    choose_shop_type = type;
    const char* const on = "#D4FF00";
    const char* const off = "#FFFFFF";
    if (type >= 1 && type <= 3) {
        const std::array<UIScaleButton*, 3> tabs = {OpenCoinBtn.get(), OpenDiamondBtn.get(), OpenAdvertiseBtn.get()};
        for (int32_t i = 0; i < 3; ++i)
            if (tabs[static_cast<size_t>(i)])
                tabs[static_cast<size_t>(i)]->setStringColor(CommonUtil::GetColor(i + 1 == type ? on : off));
    }
    if (type == 3) {
        shopwidgets::placeNode(ShopPanel, kPageAside);
        shopwidgets::placeNode(AdvertisePanel, kPageShown);
        return;
    }
    initShopItemList();
    shopwidgets::placeNode(ShopPanel, kPageShown);
    shopwidgets::placeNode(AdvertisePanel, kPageAside);
}

void UIShopView::clearShopItemList() {
    for (auto& cell : ShopItemList) cell->Clear();
    ShopItemList.clear();
}

void UIShopView::initShopItemList() {
    clearShopItemList();
    for (const MstShop* row : MasterManager::Instance().getShopArrayByType(choose_shop_type))
        if (row) ShopItemList.push_back(std::make_unique<ShopItemCell>(row->id, this));
    UIWrapGroup::sortCells(ShopItemList);
    if (ShopItemGroup) ShopItemGroup->reset(ShopItemList);
}

void UIShopView::onShopItemBtnClick(int32_t id) {
    if (!buyShopItem(DataManager::Instance().player, id, 1)) return;
    onRefresh();
    for (auto& cell : ShopItemList) cell->onRefresh();
}

void UIShopView::onWatchAdvertiseBtnClick(int32_t k) {
    if (k < 1 || k > 6) {
        PlayerNotice::tips("次数不足");
        return;
    }
    DataManager& data = DataManager::Instance();
    const PlyAdvertiseInfo& info = data.player.advertise_info;
    const AdvertiseShopSlot& slot = kAdvertiseSlots[static_cast<size_t>(k - 1)];
    if (slotCounter(info, k) >= slot.dailyLimit) {
        PlayerNotice::tips("次数不足");
        return;
    }
    if (!data.isOpenAd()) {
        PlayerNotice::tips("广告暂未开放");
        return;
    }
    PlayAd(PlayerModule::Instance(), slot.adType, info.watch_count >= kFreeFromWatchCount);
}

void UIShopView::onGetAdvertiseExtraBoxRewardBtn() {
    if (getAdvertiseExtraBoxReward(DataManager::Instance().player)) onRefresh();
}

void UIShopView::onOpenActiveCodeBtnClick() { UIManager::Instance().OpenUI("UIActiveCode"); }

void UIShopView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIShop"); }

void UIShopView::onRefresh() {
    const PlyAdvertiseInfo& info = DataManager::Instance().player.advertise_info;
    const int32_t w = info.watch_count;
    for (size_t i = 0; i < AdvertiseExtraTips.size(); ++i)
        if (engine::Text* t = AdvertiseExtraTips[i].get())
            t->setText(fill2("当日观看次数：{0}/{1}", std::to_string(w), std::to_string((i + 1) * 5)));
    if (UIScaleButton* b = GetAdvertiseExtraBoxRewardBtn.get()) {
        if (w < kExtraBoxWatchCount) {
            b->setString("未完成");
            b->setStringColor(CommonUtil::GetColor("#F82312"));
            b->setInteractable(false);
        } else if (info.extra_box_reward == 0) {
            b->setString("可领取");
            b->setStringColor(CommonUtil::GetColor("#3C6500"));
            b->setInteractable(true);
        } else {
            b->setString("已领取");
            b->setStringColor(CommonUtil::GetColor("#2E2E2E"));
            b->setInteractable(false);
        }
    }
    for (int32_t k = 1; k <= 6; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        const AdvertiseShopSlot& slot = kAdvertiseSlots[i];
        drawItemIcons(Quality[i].get(), Img[i].get(), slot.itemId);
        drawItemAmount(Reward[i].get(), slot.itemId, BigInteger(slot.amount));
        if (engine::Text* t = Limit[i].get())
            t->setText(fill2("次数：{0}/{1}", std::to_string(slotCounter(info, k)), std::to_string(slot.dailyLimit)));
    }
}
