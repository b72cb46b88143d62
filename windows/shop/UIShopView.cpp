/*
 * Draws the shop window and turns its button presses into calls on the shop and advert rules.
 * Static tables tie node paths to member fields and handlers; Awake binds them, then Start
 * subscribes to the refresh event and opens tab 1. Tabs 1 and 2 share one list of ShopItemCell
 * objects, rebuilt at each switch, while tab 3 shows six fixed advert slots. A press in a cell
 * goes through mainView back to the view, which buys and redraws. Purchase and watch counts are
 * not kept here but read from the DataManager player at each redraw.
 */
#include "windows/shop/UIShopView.h"

#include <functional>
#include <vector>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "core/GameString.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/ShopRules.h"
#include "player/modules/PlayerModule.h"
#include "player/progression/AdvertRewards.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// Must stand above UIShopView::widgets: shopWidgets() reads this string during static
// initialisation, which runs in order of definition within one source file.
const std::string kAdvertContent = "ContentRoot/AdvertisePanel/AdvertiseContent/";
// From this many watches today the reward is paid without an advert.
constexpr int32_t kFreeFromWatchCount = 20;
// Watches needed today before the extra box can be claimed; the third of the four progress lines
// (3 * 5) shows the same target.
constexpr int32_t kExtraBoxWatchCount = 15;
// The two pages are switched by position, not by activation: the hidden one is parked 3000 units
// to the right at the same height.
const engine::Vec3 kPageShown{0.0f, 29.0f, 0.0f};
const engine::Vec3 kPageAside{3000.0f, 29.0f, 0.0f};

// Maps slot number k (1 to 6) to its own counter field of the advert info. Any other k gives 0,
// which reads as "not used yet", so callers check the range themselves.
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
void drawItemAmount(const engine::Handle<engine::Text>& text, int32_t itemId, const BigInteger& amount) {
    const MasterManager& mm = MasterManager::Instance();
    const MstItem* item = mm.getItem(itemId);
    // The name is looked up by id even when the row is missing; only the colour needs the null
    // check.
    setText(text, mm.getItemName(itemId) + " x" + CommonUtil::FormatNumber(amount),
            CommonUtil::getColorByQuality(item ? item->quality : 1));
}

void drawItemIcons(const engine::Handle<engine::Image>& quality, const engine::Handle<engine::Image>& img,
                   int32_t itemId) {
    const MstItem* item = MasterManager::Instance().getItem(itemId);
    // An unknown item leaves both images as they were instead of clearing them.
    if (!item) return;
    viewkit::setSprite(quality, MasterManager::getItemQualityPath(item->quality));
    viewkit::setSprite(img, item->path);
}

// Puts a in place of {0} and b in place of {1}. The pattern must hold both marks: find would
// otherwise return npos and replace would throw std::out_of_range.
std::string fill2(std::string pattern, const std::string& a, const std::string& b) {
    pattern.replace(pattern.find("{0}"), 3, a);
    pattern.replace(pattern.find("{1}"), 3, b);
    return pattern;
}

using V = UIShopView;

// Advert slot k (1..6): its widgets.
struct SlotWidgets {
    // Pointers to members, not handles: one constant table serves whichever view it is applied to,
    // as in this->*slot.Limit.
    engine::Handle<engine::Image> V::*Quality;
    engine::Handle<engine::Image> V::*Img;
    engine::Handle<engine::Text> V::*Reward;
    engine::Handle<engine::Text> V::*Limit;
    engine::Handle<UIScaleButton> V::*WatchAdvertiseBtn;
};
// Entry k - 1 belongs to slot k, the same indexing as kAdvertiseSlots, so the two tables must keep
// the same order.
const SlotWidgets kSlots[6] = {
    {&V::Quality1, &V::Img1, &V::Reward1, &V::Limit1, &V::WatchAdvertiseBtn1},
    {&V::Quality2, &V::Img2, &V::Reward2, &V::Limit2, &V::WatchAdvertiseBtn2},
    {&V::Quality3, &V::Img3, &V::Reward3, &V::Limit3, &V::WatchAdvertiseBtn3},
    {&V::Quality4, &V::Img4, &V::Reward4, &V::Limit4, &V::WatchAdvertiseBtn4},
    {&V::Quality5, &V::Img5, &V::Reward5, &V::Limit5, &V::WatchAdvertiseBtn5},
    {&V::Quality6, &V::Img6, &V::Reward6, &V::Limit6, &V::WatchAdvertiseBtn6},
};
engine::Handle<engine::Text> V::*const kExtraTips[4] = {&V::AdvertiseExtraTips1, &V::AdvertiseExtraTips2,
                                                         &V::AdvertiseExtraTips3, &V::AdvertiseExtraTips4};

