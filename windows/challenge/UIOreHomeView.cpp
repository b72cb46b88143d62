#include "windows/challenge/UIOreHomeView.h"

#include <algorithm>
#include <cstdio>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/gear/OreMineRules.h"
#include "windows/challenge/ChallengeWidgets.h"

namespace {

constexpr int32_t kMaxCharges = 3;

// The multiplier in ten-thousandths, with one decimal.
std::string multiplierText(int32_t beilv) {
    const float rate = static_cast<float>(beilv) / 10000.0f;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(rate));
    return buf;
}

}  // namespace

void UIOreHomeView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    auto text = [root](const char* name) {
        return challengewidgets::find<engine::Text>(root, "UIOreHome", std::string("ContentRoot/") + name);
    };
    auto button = [root](const char* name) {
        return challengewidgets::find<UIScaleButton>(root, "UIOreHome", std::string("ContentRoot/") + name);
    };
    MaskBtn = button("MaskBtn");
    OreHomeCount = text("OreHomeCount");
    OreHomeRefreshTime = text("OreHomeRefreshTime");
    RefreshOreHomeBtn = button("RefreshOreHomeBtn");
    RewardCount1 = text("RewardCount1");
    RewardGailv1 = text("RewardGailv1");
    RewardBeilv1 = text("RewardBeilv1");
    GetOreHomeRewardBtn1 = button("GetOreHomeRewardBtn1");
    RewardCount2 = text("RewardCount2");
    RewardGailv2 = text("RewardGailv2");
    RewardBeilv2 = text("RewardBeilv2");
    GetOreHomeRewardBtn2 = button("GetOreHomeRewardBtn2");
    RewardCount3 = text("RewardCount3");
    RewardGailv3 = text("RewardGailv3");
    RewardBeilv3 = text("RewardBeilv3");
    GetOreHomeRewardBtn3 = button("GetOreHomeRewardBtn3");

    using challengewidgets::bindPress;
    bindPress(MaskBtn, *this, [](UIOreHomeView& v) { v.onMaskBtnClick(); });
    bindPress(RefreshOreHomeBtn, *this, [](UIOreHomeView& v) { v.onRefreshOreHomeBtnClick(); });
    bindPress(GetOreHomeRewardBtn1, *this, [](UIOreHomeView& v) { v.onGetOreHomeRewardBtnClick(1); });
    bindPress(GetOreHomeRewardBtn2, *this, [](UIOreHomeView& v) { v.onGetOreHomeRewardBtnClick(2); });
    bindPress(GetOreHomeRewardBtn3, *this, [](UIOreHomeView& v) { v.onGetOreHomeRewardBtnClick(3); });
}

void UIOreHomeView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIOreHomeView::Update() { UIBaseView::Update(); }

void UIOreHomeView::onInit(const std::string& v) { viewName = v; }

void UIOreHomeView::onRefresh() {
    using challengewidgets::setText;
    const PlyPlayer& player = DataManager::Instance().player;
    setText(OreHomeCount, std::to_string(player.ore_home_count) + "/3");
    const int64_t left = static_cast<int64_t>(player.ore_home_refresh_time) - CommonUtil::GetCurrentTime();
    setText(OreHomeRefreshTime, player.ore_home_count >= kMaxCharges
                                    ? std::string()
                                    : CommonUtil::FormatTime(static_cast<int>(std::max<int64_t>(0, left))));

    struct Offer {
        engine::Handle<engine::Text>* count;
        engine::Handle<engine::Text>* gailv;
        engine::Handle<engine::Text>* beilv;
        engine::Handle<UIScaleButton>* button;
        int32_t amount, chance, multiplier;
    };
    const Offer offers[] = {
        {&RewardCount1, &RewardGailv1, &RewardBeilv1, &GetOreHomeRewardBtn1, player.ore_home_reward_count_1,
         player.ore_home_reward_gailv_1, player.ore_home_reward_beilv_1},
        {&RewardCount2, &RewardGailv2, &RewardBeilv2, &GetOreHomeRewardBtn2, player.ore_home_reward_count_2,
         player.ore_home_reward_gailv_2, player.ore_home_reward_beilv_2},
        {&RewardCount3, &RewardGailv3, &RewardBeilv3, &GetOreHomeRewardBtn3, player.ore_home_reward_count_3,
         player.ore_home_reward_gailv_3, player.ore_home_reward_beilv_3},
    };
    const bool shown = player.ore_home_refresh_flag != 0;
    for (const Offer& o : offers) {
        challengewidgets::setShown(o.count->get(), shown);
        challengewidgets::setShown(o.gailv->get(), shown);
        challengewidgets::setShown(o.beilv->get(), shown);
        challengewidgets::setShown(o.button->get(), shown);
    }
    if (!shown) return;
    for (const Offer& o : offers) {
        setText(*o.count, "钻石奖励 " + std::to_string(o.amount));
        setText(*o.gailv, "触发暴击概率：" + CommonUtil::FormatNumberPercent(BigInteger(o.chance), 4));
        setText(*o.beilv, "钻石暴击倍率：" + multiplierText(o.multiplier) + "倍");
    }
}

void UIOreHomeView::onRefreshOreHomeBtnClick() {
    if (refreshOreHome(DataManager::Instance().player)) onRefresh();
}

void UIOreHomeView::onGetOreHomeRewardBtnClick(int32_t index) {
    if (getOreHomeReward(DataManager::Instance().player, index)) onRefresh();
}

void UIOreHomeView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIOreHome"); }
