/*
 * Draws a timed buff's remaining time, its rate and its next price from the player's
 * advertise_info, and passes the button clicks on to the player rules. Awake binds the widget
 * handles before Start makes the first onRefresh, which writes all the texts. The same onRefresh
 * runs again from onUpdateSecond and after a successful upgrade, so the window keeps no copy of
 * the values.
 */
#include "windows/challenge/UIEnergyView.h"

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/progression/AdvertRewards.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

constexpr int32_t kEnergyAdvert = 3;

}  // namespace

// A row ties a node path to the member that receives the widget, and for a button also to its
// click handler.
const UIWidgetTable<UIEnergyView> UIEnergyView::widgets{
    "UIEnergy",
    {
        {"ContentRoot/MaskBtn", &UIEnergyView::MaskBtn, &UIEnergyView::onMaskBtnClick},
        {"ContentRoot/GetRewardBtn", &UIEnergyView::GetRewardBtn, &UIEnergyView::onGetRewardBtnClick},
        {"ContentRoot/EndTime", &UIEnergyView::EndTime},
        {"ContentRoot/PropertyName1", &UIEnergyView::PropertyName1},
        {"ContentRoot/PropertyName2", &UIEnergyView::PropertyName2},
        {"ContentRoot/AttackPoint", &UIEnergyView::AttackPoint},
        {"ContentRoot/HealthPoint", &UIEnergyView::HealthPoint},
        {"ContentRoot/UpgradeBtn", &UIEnergyView::UpgradeBtn, &UIEnergyView::onUpgradeBtnClick},
        {"ContentRoot/EnergyBuffLevel", &UIEnergyView::EnergyBuffLevel},
        {"ContentRoot/UpgradeCost", &UIEnergyView::UpgradeCost},
    }};

void UIEnergyView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIEnergyView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIEnergyView::Update() { UIBaseView::Update(); }

void UIEnergyView::onInit(const std::string& v) { viewName = v; }

void UIEnergyView::onRefresh() {
    const PlyAdvertiseInfo& info = DataManager::Instance().player.advertise_info;
    const int32_t now = CommonUtil::GetCurrentTime();
    const int32_t level = info.energy_buff_level;
    // An end time before now gives an empty text, while one equal to now still formats as zero.
    // The subtraction is done in 64 bits and narrowed only afterwards.
    setText(EndTime, info.energy_buff_end_time < now
                         ? std::string()
                         : CommonUtil::FormatTime(static_cast<int>(static_cast<int64_t>(info.energy_buff_end_time) - now)));
    setText(PropertyName1, StringManager::GetPropertyString(BattleProperty::attack_point) + "提高:");
    setText(PropertyName2, StringManager::GetPropertyString(BattleProperty::health_point) + "提高:");
    // Starts at 5000 and grows by 500 a level, so level 3 passes 6500 to the formatter. Attack and
    // health share the one result.
    const std::string rate =
        CommonUtil::FormatNumberPercent(BigInteger(static_cast<long long>(level) * 500 + 5000), 2);
    setText(AttackPoint, rate);
    setText(HealthPoint, rate);
    setText(EnergyBuffLevel, std::to_string(level));
    // The price of the next level: 50 at level 0, 200 at level 3.
    setText(UpgradeCost, "消耗钻石 " + std::to_string(static_cast<long long>(level) * 50 + 50));
}

void UIEnergyView::onGetRewardBtnClick() {
    if (DataManager::Instance().player.advertise_info.energy_buff_watch_flag == 1) {
        PlayerNotice::tips("今日已看过");
        return;
    }
    // Nothing is redrawn here; a changed buff shows at the next onUpdateSecond.
    PlayAd(PlayerModule::Instance(), kEnergyAdvert, false);
}

void UIEnergyView::onUpgradeBtnClick() {
    // A refused upgrade leaves the texts as they are.
    if (upgradeEnergyBuffLevel(DataManager::Instance().player)) onRefresh();
}

void UIEnergyView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIEnergy"); }
