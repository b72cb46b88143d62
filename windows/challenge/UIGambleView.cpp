/*
 * Draws the halo gamble from the player's record and turns button clicks into calls of the halo
 * rules. The numbered widgets are reached through tables of member pointers, which serve twice:
 * gambleWidgets uses them to build the binding rows, and onRefresh uses them to write the texts.
 * Awake must bind before Start calls onRefresh. After that, onUpdateSecond and each successful
 * click redraw the whole window from the player, so no state is kept in the view.
 */
#include "windows/challenge/UIGambleView.h"

#include <algorithm>
#include <vector>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/HaloGamble.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;
using viewkit::show;

namespace {

// At this count the countdown is blanked. The "/24" in onRefresh is a separate literal, so the two
// have to change together.
constexpr int32_t kMaxCharges = 24;
// From this level on, onRefresh shows a message in place of the upgrade price.
constexpr int32_t kMaxRefreshLevel = 108;
constexpr int32_t kUpgradeItem = 1003;

std::string propertyText(const Property& p) {
    return StringManager::GetPropertyString(p.id) + " " + StringManager::GetPropertyValueStr(p);
}

using TextField = engine::Handle<engine::Text> UIGambleView::*;

// Option i (1..3): its name, its property and its button.
struct Option {
    // Member pointers rather than handles, so one constant table fits every instance; they are
    // read with this->*.
    TextField name, property;
    engine::Handle<UIScaleButton> UIGambleView::*button;
};
// The order matters: entry i - 1 is option i, and onRefresh pairs the same position with
// halo_refresh_id_1 to halo_refresh_id_3.
const Option kOptions[3] = {
    {&UIGambleView::RewardName1, &UIGambleView::RewardProperty1, &UIGambleView::GetPropertyBtn1},
    {&UIGambleView::RewardName2, &UIGambleView::RewardProperty2, &UIGambleView::GetPropertyBtn2},
    {&UIGambleView::RewardName3, &UIGambleView::RewardProperty3, &UIGambleView::GetPropertyBtn3},
};

// Halo k (1..7): its name and its value.
const TextField kHaloNames[7] = {&UIGambleView::HaloPropertyName1, &UIGambleView::HaloPropertyName2,
                                 &UIGambleView::HaloPropertyName3, &UIGambleView::HaloPropertyName4,
                                 &UIGambleView::HaloPropertyName5, &UIGambleView::HaloPropertyName6,
                                 &UIGambleView::HaloPropertyName7};
// Must keep the order of kHaloNames, since one index picks both the name and the value of a halo.
const TextField kHaloValues[7] = {&UIGambleView::HaloPropertyValue1, &UIGambleView::HaloPropertyValue2,
                                  &UIGambleView::HaloPropertyValue3, &UIGambleView::HaloPropertyValue4,
                                  &UIGambleView::HaloPropertyValue5, &UIGambleView::HaloPropertyValue6,
                                  &UIGambleView::HaloPropertyValue7};

std::vector<UIWidget<UIGambleView>> gambleWidgets() {
    const std::string at = "ContentRoot/";
    std::vector<UIWidget<UIGambleView>> rows = {
        {at + "MaskBtn", &UIGambleView::MaskBtn, &UIGambleView::onMaskBtnClick},
        {at + "HaloRefreshCount", &UIGambleView::HaloRefreshCount},
        {at + "HaloRefreshTime", &UIGambleView::HaloRefreshTime},
        {at + "HaloLevel", &UIGambleView::HaloLevel},
        {at + "HaloReduceTime", &UIGambleView::HaloReduceTime},
        {at + "HaloUpgradeCostCoin", &UIGambleView::HaloUpgradeCostCoin},
        {at + "HaloUpgradeCostItem", &UIGambleView::HaloUpgradeCostItem},
        {at + "HaloRefreshBtn", &UIGambleView::HaloRefreshBtn, &UIGambleView::onHaloRefreshBtnClick},
        {at + "HaloUpgradeBtn", &UIGambleView::HaloUpgradeBtn, &UIGambleView::onHaloUpgradeBtnClick},
    };
    // Counts from 1 because the number is part of the node name and is also the argument the
    // button hands to its handler. For i = 2 the rows use RewardName2 and kOptions[1], and a click
    // calls onGetPropertyBtnClick(2).
    for (int32_t i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({at + "RewardName" + n, kOptions[i - 1].name});
        rows.push_back({at + "RewardProperty" + n, kOptions[i - 1].property});
        rows.push_back({at + "GetPropertyBtn" + n, kOptions[i - 1].button, &UIGambleView::onGetPropertyBtnClick, i});
    }
    // Same scheme for the halos, but text only: k = 7 binds HaloPropertyName7 to kHaloNames[6].
    for (int k = 1; k <= 7; ++k) {
        rows.push_back({at + "HaloPropertyName" + std::to_string(k), kHaloNames[k - 1]});
        rows.push_back({at + "HaloPropertyValue" + std::to_string(k), kHaloValues[k - 1]});
    }
    return rows;
}

}  // namespace

