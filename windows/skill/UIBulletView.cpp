/*
 * Runs the energy bullet window, where five table rows supply both the widget bindings and the
 * drawing loop. Awake binds, Start draws, and a press passes the upgrade id to upgradeBullet, with
 * a redraw on success. The texts join the player's level with two master rows: the current level
 * gives the effect, the next one the price.
 */
#include "windows/skill/UIBulletView.h"

#include <vector>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/BulletRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// The row number is appended to this, so row 2 is looked up under ".../Blood2/".
const char* const kRowRoot = "ContentRoot/BulletList/BulletListView/BulletListContent/Blood";
// Id of the first row; the others follow without gaps, and kFirstId + index is relied on both for
// binding and for drawing.
constexpr int32_t kFirstId = 11001;

using TextField = engine::Handle<engine::Text> UIBulletView::*;

// Row N (upgrade 11000 + N): its name prefix and fields.
struct BulletRow {
    const char* prefix;
    TextField Name, Desc, CostItem;
    engine::Handle<UIScaleButton> UIBulletView::*UpgradeBtn;
};

// The order must follow the ids: index 0 is 11001, index 4 is 11005.
const BulletRow kRows[5] = {
    {"重伤", &UIBulletView::Name1, &UIBulletView::Desc1, &UIBulletView::CostItem1, &UIBulletView::UpgradeBtn1},
    {"迅捷", &UIBulletView::Name2, &UIBulletView::Desc2, &UIBulletView::CostItem2, &UIBulletView::UpgradeBtn2},
    {"聚合", &UIBulletView::Name3, &UIBulletView::Desc3, &UIBulletView::CostItem3, &UIBulletView::UpgradeBtn3},
    {"纯粹", &UIBulletView::Name4, &UIBulletView::Desc4, &UIBulletView::CostItem4, &UIBulletView::UpgradeBtn4},
    {"虚幻", &UIBulletView::Name5, &UIBulletView::Desc5, &UIBulletView::CostItem5, &UIBulletView::UpgradeBtn5},
};

std::vector<UIWidget<UIBulletView>> bulletWidgets() {
    std::vector<UIWidget<UIBulletView>> rows = {
        {"ContentRoot/MaskBtn", &UIBulletView::MaskBtn, &UIBulletView::onMaskBtnClick},
    };
    for (int32_t n = 1; n <= 5; ++n) {
        const BulletRow& row = kRows[n - 1];
        const std::string at = kRowRoot + std::to_string(n) + "/";
        rows.push_back({at + "Name", row.Name});
        rows.push_back({at + "Desc", row.Desc});
        rows.push_back({at + "CostItem", row.CostItem});
        // The handler gets the upgrade id, not the row number: row 3 passes 11001 + 3 - 1 = 11003.
        rows.push_back({at + "UpgradeBtn", row.UpgradeBtn, &UIBulletView::onUpgradeBtnClick, kFirstId + n - 1});
    }
    return rows;
}

// A level row lacking the entry for this upgrade counts as no row.
const int32_t* entry(const MstBullet* row, const std::map<int32_t, int32_t> MstBullet::*column, int32_t id) {
    // The column argument picks costArray or paramArray, so one lookup serves both. The result
    // points into the master row and is null if the row or the id is absent.
    if (!row) return nullptr;
    auto it = (row->*column).find(id);
    return it == (row->*column).end() ? nullptr : &it->second;
}

// Values are stored in hundredths of a percent: 150 becomes "1.50".
std::string percent(int32_t v) { return CommonUtil::FormatFixed(static_cast<float>(v) / 100.0f, 2); }

// Builds the effect line for one upgrade. A null v, as for a level with no master entry, is shown
// as 0.
std::string effectText(int32_t id, const int32_t* v) {
    switch (id) {
    case 11001: return "提高元气弹" + (v ? percent(*v) : std::string("0")) + "%伤害";
    case 11002: return "提高元气弹" + (v ? percent(*v) : std::string("0")) + "%飞行速度";
    case 11003: return "元气弹有" + (v ? percent(*v) : std::string("0")) + "%的概率造成范围伤害";
    case 11004: return "元气弹有" + (v ? percent(*v) : std::string("0")) + "%的概率造成3倍总伤害";
    // Reached by 11005 from onRefresh; its value is a plain number of splits, so it is not divided
    // by 100.
    default: return "元气弹分裂" + std::to_string(v ? *v : 0) + "个";
    }
}

}  // namespace

const UIWidgetTable<UIBulletView> UIBulletView::widgets{"UIBullet", bulletWidgets()};

void UIBulletView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIBulletView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIBulletView::Update() { UIBaseView::Update(); }

void UIBulletView::onInit(const std::string& v) { viewName = v; }

void UIBulletView::onDestroy() { UIBaseView::onDestroy(); }

void UIBulletView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIBullet"); }

void UIBulletView::onUpgradeBtnClick(int32_t id) {
    if (upgradeBullet(DataManager::Instance().player, id)) onRefresh();
}

void UIBulletView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    MasterManager& master = MasterManager::Instance();
    for (int i = 0; i < 5; ++i) {
        const BulletRow& row = kRows[i];
        const int32_t id = kFirstId + i;
        const PlyBullet* bullet = player.bullet_array.find(id);
        // An upgrade never bought has no entry and counts as level 0.
        const int32_t level = bullet ? bullet->level : 0;
        setText(this->*row.Name, std::string(row.prefix) + "(Lv" + std::to_string(level) + ")");
        // The price stands in the row of the level to be reached: at level 2 it comes from row 3,
        // while the effect below comes from row 2.
        const int32_t* cost = entry(master.getBullet(level + 1), &MstBullet::costArray, id);
        // The id doubles as the id of the item that pays for the upgrade. With no next price, the
        // fixed message takes the place of the count.
        setText(this->*row.CostItem, cost ? master.getItemName(id) + " " + getItemCount(player, id).toString() + "/" +
                                                std::to_string(*cost)
                                          : GameString::STRING_COMMON_ERROR_10004);
        setText(this->*row.Desc, effectText(id, entry(master.getBullet(level), &MstBullet::paramArray, id)));
    }
}
