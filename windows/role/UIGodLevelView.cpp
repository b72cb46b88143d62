/*
 * Draws three upgrade ladders in one loop and raises one of them on a press. The type, 1 to 3,
 * picks everything that differs: the texts, the player's level field, the columns of a MstGodLevel
 * row and the widgets. The bonus comes from the row of the current level, the price from the row
 * of the next. onRefresh runs at start, every second and after a successful upgrade, and works it
 * all out anew, so the view stores no level or price.
 */
#include "windows/role/UIGodLevelView.h"

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "player/progression/GrowthLadders.h"
#include "windows/ViewKit.h"

namespace {

// What is fixed for one ladder. nameFormat holds a {0} for the level; emptyText is shown when the
// current level has no row.
struct GodPower {
    const char* nameFormat;
    int32_t propertyId;
    const char* emptyText;
};

// Indexed by type - 1, so the order must follow god_level_1 to god_level_3. The property ids run
// differently: types 1, 2 and 3 use properties 3, 1 and 2.
const GodPower kPowers[3] = {
    {"朱雀之力(Lv {0})", 3, "属性：生命+0"},
    {"青龙之力(Lv {0})", 1, "属性：攻击+0"},
    {"玄武之力(Lv {0})", 2, "属性：防御+0"},
};

std::string replaceAll(std::string text, const std::string& mark, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement containing the mark is not
    // replaced again. The mark must not be empty, since it would then match at every step and the
    // loop would not end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
    return text;
}

int32_t godLevel(const PlyPlayer& p, int32_t type) {
    // Everything other than 1 and 2 falls to the third ladder, as in columnsOf; the two must agree
    // on this.
    return type == 1 ? p.god_level_1 : type == 2 ? p.god_level_2 : p.god_level_3;
}

struct GodColumns {
    int32_t item;
    int32_t count;
    // Points into the row passed to columnsOf, so it is valid only as long as that row.
    const BigInteger* value;
};

GodColumns columnsOf(const MstGodLevel& row, int32_t type) {
    if (type == 1) return {row.cost_item_1, row.cost_count_1, &row.add_value_1};
    if (type == 2) return {row.cost_item_2, row.cost_count_2, &row.add_value_2};
    return {row.cost_item_3, row.cost_count_3, &row.add_value_3};
}

}  // namespace

// The number closing each upgrade entry is the godType for its press and must match the digit in
// the widget names.
const UIWidgetTable<UIGodLevelView> UIGodLevelView::widgets{
    "UIGodLevel",
    {
        {"ContentRoot/MaskBtn", &UIGodLevelView::MaskBtn, &UIGodLevelView::onMaskBtnClick},
        {"ContentRoot/Name1", &UIGodLevelView::Name1},
        {"ContentRoot/Property1", &UIGodLevelView::Property1},
        {"ContentRoot/UpgradeCost1", &UIGodLevelView::UpgradeCost1},
        {"ContentRoot/UpgradeBtn1", &UIGodLevelView::UpgradeBtn1, &UIGodLevelView::onUpgradeBtnClick, 1},
        {"ContentRoot/Name2", &UIGodLevelView::Name2},
        {"ContentRoot/Property2", &UIGodLevelView::Property2},
        {"ContentRoot/UpgradeCost2", &UIGodLevelView::UpgradeCost2},
        {"ContentRoot/UpgradeBtn2", &UIGodLevelView::UpgradeBtn2, &UIGodLevelView::onUpgradeBtnClick, 2},
        {"ContentRoot/Name3", &UIGodLevelView::Name3},
        {"ContentRoot/Property3", &UIGodLevelView::Property3},
        {"ContentRoot/UpgradeCost3", &UIGodLevelView::UpgradeCost3},
        {"ContentRoot/UpgradeBtn3", &UIGodLevelView::UpgradeBtn3, &UIGodLevelView::onUpgradeBtnClick, 3},
    }};

void UIGodLevelView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIGodLevelView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIGodLevelView::Update() { UIBaseView::Update(); }

void UIGodLevelView::onUpdateSecond() { onRefresh(); }

void UIGodLevelView::onInit(const std::string& v) { viewName = v; }

void UIGodLevelView::onDestroy() { UIBaseView::onDestroy(); }

void UIGodLevelView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIGodLevel"); }

void UIGodLevelView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    const MasterManager& master = MasterManager::Instance();
    // Arrays of pointers let the loop reach the numbered handles by type - 1; all three must list
    // them in the same order.
    const engine::Handle<engine::Text>* names[3] = {&Name1, &Name2, &Name3};
    const engine::Handle<engine::Text>* properties[3] = {&Property1, &Property2, &Property3};
    const engine::Handle<engine::Text>* costs[3] = {&UpgradeCost1, &UpgradeCost2, &UpgradeCost3};
    for (int32_t type = 1; type <= 3; ++type) {
        const GodPower& power = kPowers[type - 1];
        const int32_t level = godLevel(player, type);
        viewkit::setText(*names[type - 1], replaceAll(power.nameFormat, "{0}", std::to_string(level)));

        // A level without a row, for instance 0 in a table that starts at 1, gets the "+0" text.
        if (const MstGodLevel* row = master.getGodLevel(level)) {
            const Property bonus(1, power.propertyId, *columnsOf(*row, type).value);
            viewkit::setText(*properties[type - 1], "属性：" + StringManager::GetPropertyString(power.propertyId) +
                                                        StringManager::GetPropertyValueStr(bonus));
        } else {
            viewkit::setText(*properties[type - 1], power.emptyText);
        }

        // A row holds the price of reaching its own level: at level 4 the bonus is read from row 4
        // and the cost from row 5. With no row 5 the ladder has ended, and a fixed message
        // replaces the price.
        if (const MstGodLevel* next = master.getGodLevel(level + 1)) {
            const GodColumns cost = columnsOf(*next, type);
            // Reads as owned / needed, with both numbers shortened by FormatNumber.
            viewkit::setText(*costs[type - 1], "消耗 " + master.getItemName(cost.item) + " " +
                                                   CommonUtil::FormatNumber(getItemCount(player, cost.item)) + "/" +
                                                   CommonUtil::FormatNumber(BigInteger(cost.count)));
        } else {
            viewkit::setText(*costs[type - 1], GameString::STRING_COMMON_ERROR_10004);
        }
    }
}

void UIGodLevelView::onUpgradeBtnClick(int32_t godType) {
    // A refused upgrade needs no redraw here, as the next second brings one anyway.
    if (upgradeGodLevel(DataManager::Instance().player, godType)) onRefresh();
}
