/*
 * Shows stored charges with a countdown and, once a refresh has been made, three offers read from
 * the player's record. Awake binds the handles and Start draws; onUpdateSecond and successful
 * clicks then call onRefresh again. The refresh and claim handlers leave every change to the ore
 * mine rules and only redraw, so what is visible follows ore_home_refresh_flag alone.
 */
#include "windows/challenge/UIOreHomeView.h"

#include <algorithm>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/gear/OreMineRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;
using viewkit::show;

namespace {

// A full store hides the countdown. The "/3" in onRefresh is written out separately and must
// match.
constexpr int32_t kMaxCharges = 3;

// The multiplier in ten-thousandths, with one decimal.
std::string multiplierText(int32_t beilv) {
    // A stored 15000 becomes 1.5; the division is in float so that the fraction survives.
    return CommonUtil::FormatFixed(static_cast<float>(beilv) / 10000.0f, 1);
}

using V = UIOreHomeView;

}  // namespace

// The number that ends a claim button's row is the argument its handler receives, which lets three
// buttons share onGetOreHomeRewardBtnClick.
const UIWidgetTable<UIOreHomeView> UIOreHomeView::widgets{
    "UIOreHome",
    {
        {"ContentRoot/MaskBtn", &V::MaskBtn, &V::onMaskBtnClick},
        {"ContentRoot/OreHomeCount", &V::OreHomeCount},
        {"ContentRoot/OreHomeRefreshTime", &V::OreHomeRefreshTime},
        {"ContentRoot/RefreshOreHomeBtn", &V::RefreshOreHomeBtn, &V::onRefreshOreHomeBtnClick},
        {"ContentRoot/RewardCount1", &V::RewardCount1},
        {"ContentRoot/RewardGailv1", &V::RewardGailv1},
        {"ContentRoot/RewardBeilv1", &V::RewardBeilv1},
        {"ContentRoot/GetOreHomeRewardBtn1", &V::GetOreHomeRewardBtn1, &V::onGetOreHomeRewardBtnClick, 1},
        {"ContentRoot/RewardCount2", &V::RewardCount2},
        {"ContentRoot/RewardGailv2", &V::RewardGailv2},
        {"ContentRoot/RewardBeilv2", &V::RewardBeilv2},
        {"ContentRoot/GetOreHomeRewardBtn2", &V::GetOreHomeRewardBtn2, &V::onGetOreHomeRewardBtnClick, 2},
        {"ContentRoot/RewardCount3", &V::RewardCount3},
        {"ContentRoot/RewardGailv3", &V::RewardGailv3},
        {"ContentRoot/RewardBeilv3", &V::RewardBeilv3},
        {"ContentRoot/GetOreHomeRewardBtn3", &V::GetOreHomeRewardBtn3, &V::onGetOreHomeRewardBtnClick, 3},
    }};

void UIOreHomeView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIOreHomeView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIOreHomeView::Update() { UIBaseView::Update(); }

void UIOreHomeView::onInit(const std::string& v) { viewName = v; }

void UIOreHomeView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    setText(OreHomeCount, std::to_string(player.ore_home_count) + "/3");
    // Computed in 64 bits, then held at zero or above, so a due time already passed does not show
    // as negative.
    const int64_t left = static_cast<int64_t>(player.ore_home_refresh_time) - CommonUtil::GetCurrentTime();
    setText(OreHomeRefreshTime, player.ore_home_count >= kMaxCharges
                                    ? std::string()
                                    : CommonUtil::FormatTime(static_cast<int>(std::max<int64_t>(0, left))));

    // Gathers one offer's widgets and numbers so the loops below treat the three alike. The
    // handles are pointed to, not copied, while the numbers are copies taken for this one redraw.
    struct Offer {
        engine::Handle<engine::Text>* count;
        engine::Handle<engine::Text>* gailv;
        engine::Handle<engine::Text>* beilv;
        engine::Handle<UIScaleButton>* button;
        int32_t amount, chance, multiplier;
    };
    // Each row must take its widgets and its player fields from the same offer number, as nothing
    // else ties them together.
    const Offer offers[] = {
        {&RewardCount1, &RewardGailv1, &RewardBeilv1, &GetOreHomeRewardBtn1, player.ore_home_reward_count_1,
         player.ore_home_reward_gailv_1, player.ore_home_reward_beilv_1},
        {&RewardCount2, &RewardGailv2, &RewardBeilv2, &GetOreHomeRewardBtn2, player.ore_home_reward_count_2,
         player.ore_home_reward_gailv_2, player.ore_home_reward_beilv_2},
        {&RewardCount3, &RewardGailv3, &RewardBeilv3, &GetOreHomeRewardBtn3, player.ore_home_reward_count_3,
         player.ore_home_reward_gailv_3, player.ore_home_reward_beilv_3},
    };
    const bool shown = player.ore_home_refresh_flag != 0;
    // Visibility is set in both directions, so offers shown earlier disappear again once the flag
    // returns to 0.
    for (const Offer& o : offers) {
        show(*o.count, shown);
        show(*o.gailv, shown);
        show(*o.beilv, shown);
        show(*o.button, shown);
    }
    // Comes after the loop above on purpose: returning sooner would leave old offers on screen.
    if (!shown) return;
    for (const Offer& o : offers) {
        // Amount, chance and multiplier are written for all the offers at once, before the player
        // picks one.
        setText(*o.count, "钻石奖励 " + std::to_string(o.amount));
        setText(*o.gailv, "触发暴击概率：" + CommonUtil::FormatNumberPercent(BigInteger(o.chance), 4));
        setText(*o.beilv, "钻石暴击倍率：" + multiplierText(o.multiplier) + "倍");
    }
}

void UIOreHomeView::onRefreshOreHomeBtnClick() {
    if (refreshOreHome(DataManager::Instance().player)) onRefresh();
}

// The index is 1 to 3, as in the member names, not a position in the offers array.
void UIOreHomeView::onGetOreHomeRewardBtnClick(int32_t index) {
    if (getOreHomeReward(DataManager::Instance().player, index)) onRefresh();
}

void UIOreHomeView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIOreHome"); }