// Has to stay below the tables that gambleWidgets reads, as objects in one source file are
// initialised in order of definition.
const UIWidgetTable<UIGambleView> UIGambleView::widgets{"UIGamble", gambleWidgets()};

void UIGambleView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIGambleView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIGambleView::Update() { UIBaseView::Update(); }

void UIGambleView::onInit(const std::string& v) { viewName = v; }

// Rewrites the window from the player's record in four steps: upgrade price, charges and
// countdown, drawn options, halo levels. It is called repeatedly, so both branches of each choice
// write or hide their widgets and nothing from the former state stays visible.
void UIGambleView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    const int32_t level = player.halo_refresh_level;
    // At the cap the item text is cleared as well, otherwise the last price would remain next to
    // the message.
    if (level >= kMaxRefreshLevel) {
        setText(HaloUpgradeCostCoin, GameString::STRING_COMMON_ERROR_10004);
        setText(HaloUpgradeCostItem, "");
    } else {
        // Shows held against needed, where the need grows with the level being bought: at level 4
        // it is 500000 coins and 50 of the item.
        setText(HaloUpgradeCostCoin, "消耗金币  " + CommonUtil::FormatNumber(player.coin) + "/" +
                                         CommonUtil::FormatNumber(BigInteger(static_cast<long long>(level + 1) * 100000)));
        setText(HaloUpgradeCostItem, "消耗" + MasterManager::Instance().getItemName(kUpgradeItem) + "  " +
                                         CommonUtil::FormatNumber(getItemCount(player, kUpgradeItem)) + "/" +
                                         CommonUtil::FormatNumber(BigInteger(static_cast<long long>(level + 1) * 10)));
    }
    setText(HaloRefreshCount, std::to_string(player.halo_count) + "/24");
    // Each refresh level counts for 50 seconds, so level 4 reads 200.
    setText(HaloReduceTime, std::to_string(static_cast<long long>(level) * 50) + "秒");
    // Negative once the due time has passed while the charge count is still unchanged; the clamp
    // below then shows zero. The 64-bit type keeps the subtraction from overflowing.
    const int64_t left = static_cast<int64_t>(player.halo_refresh_time) - CommonUtil::GetCurrentTime();
    setText(HaloRefreshTime, player.halo_count >= kMaxCharges
                                 ? std::string()
                                 : CommonUtil::FormatTime(static_cast<int>(std::max<int64_t>(0, left))));

    // The flag decides for all three options together: they are either all visible or all hidden.
    const bool drawn = player.halo_refresh_flag != 0;
    const int32_t ids[3] = {player.halo_refresh_id_1, player.halo_refresh_id_2, player.halo_refresh_id_3};
    for (int i = 0; i < 3; ++i) {
        const Option& o = kOptions[i];
        show(this->*o.name, drawn);
        show(this->*o.property, drawn);
        show(this->*o.button, drawn);
        // The ids are looked up only after a draw; hidden options keep their old texts.
        if (!drawn) continue;
        setText(this->*o.name, StringManager::GetHaloString(ids[i]));
        // The fixed 100 equals what the loop below passes for one level, so an option shows the
        // value of a single level.
        setText(this->*o.property, propertyText(getHaloIdToProperty(ids[i], 100)));
    }

    const int32_t levels[7] = {player.halo_property_level_1, player.halo_property_level_2,
                               player.halo_property_level_3, player.halo_property_level_4,
                               player.halo_property_level_5, player.halo_property_level_6,
                               player.halo_property_level_7};
    // Halo ids run from 1 to 7, hence k + 1. The amount is 100 per level: halo 2 at level 3 asks
    // for getHaloIdToProperty(2, 300), and level 0 passes 0.
    for (int k = 0; k < 7; ++k) {
        setText(this->*kHaloNames[k], StringManager::GetHaloString(k + 1) + std::to_string(levels[k]) + "级：");
        setText(this->*kHaloValues[k], propertyText(getHaloIdToProperty(k + 1, levels[k] * 100)));
    }
}

void UIGambleView::onHaloRefreshBtnClick() {
    // The rule reports whether anything was done; only then is a redraw needed before the next
    // onUpdateSecond.
    if (refreshHaloProperty(DataManager::Instance().player)) onRefresh();
}

void UIGambleView::onHaloUpgradeBtnClick() {
    if (upgradeHaloRefreshLevel(DataManager::Instance().player)) onRefresh();
}

// The index is the 1 to 3 given in the button's row, not an array position.
void UIGambleView::onGetPropertyBtnClick(int32_t index) {
    if (chooseHaloProperty(DataManager::Instance().player, index)) onRefresh();
}

void UIGambleView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIGamble"); }
