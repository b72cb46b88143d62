/*
 * Fills four fixed offers from master data and compares their costs with what the player holds.
 * One table of member pointers, kOffers, feeds both the binding rows and onRefresh, so an offer's
 * widgets are listed once. Awake binds, Start draws, and after that only a successful purchase
 * redraws.
 */
#include "windows/challenge/UIGoldFingerView.h"

#include <vector>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/GoldFinger.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// Colour of a cost the player can pay; kShort marks one that is not covered.
const char* const kAffordable = "#3EFF00";
const char* const kShort = "#FFFFFF";

using V = UIGoldFingerView;
using TextField = engine::Handle<engine::Text> V::*;

// Offer k (1..4): its button and texts.
struct Offer {
    // A pointer to a member, so the table needs no window instance and is applied with this->*.
    engine::Handle<UIScaleButton> V::*BuyBtn;
    TextField Desc, RewardDesc, NeedChip, NeedCoin;
};
// Position k - 1 holds offer k, and the same number selects the master row and the scene node.
const Offer kOffers[4] = {
    {&V::BuyBtn1, &V::Desc1, &V::RewardDesc1, &V::NeedChip1, &V::NeedCoin1},
    {&V::BuyBtn2, &V::Desc2, &V::RewardDesc2, &V::NeedChip2, &V::NeedCoin2},
    {&V::BuyBtn3, &V::Desc3, &V::RewardDesc3, &V::NeedChip3, &V::NeedCoin3},
    {&V::BuyBtn4, &V::Desc4, &V::RewardDesc4, &V::NeedChip4, &V::NeedCoin4},
};

std::vector<UIWidget<V>> goldFingerWidgets() {
    std::vector<UIWidget<V>> rows = {{"ContentRoot/MaskBtn", &V::MaskBtn, &V::onMaskBtnClick}};
    // For k = 3 the nodes lie under ContentRoot/GoldFinger3/, the handles come from kOffers[2],
    // and the buy button passes 3 to onBuyBtnClick.
    for (int32_t k = 1; k <= 4; ++k) {
        const Offer& o = kOffers[k - 1];
        const std::string node = "ContentRoot/GoldFinger" + std::to_string(k) + "/";
        rows.push_back({node + "BuyBtn", o.BuyBtn, &V::onBuyBtnClick, k});
        rows.push_back({node + "Desc", o.Desc});
        rows.push_back({node + "RewardDesc", o.RewardDesc});
        rows.push_back({node + "NeedChip", o.NeedChip});
        rows.push_back({node + "NeedCoin", o.NeedCoin});
    }
    return rows;
}

}  // namespace

const UIWidgetTable<UIGoldFingerView> UIGoldFingerView::widgets{"UIGoldFinger", goldFingerWidgets()};

void UIGoldFingerView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIGoldFingerView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIGoldFingerView::Update() { UIBaseView::Update(); }

void UIGoldFingerView::onInit(const std::string& v) { viewName = v; }

void UIGoldFingerView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    for (int k = 0; k < 4; ++k) {
        // Offers after the first missing row keep their template texts.
        const MstGoldFinger* row = MasterManager::Instance().getGoldFinger(k + 1);
        if (!row) break;
        const BigInteger held = getItemCount(player, row->cost_item_id);
        const BigInteger needItems(row->cost_count);
        const BigInteger needCoin(row->cost_coin);
        const Offer& o = kOffers[k];
        setText(this->*o.Desc, row->name);
        // Holding exactly the cost counts as enough. With 3 held and a cost of 5 the text is "3 /
        // 5" in the kShort colour.
        setText(this->*o.NeedChip, held.toString() + " / " + std::to_string(row->cost_count),
                CommonUtil::GetColor(held >= needItems ? kAffordable : kShort));
        // Coins are coloured on their own, so an offer can show one cost as covered and the other
        // not.
        setText(this->*o.NeedCoin, CommonUtil::FormatNumber(player.coin) + " / " + CommonUtil::FormatNumber(needCoin),
                CommonUtil::GetColor(player.coin >= needCoin ? kAffordable : kShort));
        setText(this->*o.RewardDesc, row->reward_desc);
    }
}

void UIGoldFingerView::onBuyBtnClick(int32_t id) {
    // Redraws all the offers, not just the bought one, because they draw on the same coins and a
    // purchase can change the colours of the others.
    if (buyGoldFingerReward(DataManager::Instance().player, id, 1)) onRefresh();
}

void UIGoldFingerView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIGoldFinger"); }