std::vector<UIWidget<V>> shopWidgets();

}  // namespace

// The position of an entry is its slot number less one, and slotCounter picks the counter by that
// number. Moving an entry would therefore pair its reward with another slot's counter. The second
// entry, for example, is slot 2: 10 of item 1004, at most 20 times a day, advert type 6.
const std::array<AdvertiseShopSlot, 6> UIShopView::kAdvertiseSlots = {{
    {6000, 200, 10, 5},
    {1004, 10, 20, 6},
    {1001, 200, 5, 7},
    {1513, 20, 5, 8},
    {1514, 20, 5, 9},
    {1515, 10, 5, 10},
}};

// Defined before UIShopView::widgets because shopWidgets() takes this table's name for the list
// row while the statics are being initialised.
const UIWidgetTable<ShopItemCell> ShopItemCell::widgets{
    "Prefabs/UI/WrapGroup/ShopItemCell",
    {
        {"BuyBtn", &ShopItemCell::BuyBtn,
         std::function<void(ShopItemCell&)>([](ShopItemCell& c) {
             // The cell only reports its row id; buying and redrawing are left to the view. A cell
             // made without a view ignores the press.
             if (c.mainView) c.mainView->onShopItemBtnClick(c.id);
         })},
        {"Quality", &ShopItemCell::Quality},
        {"Img", &ShopItemCell::Img},
        {"Reward", &ShopItemCell::Reward},
        {"Cost", &ShopItemCell::Cost},
        {"Limit", &ShopItemCell::Limit},
    }};

namespace {

std::vector<UIWidget<V>> shopWidgets() {
    // A number at the end of a row is the argument its handler receives, so the three tab buttons
    // share onChooseShopType. withLabel() marks the four buttons that colourTabs or setButton
    // later change.
    std::vector<UIWidget<V>> rows = {
        {"ContentRoot/MaskBtn", &V::MaskBtn, &V::onMaskBtnClick},
        UIWidget<V>{"ContentRoot/OpenCoinBtn", &V::OpenCoinBtn, &V::onChooseShopType, 1}.withLabel(),
        UIWidget<V>{"ContentRoot/OpenDiamondBtn", &V::OpenDiamondBtn, &V::onChooseShopType, 2}.withLabel(),
        UIWidget<V>{"ContentRoot/OpenAdvertiseBtn", &V::OpenAdvertiseBtn, &V::onChooseShopType, 3}.withLabel(),
        {kAdvertContent + "OpenActiveCodeBtn", &V::OpenActiveCodeBtn, &V::onOpenActiveCodeBtnClick},
        {"ContentRoot/ShopPanel/ShopItemList/ShopItemListView/ShopItemListContent", &V::ShopItemGroup,
         ShopItemCell::widgets.name()},
        {"ContentRoot/ShopPanel", &V::ShopPanel},
        {"ContentRoot/AdvertisePanel", &V::AdvertisePanel},
    };
    for (int n = 1; n <= 4; ++n)
        rows.push_back({kAdvertContent + "AdvertiseExtraTips" + std::to_string(n), kExtraTips[n - 1]});
    rows.push_back(UIWidget<V>{kAdvertContent + "GetAdvertiseExtraBoxRewardBtn", &V::GetAdvertiseExtraBoxRewardBtn,
                               &V::onGetAdvertiseExtraBoxRewardBtn}
                       .withLabel());
    // Slots differ only in the number within the path, so slot 3 yields paths under
    // "AdvertiseItem3/" and its button calls onWatchAdvertiseBtnClick(3).
    for (int32_t k = 1; k <= 6; ++k) {
        const SlotWidgets& slot = kSlots[k - 1];
        const std::string at = kAdvertContent + "AdvertiseItem" + std::to_string(k) + "/";
        rows.push_back({at + "Quality", slot.Quality});
        rows.push_back({at + "Img", slot.Img});
        rows.push_back({at + "Reward", slot.Reward});
        rows.push_back({at + "Limit", slot.Limit});
        rows.push_back({at + "WatchAdvertiseBtn", slot.WatchAdvertiseBtn, &V::onWatchAdvertiseBtnClick, k});
    }
    return rows;
}

}  // namespace

