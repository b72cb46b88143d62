#include "windows/role/UIGodLevelView.h"

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "player/progression/GrowthLadders.h"
#include "windows/role/RoleWidgets.h"

namespace {

struct GodPower {
    const char* nameFormat;
    int32_t propertyId;
    const char* emptyText;
};

const GodPower kPowers[3] = {
    {"朱雀之力(Lv {0})", 3, "属性：生命+0"},
    {"青龙之力(Lv {0})", 1, "属性：攻击+0"},
    {"玄武之力(Lv {0})", 2, "属性：防御+0"},
};

std::string replaceAll(std::string text, const std::string& mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
    return text;
}

int32_t godLevel(const PlyPlayer& p, int32_t type) {
    return type == 1 ? p.god_level_1 : type == 2 ? p.god_level_2 : p.god_level_3;
}

struct GodColumns {
    int32_t item;
    int32_t count;
    const BigInteger* value;
};

GodColumns columnsOf(const MstGodLevel& row, int32_t type) {
    if (type == 1) return {row.cost_item_1, row.cost_count_1, &row.add_value_1};
    if (type == 2) return {row.cost_item_2, row.cost_count_2, &row.add_value_2};
    return {row.cost_item_3, row.cost_count_3, &row.add_value_3};
}

}  // namespace

void UIGodLevelView::Awake() {
    UIBaseView::Awake();
    auto text = [this](const std::string& name) {
        return engine::Handle<engine::Text>(
            rolewidgets::find<engine::Text>(&transform(), "UIGodLevel", "ContentRoot/" + name));
    };
    auto button = [this](const std::string& name) {
        return engine::Handle<UIScaleButton>(
            rolewidgets::find<UIScaleButton>(&transform(), "UIGodLevel", "ContentRoot/" + name));
    };
    MaskBtn = button("MaskBtn");
    Name1 = text("Name1");
    Property1 = text("Property1");
    UpgradeCost1 = text("UpgradeCost1");
    UpgradeBtn1 = button("UpgradeBtn1");
    Name2 = text("Name2");
    Property2 = text("Property2");
    UpgradeCost2 = text("UpgradeCost2");
    UpgradeBtn2 = button("UpgradeBtn2");
    Name3 = text("Name3");
    Property3 = text("Property3");
    UpgradeCost3 = text("UpgradeCost3");
    UpgradeBtn3 = button("UpgradeBtn3");
    rolewidgets::bindViewPress(MaskBtn.get(), *this, &UIGodLevelView::onMaskBtnClick);
    rolewidgets::bindViewPress(UpgradeBtn1.get(), *this, &UIGodLevelView::onUpgradeBtnClick, int32_t{1});
    rolewidgets::bindViewPress(UpgradeBtn2.get(), *this, &UIGodLevelView::onUpgradeBtnClick, int32_t{2});
    rolewidgets::bindViewPress(UpgradeBtn3.get(), *this, &UIGodLevelView::onUpgradeBtnClick, int32_t{3});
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
    engine::Text* names[3] = {Name1.get(), Name2.get(), Name3.get()};
    engine::Text* properties[3] = {Property1.get(), Property2.get(), Property3.get()};
    engine::Text* costs[3] = {UpgradeCost1.get(), UpgradeCost2.get(), UpgradeCost3.get()};
    for (int32_t type = 1; type <= 3; ++type) {
        const GodPower& power = kPowers[type - 1];
        const int32_t level = godLevel(player, type);
        rolewidgets::setText(names[type - 1], replaceAll(power.nameFormat, "{0}", std::to_string(level)));

        if (const MstGodLevel* row = master.getGodLevel(level)) {
            const Property bonus(1, power.propertyId, *columnsOf(*row, type).value);
            rolewidgets::setText(properties[type - 1], "属性：" + StringManager::GetPropertyString(power.propertyId) +
                                                           StringManager::GetPropertyValueStr(bonus));
        } else {
            rolewidgets::setText(properties[type - 1], power.emptyText);
        }

        if (const MstGodLevel* next = master.getGodLevel(level + 1)) {
            const GodColumns cost = columnsOf(*next, type);
            rolewidgets::setText(costs[type - 1],
                                 "消耗 " + master.getItemName(cost.item) + " " +
                                     CommonUtil::FormatNumber(getItemCount(player, cost.item)) + "/" +
                                     CommonUtil::FormatNumber(BigInteger(cost.count)));
        } else {
            rolewidgets::setText(costs[type - 1], "已达最大等级");
        }
    }
}

void UIGodLevelView::onUpgradeBtnClick(int32_t godType) {
    if (upgradeGodLevel(DataManager::Instance().player, godType)) onRefresh();
}
