/*
 * Runs a window where the player buys talent points, spends them on listed talents and takes them
 * back. Awake binds the widgets, then Start builds one cell per master row and draws the totals.
 * Clicks call the rule functions on the shared player object, and the redraw reads the player
 * again, so no level or total is cached here. A cell reports back to its window through mainView,
 * and the window reaches its cells through SpiritTalentList.
 */
#include "windows/talent/UISpiritTalentView.h"

#include <algorithm>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/SpiritTalentRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;

// Entries with a third element also attach a click handler. The table's name is the prefab path,
// which the constructor and the window's list entry both reuse, so it is written once.
const UIWidgetTable<SpiritTalentCell> SpiritTalentCell::widgets{
    "Prefabs/UI/WrapGroup/SpiritTalentCell",
    {
        {"StudyBtn", &SpiritTalentCell::StudyBtn, &SpiritTalentCell::onStudyBtnClick},
        {"Img", &SpiritTalentCell::Img},
        {"Name", &SpiritTalentCell::Name},
        {"Level", &SpiritTalentCell::Level},
        {"Desc", &SpiritTalentCell::Desc},
    }};

const UIWidgetTable<UISpiritTalentView> UISpiritTalentView::widgets{
    "UISpiritTalent",
    {
        {"ContentRoot/MaskBtn", &UISpiritTalentView::MaskBtn, &UISpiritTalentView::onMaskBtnClick},
        {"ContentRoot/RemainPoint", &UISpiritTalentView::RemainPoint},
        {"ContentRoot/UsePoint", &UISpiritTalentView::UsePoint},
        {"ContentRoot/CostCoin", &UISpiritTalentView::CostCoin},
        {"ContentRoot/UpgradeBtn", &UISpiritTalentView::UpgradeBtn, &UISpiritTalentView::onUpgradeBtnClick},
        {"ContentRoot/ResetBtn", &UISpiritTalentView::ResetBtn, &UISpiritTalentView::onResetBtnClick},
        {"ContentRoot/SpiritTalentList/SpiritTalentListView/SpiritTalentListContent",
         &UISpiritTalentView::SpiritTalentGroup, SpiritTalentCell::widgets.name()},
    }};

SpiritTalentCell::SpiritTalentCell(int32_t rowId, UISpiritTalentView* view) : id(rowId), mainView(view) {
    path = widgets.name();
}

// bind must come before onRefresh, because it fills the handles that onRefresh draws through.
void SpiritTalentCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void SpiritTalentCell::onRefresh() {
    const MstSpiritTalent* row = MasterManager::Instance().getSpiritTalent(id);
    // An id without a master row leaves the widgets as they were.
    if (!row) return;
    const PlySpiritTalent* held = DataManager::Instance().player.spirit_talent_array.find(id);
    // A talent the player has no entry for shows as level 0, for example 0/5 when level_limit is
    // 5.
    const int level = held ? held->level : 0;
    viewkit::setSprite(Img, row->path);
    setText(Name, row->name);
    setText(Level, "技能等级：" + std::to_string(level) + "/" + std::to_string(row->level_limit));
    setText(Desc, row->desc);
}

int SpiritTalentCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SpiritTalentCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void SpiritTalentCell::onStudyBtnClick() {
    studySpiritTalent(DataManager::Instance().player, id);  // refusals toast; both redraw either way
    onRefresh();
    // The window's totals depend on what was just spent, and the cell doesn't draw them.
    if (mainView) mainView->onRefresh();
}

void UISpiritTalentView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UISpiritTalentView::Start() {
    UIBaseView::Start();
    initSpiritTalentList();
    onRefresh();
}

void UISpiritTalentView::Update() { UIBaseView::Update(); }

void UISpiritTalentView::onInit(const std::string& v) { viewName = v; }

void UISpiritTalentView::onDestroy() { UIBaseView::onDestroy(); }

void UISpiritTalentView::onMaskBtnClick() { UIManager::Instance().CloseUI("UISpiritTalent"); }

void UISpiritTalentView::onUpgradeBtnClick() {
    // Rows stay untouched because none of them shows a point count.
    if (upgradeSpiritTalent(DataManager::Instance().player)) onRefresh();
}

void UISpiritTalentView::onResetBtnClick() {
    if (!resetSpiritTalent(DataManager::Instance().player)) return;
    // Every row shows a level that the reset may have changed, so the cells are redrawn as well as
    // the totals.
    for (auto& cell : SpiritTalentList) cell->onRefresh();
    onRefresh();
}

void UISpiritTalentView::clearSpiritTalentList() {
    // Clear has to run while the cells still exist; emptying the vector destroys them.
    for (auto& cell : SpiritTalentList) cell->Clear();
    SpiritTalentList.clear();
}

void UISpiritTalentView::initSpiritTalentList() {
    // Dropping the old cells first lets this run again without doubling the rows.
    clearSpiritTalentList();
    for (const auto& [id, row] : MasterManager::Instance().MstSpiritTalentDict)
        SpiritTalentList.push_back(std::make_unique<SpiritTalentCell>(row.id, this));
    // Sorting comes before the hand-over so that the group receives the cells already in order.
    UIWrapGroup::sortCells(SpiritTalentList);
    if (SpiritTalentGroup) SpiritTalentGroup->reset(SpiritTalentList);
}

void UISpiritTalentView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    const int bought = player.spirit_talent_level;
    const int spent = getSpiritTalentTotalPoint(player);
    // Free points never show below zero: 5 bought and 3 spent give 2, while 3 bought and 5 spent
    // give 0.
    setText(RemainPoint, std::to_string(std::max(bought - spent, 0)));
    setText(UsePoint, std::to_string(spent));
    // Prices are looked up by the number of the point to buy: with 4 bought, row 5 is read. No
    // such row means the maximum is reached, and a text says so in place of a price.
    const MstSpiritTalentPoint* next = MasterManager::Instance().getSpiritTalentPoint(bought + 1);
    setText(CostCoin, next ? CommonUtil::FormatNumber(next->cost_coin) : std::string("已达最多天赋点"));
}