const UIWidgetTable<UIShopView> UIShopView::widgets{"UIShop", shopWidgets()};

// ---- ShopItemCell ----

ShopItemCell::ShopItemCell(int32_t rowId, UIShopView* view) : id(rowId), mainView(view) { path = widgets.name(); }

// Binding has to come before onRefresh, which writes through the handles that bind fills.
void ShopItemCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void ShopItemCell::onRefresh() {
    const MstShop* row = MasterManager::Instance().getShop(id);
    // Without a master row the cell stays as it is, its button state included.
    if (!row) return;
    const auto& bought = DataManager::Instance().player.shop_item_array;
    const PlyShopItem* entry = bought.find(id);
    // No entry for this row means nothing has been bought yet.
    const int32_t b = entry ? entry->count : 0;
    // A limit of 0 or less means unlimited: the counter is hidden and the button stays enabled.
    // With a limit of 5, four purchases show "4/5" and the fifth disables the button.
    const bool limited = row->buy_limit > 0;
    if (UIScaleButton* btn = BuyBtn.get()) btn->setInteractable(!(limited && b >= row->buy_limit));
    viewkit::show(Limit, limited);
    if (limited) setText(Limit, std::to_string(b) + "/" + std::to_string(row->buy_limit));
    drawItemIcons(Quality, Img, row->reward_id);
    drawItemAmount(Reward, row->reward_id, BigInteger(row->reward_count));
    drawItemAmount(Cost, row->cost_id, BigInteger(row->cost_count));
}

// Orders cells by ascending row id; a cell of another type gives 1.
int ShopItemCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const ShopItemCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

// ---- UIShopView ----

void UIShopView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIShopView::Start() {
    UIBaseView::Start();
    // Lets code outside the window ask for a redraw by raising the event. The handler redraws the
    // advert page, not the offer cells.
    listen(GameEvent::OnUIShopRefresh, [this] { onRefresh(); });
    onChooseShopType(1);
    onRefresh();
}

void UIShopView::Update() { UIBaseView::Update(); }

void UIShopView::onInit(const std::string& v) { viewName = v; }

void UIShopView::onDestroy() { UIBaseView::onDestroy(); }

void UIShopView::onChooseShopType(int32_t type) {
    // Stored first because initShopItemList reads it to choose the rows.
    choose_shop_type = type;
    if (type >= 1 && type <= 3)
        viewkit::colourTabs({&OpenCoinBtn, &OpenDiamondBtn, &OpenAdvertiseBtn}, type, CommonUtil::GetColor("#D4FF00"),
                            CommonUtil::GetColor("#FFFFFF"));
    // The advert page has fixed widgets, so this branch returns before the list is rebuilt; the
    // cells of the previous tab stay in ShopItemList, off screen.
    if (type == 3) {
        viewkit::moveTo(ShopPanel, kPageAside);
        viewkit::moveTo(AdvertisePanel, kPageShown);
        return;
    }
    initShopItemList();
    viewkit::moveTo(ShopPanel, kPageShown);
    viewkit::moveTo(AdvertisePanel, kPageAside);
}

void UIShopView::clearShopItemList() {
    // Each cell gets Clear() while it still exists; emptying the vector then destroys it, as the
    // vector is the owner.
    for (auto& cell : ShopItemList) cell->Clear();
    ShopItemList.clear();
}

