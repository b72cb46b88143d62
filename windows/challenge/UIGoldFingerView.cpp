#include "windows/challenge/UIGoldFingerView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/GoldFinger.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/challenge/ChallengeWidgets.h"

namespace {

const char* const kAffordable = "#3EFF00";
const char* const kShort = "#FFFFFF";

}  // namespace

void UIGoldFingerView::Awake() {
    UIBaseView::Awake();
    using challengewidgets::find;
    engine::Transform* root = &transform();
    MaskBtn = find<UIScaleButton>(root, "UIGoldFinger", "ContentRoot/MaskBtn");
    for (int k = 0; k < 4; ++k) {
        const std::string node = "ContentRoot/GoldFinger" + std::to_string(k + 1) + "/";
        BuyBtn[k] = find<UIScaleButton>(root, "UIGoldFinger", node + "BuyBtn");
        Desc[k] = find<engine::Text>(root, "UIGoldFinger", node + "Desc");
        RewardDesc[k] = find<engine::Text>(root, "UIGoldFinger", node + "RewardDesc");
        NeedChip[k] = find<engine::Text>(root, "UIGoldFinger", node + "NeedChip");
        NeedCoin[k] = find<engine::Text>(root, "UIGoldFinger", node + "NeedCoin");
        challengewidgets::bindPress(BuyBtn[k], *this, [k](UIGoldFingerView& v) { v.onBuyBtnClick(k + 1); });
    }
    challengewidgets::bindPress(MaskBtn, *this, [](UIGoldFingerView& v) { v.onMaskBtnClick(); });
}

void UIGoldFingerView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIGoldFingerView::Update() { UIBaseView::Update(); }

void UIGoldFingerView::onInit(const std::string& v) { viewName = v; }

void UIGoldFingerView::onRefresh() {
    using challengewidgets::setText;
    const PlyPlayer& player = DataManager::Instance().player;
    for (int k = 0; k < 4; ++k) {
        // Offers after the first missing row keep their template texts.
        const MstGoldFinger* row = MasterManager::Instance().getGoldFinger(k + 1);
        if (!row) break;
        const BigInteger held = getItemCount(player, row->cost_item_id);
        const BigInteger needItems(row->cost_count);
        const BigInteger needCoin(row->cost_coin);
        setText(Desc[k], row->name);
        setText(NeedChip[k], held.toString() + " / " + std::to_string(row->cost_count),
                CommonUtil::GetColor(held >= needItems ? kAffordable : kShort));
        setText(NeedCoin[k], CommonUtil::FormatNumber(player.coin) + " / " + CommonUtil::FormatNumber(needCoin),
                CommonUtil::GetColor(player.coin >= needCoin ? kAffordable : kShort));
        setText(RewardDesc[k], row->reward_desc);
    }
}

void UIGoldFingerView::onBuyBtnClick(int32_t id) {
    if (buyGoldFingerReward(DataManager::Instance().player, id, 1)) onRefresh();
}

void UIGoldFingerView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIGoldFinger"); }
