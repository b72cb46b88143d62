/*
 * Lists the player's upgradable properties, each with its value, level and the coin price of one
 * and of ten more levels. A cell's id is the key for its labels, its stored level and its price in
 * coinArray, whereas the property value is looked up by a separate propertyId. Prices here are for
 * display; a press goes through upgradeRoleProperty, after which the cell redraws from the player
 * data. The view builds the cells in Start, once Awake has bound the group.
 */
#include "windows/role/UIPlayerView.h"

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/progression/GrowthLadders.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// The coin price of one level for a key; 0 when the row or its entry is missing (never inserts).
BigInteger levelPrice(int32_t level, int32_t key) {
    const MstRoleProperty* row = MasterManager::Instance().getRoleProperty(level);
    if (!row) return BigInteger(0);
    auto it = row->coinArray.find(key);
    return it != row->coinArray.end() ? it->second : BigInteger(0);
}

// name2 and levelName may be null, in which case the cell leaves those widgets alone. percent
// chooses the percentage format for the value.
struct RoleLabels {
    const char* name;
    const char* name2;
    const char* levelName;
    int32_t propertyId;
    bool percent;
};

const RoleLabels* labelsFor(int32_t key) {
    // Ordered by key, not by property id: key 2 takes table[1], which is property 3, and key 3
    // takes property 2.
    static const RoleLabels table[] = {
        {"攻击属性", "增加攻击", "当前攻击等级", 1, false},
        {"生命属性", "增加生命", "当前生命等级", 3, false},
        {"防御属性", "增加防御", "当前防御等级", 2, false},
        {"攻击速度属性", nullptr, nullptr, 4, true},
        {"暴击率属性", nullptr, nullptr, 5, true},
        {"暴击伤害属性", nullptr, nullptr, 6, true},
    };
    // The range check guards the index; any other key yields null, and the cell then skips its
    // names and value but still draws level and costs.
    return key >= 1 && key <= 6 ? &table[key - 1] : nullptr;
}

}  // namespace

// The closing 1 and 10 are the level counts the two buttons pass to onUpgradeBtnClick.
const UIWidgetTable<RolePropertyCell> RolePropertyCell::widgets{
    "Prefabs/UI/WrapGroup/RolePropertyCell",
    {
        {"UpgradeBtn1", &RolePropertyCell::UpgradeBtn1, &RolePropertyCell::onUpgradeBtnClick, 1},
        {"UpgradeBtn2", &RolePropertyCell::UpgradeBtn2, &RolePropertyCell::onUpgradeBtnClick, 10},
        {"PropertyLevel", &RolePropertyCell::PropertyLevel},
        {"PropertyName", &RolePropertyCell::PropertyName},
        {"PropertyValue", &RolePropertyCell::PropertyValue},
        {"LevelName", &RolePropertyCell::LevelName},
        {"PropertyName2", &RolePropertyCell::PropertyName2},
        {"UpgradeCost1", &RolePropertyCell::UpgradeCost1},
        {"UpgradeCost2", &RolePropertyCell::UpgradeCost2},
    }};

const UIWidgetTable<UIPlayerView> UIPlayerView::widgets{
    "UIPlayer",
    {
        {"ContentRoot/MaskBtn", &UIPlayerView::MaskBtn, &UIPlayerView::onMaskBtnClick},
        {"ContentRoot/RolePropertyList/RolePropertyListView/RolePropertyListContent", &UIPlayerView::RolePropertyGroup,
         RolePropertyCell::widgets.name()},
    }};

RolePropertyCell::RolePropertyCell(int32_t rowId, UIPlayerView* view) : id(rowId), mainView(view) {
    path = widgets.name();
}

void RolePropertyCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // Must precede onRefresh, which needs the bound handles.
    widgets.bind(*this);
    onRefresh();
}

void RolePropertyCell::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    if (const RoleLabels* labels = labelsFor(id)) {
        setText(PropertyName, labels->name);
        if (labels->name2) setText(PropertyName2, labels->name2);
        if (labels->levelName) setText(LevelName, labels->levelName);
        const BigInteger value = player.getPropertyValue(labels->propertyId);
        setText(PropertyValue, labels->percent ? CommonUtil::FormatNumberPercent(value, 2)
                                                            : CommonUtil::FormatNumber(value));
    }
    const int32_t* stored = player.role_property_level_array.find(id);
    // A property never raised has no stored entry and counts as level 0, so the first price shown
    // is that of level 1.
    const int32_t level = stored ? *stored : 0;
    setText(PropertyLevel, "Lv" + std::to_string(level));

    // The price sits in the row of the level to be reached: at level 7 it is read from row 8. A
    // result of 0, whether from a missing row or a free level, shows the message instead of a
    // number.
    const BigInteger next = levelPrice(level + 1, id);
    setText(UpgradeCost1, next > BigInteger(0) ? CommonUtil::FormatNumber(next) : GameString::STRING_COMMON_ERROR_10004);

    // Missing or free levels are skipped, not a stop.
    BigInteger sum(0);
    // Covers the ten levels of the second button. At level 7 it adds rows 8 to 17; if the table
    // ends at 12, just 8 to 12 count. With nothing to add, the cost reads as a formatted 0. Change
    // this bound together with the 10 in the widget table.
    for (int32_t i = 0; i < 10; ++i) {
        const BigInteger price = levelPrice(level + 1 + i, id);
        if (price > BigInteger(0)) sum = sum + price;
    }
    setText(UpgradeCost2, CommonUtil::FormatNumber(sum));
}

int RolePropertyCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const RolePropertyCell*>(&other);
    // Smaller ids come first; equal ids and other cell types return 1.
    return o && id < o->id ? -1 : 1;
}

void RolePropertyCell::onUpgradeBtnClick(int32_t count) {
    upgradeRoleProperty(DataManager::Instance().player, id, count);
    // Level, value and both prices all depend on the level, so the whole cell is redrawn after a
    // press.
    onRefresh();
}

void UIPlayerView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIPlayerView::Start() {
    UIBaseView::Start();
    initRolePropertyList();
}

void UIPlayerView::Update() { UIBaseView::Update(); }

void UIPlayerView::onInit(const std::string& v) { viewName = v; }

void UIPlayerView::onDestroy() { UIBaseView::onDestroy(); }

void UIPlayerView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIPlayer"); }

void UIPlayerView::clearRolePropertyList() {
    // Cells are cleared while alive, then deleted with the vector's contents.
    for (auto& cell : RolePropertyList) cell->Clear();
    RolePropertyList.clear();
}

void UIPlayerView::initRolePropertyList() {
    clearRolePropertyList();
    // These keys are the ones whose labels fill name2 and levelName as well. A further key would
    // need its entry in labelsFor.
    for (int32_t key = 1; key <= 3; ++key) RolePropertyList.push_back(std::make_unique<RolePropertyCell>(key, this));
    UIWrapGroup::sortCells(RolePropertyList);
    // Comes last, so the group is given the complete, sorted list.
    if (RolePropertyGroup) RolePropertyGroup->reset(RolePropertyList);
}