void UIShopView::initShopItemList() {
    clearShopItemList();
    for (const MstShop* row : MasterManager::Instance().getShopArrayByType(choose_shop_type))
        if (row) ShopItemList.push_back(std::make_unique<ShopItemCell>(row->id, this));
    // Sorted before reset so that the group receives the cells in id order. The group may be
    // unbound; the cells are then created but not handed over.
    UIWrapGroup::sortCells(ShopItemList);
    if (ShopItemGroup) ShopItemGroup->reset(ShopItemList);
}

void UIShopView::onShopItemBtnClick(int32_t id) {
    // Buys one unit. If the rule refuses, nothing changed and no redraw is needed.
    if (!buyShopItem(DataManager::Instance().player, id, 1)) return;
    onRefresh();
    // The view's own onRefresh does not reach the cells, and their bought counts and button states
    // have just changed.
    for (auto& cell : ShopItemList) cell->onRefresh();
}

void UIShopView::onWatchAdvertiseBtnClick(int32_t k) {
    // Guards the index k - 1 below as well as the counter lookup.
    if (k < 1 || k > 6) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10005);
        return;
    }
    DataManager& data = DataManager::Instance();
    const PlyAdvertiseInfo& info = data.player.advertise_info;
    const AdvertiseShopSlot& slot = kAdvertiseSlots[static_cast<size_t>(k - 1)];
    // Slot 2 has a limit of 20: with 19 on its counter the press goes on, with 20 it ends in the
    // tip.
    if (slotCounter(info, k) >= slot.dailyLimit) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10005);
        return;
    }
    if (!data.isOpenAd()) {
        PlayerOutlets::get().tip("广告暂未开放");
        return;
    }
    // The last argument turns true at the twentieth watch of the day. No counter is changed in
    // this method.
    PlayAd(PlayerModule::Instance(), slot.adType, info.watch_count >= kFreeFromWatchCount);
}

void UIShopView::onGetAdvertiseExtraBoxRewardBtn() {
    if (getAdvertiseExtraBoxReward(DataManager::Instance().player)) onRefresh();
}

void UIShopView::onOpenActiveCodeBtnClick() { UIManager::Instance().OpenUI("UIActiveCode"); }

void UIShopView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIShop"); }

// Redraws the four progress lines, the extra box button and the six slots from the current player
// data.
void UIShopView::onRefresh() {
    const PlyAdvertiseInfo& info = DataManager::Instance().player.advertise_info;
    const int32_t w = info.watch_count;
    // The count is not capped at the target: 12 watches show as 12/5, 12/10, 12/15 and 12/20.
    for (int n = 1; n <= 4; ++n)
        setText(this->*kExtraTips[n - 1], fill2("当日观看次数：{0}/{1}", std::to_string(w), std::to_string(n * 5)));
    // Three states of the box: 14 watches show it unfinished, 15 with extra_box_reward at 0 make
    // it claimable, and any other value of that field shows it as claimed. Only the middle state
    // enables the button.
    if (w < kExtraBoxWatchCount)
        viewkit::setButton(GetAdvertiseExtraBoxRewardBtn, false, "未完成", CommonUtil::GetColor("#F82312"));
    else if (info.extra_box_reward == 0)
        viewkit::setButton(GetAdvertiseExtraBoxRewardBtn, true, "可领取", CommonUtil::GetColor("#3C6500"));
    else
        viewkit::setButton(GetAdvertiseExtraBoxRewardBtn, false, "已领取", CommonUtil::GetColor("#2E2E2E"));
    for (int32_t k = 1; k <= 6; ++k) {
        const SlotWidgets& widgetsOf = kSlots[k - 1];
        const AdvertiseShopSlot& slot = kAdvertiseSlots[static_cast<size_t>(k - 1)];
        drawItemIcons(this->*widgetsOf.Quality, this->*widgetsOf.Img, slot.itemId);
        drawItemAmount(this->*widgetsOf.Reward, slot.itemId, BigInteger(slot.amount));
        setText(this->*widgetsOf.Limit,
                fill2("次数：{0}/{1}", std::to_string(slotCounter(info, k)), std::to_string(slot.dailyLimit)));
    }
}
