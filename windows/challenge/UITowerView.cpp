/*
 * Looks up the player's current and next tower floors and shows their income, the stones held and
 * the time to the next payment. Awake binds the widgets, Start draws them, and onUpdateSecond
 * repeats the draw. A successful challenge closes the window instead of refreshing it.
 */
#include "windows/challenge/UITowerView.h"

#include <algorithm>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

constexpr int32_t kSoulStoneItem = 1005;
// Added to tower_reward_time in seconds to get the next payment's moment.
constexpr int32_t kPaymentPeriod = 300;

}  // namespace

const UIWidgetTable<UITowerView> UITowerView::widgets{
    "UITower",
    {
        {"ContentRoot/MaskBtn", &UITowerView::MaskBtn, &UITowerView::onMaskBtnClick},
        {"ContentRoot/Desc", &UITowerView::Desc},
        {"ContentRoot/Coin", &UITowerView::Coin},
        {"ContentRoot/ItemCount", &UITowerView::ItemCount},
        {"ContentRoot/Time", &UITowerView::Time},
        {"ContentRoot/NowRewardCount", &UITowerView::NowRewardCount},
        UIWidget<UITowerView>{"ContentRoot/ChallengeBtn", &UITowerView::ChallengeBtn, &UITowerView::onChallengeBtnClick}
            .withLabel(),
    }};

void UITowerView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UITowerView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UITowerView::Update() { UIBaseView::Update(); }

void UITowerView::onInit(const std::string& v) { viewName = v; }

void UITowerView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    const int32_t floor = player.tower_level;
    // A missing row means there is no higher floor: the income and reward texts go blank and the
    // button says the top is reached.
    const MstTower* next = MasterManager::Instance().getTower(floor + 1);
    // Can be missing as well, in which case the income is shown as 0.
    const MstTower* current = MasterManager::Instance().getTower(floor);
    setText(Coin, next ? "每分钟收集的魂石数量提高为" + std::to_string(next->fire_coin) : std::string());
    setText(Desc, next ? "钻石x50" : "");
    setText(NowRewardCount, current ? "每5分钟可收集魂石：" + std::to_string(current->fire_coin) + "个"
                                    : std::string("每5分钟可收集魂石：0"));
    setText(ItemCount, "当前拥有魂石：" + getItemCount(player, kSoulStoneItem).toString());
    // With a reward time of 1000 and a clock at 1120, 1000 + 300 - 1120 leaves 180 seconds. An
    // overdue payment is shown as zero.
    const int64_t left = static_cast<int64_t>(player.tower_reward_time) + kPaymentPeriod - CommonUtil::GetCurrentTime();
    setText(Time, "下一次获得倒计时：" + CommonUtil::FormatTime(static_cast<int>(std::max<int64_t>(0, left))) + "秒");
    viewkit::setCaption(ChallengeBtn, next ? "挑战难度" + std::to_string(floor + 1) : std::string("已达最大难度"));
}

void UITowerView::onChallengeBtnClick() {
    // If the challenge does not start, the window stays open and no tip is given from here.
    if (!startTower(DataManager::Instance().player)) return;
    PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10009);
    UIManager::Instance().CloseUI("UITower");
}

void UITowerView::onMaskBtnClick() { UIManager::Instance().CloseUI("UITower"); }
