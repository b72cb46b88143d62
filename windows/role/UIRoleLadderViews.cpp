/*
 * Draws three lists of upgrades from master data and the player's progress, and turns a press on a
 * row into an operation on the player. Each view binds its widgets in Awake and builds one cell
 * per table row in Start; a cell binds its own widgets once it is created and then draws itself.
 * Progress lives only in the player held by DataManager, so a cell has to be redrawn after a
 * change. Selecting or deselecting a form redraws the whole list, while a ladder press redraws
 * just its own row.
 */
#include "windows/role/UIRoleLadderViews.h"

#include "core/CommonUtil.h"
#include "core/NoticeManager.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/progression/GrowthLadders.h"
#include "windows/ViewKit.h"

using viewkit::setText;
using viewkit::show;

namespace {

// Yields -1 only if the other cell has the same type and a larger id, otherwise 1, and never 0. Id
// 2 against 5 gives -1, 5 against 2 gives 1; a cell of another type fails the cast and gives 1.
template <class Cell>
int compareIds(const Cell& self, const WrapGroupCell& other) {
    const auto* o = dynamic_cast<const Cell*>(&other);
    return o && self.id < o->id ? -1 : 1;
}

// Appends to the list without emptying it, so callers clear it first or every row would appear
// twice. Sorting comes before reset so that the group receives the cells in their final order. The
// list keeps ownership; with a null group the cells are still built but not handed over for
// layout.
template <class Cell, class View, class Table>
void fillList(std::vector<std::unique_ptr<Cell>>& list, UIWrapGroup* group, View* view, const Table& table) {
    for (const auto& [id, row] : table) {
        (void)row;
        list.push_back(std::make_unique<Cell>(id, view));
    }
    UIWrapGroup::sortCells(list);
    if (group) group->reset(list);
}

// Ladder levels go one at a time: only the level just above the reached one may be pressed.
bool nextInLine(int32_t reached, int32_t id) {
    // With level 3 reached, id 4 passes; id 5 is refused with the message, and so would be id 3,
    // whose button drawReached has already hidden.
    if (reached + 1 == id) return true;
    NoticeManager::Instance().addMessage("请先解锁上一级");
    return false;
}

// "[<property name>] <value>" for a table property.
std::string propertyText(const MstProperty& p) {
    return "[" + StringManager::GetPropertyString(p.id) + "] " +
           StringManager::GetPropertyValueStr(p.type, p.id, p.value);
}

// A template because the press handler is declared separately in each ladder cell and is not
// virtual, so the table needs the member pointer of the concrete type.
template <class Cell>
std::vector<UIWidget<Cell>> ladderWidgets() {
    return {
        {"UpgradeBtn", &Cell::UpgradeBtn, &Cell::onUpgradeBtnClick},
        {"Level", &Cell::Level},
        {"Property", &Cell::Property},
        {"SwordLevel", &Cell::SwordLevel},
        {"ItemCount", &Cell::ItemCount},
        {"CoinCount", &Cell::CoinCount},
        {"FinishState", &Cell::FinishState},
        {"", &Cell::Bg},
    };
}

}  // namespace

// The cell tables stay above the view tables: objects in one source file are initialised from top
// to bottom, and each view table reads its cell table's name while it is being built.
const UIWidgetTable<RoleFormCell> RoleFormCell::widgets{
    "Prefabs/UI/WrapGroup/RoleFormCell",
    {
        UIWidget<RoleFormCell>{"UnlockBtn", &RoleFormCell::UnlockBtn, &RoleFormCell::onUnlockBtnClick}.withLabel(),
        {"Level", &RoleFormCell::Level},
        {"Property1", &RoleFormCell::Property1},
        {"Property2", &RoleFormCell::Property2},
        {"Property3", &RoleFormCell::Property3},
        {"NeedLevel", &RoleFormCell::NeedLevel},
        {"ItemCount", &RoleFormCell::ItemCount},
        {"CoinCount", &RoleFormCell::CoinCount},
        {"ChooseState", &RoleFormCell::ChooseState},
    }};
const UIWidgetTable<RoleStarCell> RoleStarCell::widgets{"Prefabs/UI/WrapGroup/RoleStarCell",
                                                        ladderWidgets<RoleStarCell>()};
const UIWidgetTable<SwordAdvanceCell> SwordAdvanceCell::widgets{"Prefabs/UI/WrapGroup/SwordAdvanceCell",
                                                                ladderWidgets<SwordAdvanceCell>()};
const UIWidgetTable<UIRoleFormView> UIRoleFormView::widgets{
    "UIRoleForm",
    {
        {"ContentRoot/MaskBtn", &UIRoleFormView::MaskBtn, &UIRoleFormView::onMaskBtnClick},
        {"ContentRoot/RoleFormList/RoleFormListView/RoleFormListContent", &UIRoleFormView::RoleFormGroup,
         RoleFormCell::widgets.name()},
    }};
const UIWidgetTable<UIRoleStarView> UIRoleStarView::widgets{
    "UIRoleStar",
    {
        {"ContentRoot/MaskBtn", &UIRoleStarView::MaskBtn, &UIRoleStarView::onMaskBtnClick},
        {"ContentRoot/RoleStarList/RoleStarListView/RoleStarListContent", &UIRoleStarView::RoleStarGroup,
         RoleStarCell::widgets.name()},
    }};
const UIWidgetTable<UISwordAdvanceView> UISwordAdvanceView::widgets{
    "UISwordAdvance",
    {
        {"ContentRoot/MaskBtn", &UISwordAdvanceView::MaskBtn, &UISwordAdvanceView::onMaskBtnClick},
        {"ContentRoot/SwordAdvanceList/SwordAdvanceListView/SwordAdvanceListContent",
         &UISwordAdvanceView::SwordAdvanceGroup, SwordAdvanceCell::widgets.name()},
    }};

RoleFormCell::RoleFormCell(int32_t rowId, UIRoleFormView* view) : id(rowId), mainView(view) {
    path = widgets.name();
}

void RoleFormCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // Binding comes before the first draw, since the handles that onRefresh writes to start out
    // empty.
    widgets.bind(*this);
    onRefresh();
}

void RoleFormCell::onRefresh() {
    const MstRoleForm* row = MasterManager::Instance().getRoleForm(id);
    // Without a master row there is nothing to draw, so the widgets keep whatever they showed
    // before.
    if (!row) return;
    const PlyPlayer& player = DataManager::Instance().player;
    setText(Level, row->name);
    setText(Property1, propertyText(row->property1));
    setText(Property2, propertyText(row->property2));
    setText(Property3, propertyText(row->property3));
    setText(NeedLevel, "角色 Lv" + std::to_string(row->need_level));
    setText(ItemCount, "菩提之心 x" + std::to_string(row->cost_item));
    setText(CoinCount, "灵石 x" + CommonUtil::FormatNumber(BigInteger(row->cost_coin)));
    // A form counts as selected only if it is also owned. The caption names what the next press
    // will do and must match the branches of onUnlockBtnClick: unlock when not owned, deselect
    // when selected, select otherwise.
    const bool owned = player.role_form_array.contains(id);
    const bool selected = owned && player.role_form_id == id;
    if (UIScaleButton* b = UnlockBtn.get()) b->setString(!owned ? "解锁" : selected ? "取消" : "选择");
    show(ChooseState, false);
    if (selected) show(ChooseState, true);
}

int RoleFormCell::RealCompareTo(const WrapGroupCell& other) const { return compareIds(*this, other); }

void RoleFormCell::onUnlockBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (player.role_form_array.contains(id)) {
        if (player.role_form_id == id)
            removeRoleForm(player);
        else
            useRoleForm(player, id);
        // Selecting one form takes the mark away from another row, which would keep its old mark
        // and caption if only this cell were redrawn.
        if (mainView) mainView->refreshAll();
    } else {
        unlockRoleForm(player, id);
    }
    // Runs whatever the operation's outcome, because the row is drawn from the player's state and
    // not from a result. It also covers a cell that has no view.
    onRefresh();
}

// The button and the finish mark exclude each other. A reached row is tinted white, a row still
// ahead grey; the tint is skipped if the background is not bound.
void LadderCellWidgets::drawReached(bool reached) {
    show(UpgradeBtn, !reached);
    show(FinishState, reached);
    if (engine::Image* bg = Bg.get())
        bg->setColor(viewkit::widgetColor(CommonUtil::GetColor(reached ? "#FFFFFF" : "#7E7E7E")));
}

RoleStarCell::RoleStarCell(int32_t rowId, UIRoleStarView* view) : mainView(view) {
    // Assigned in the body because id belongs to the base class and cannot appear in this
    // initialiser list.
    id = rowId;
    path = widgets.name();
}

void RoleStarCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void RoleStarCell::onRefresh() {
    // Written before the lookup, so a row without master data still shows its level number.
    setText(Level, "神元之力" + std::to_string(id) + "级");
    const MstRoleStar* row = MasterManager::Instance().getRoleStar(id);
    if (!row) return;
    setText(Property, "获得属性：" + propertyText(row->property));
    setText(SwordLevel, "角色 Lv" + std::to_string(row->need_level));
    setText(ItemCount, "神元石 x" + std::to_string(row->cost_item_count));
    setText(CoinCount, "灵石 x" + CommonUtil::FormatNumber(BigInteger(row->cost_coin)));
    // At star level 3, rows 1 to 3 show as finished and row 4 onwards keep the button.
    drawReached(DataManager::Instance().player.role_star_level >= id);
}

int RoleStarCell::RealCompareTo(const WrapGroupCell& other) const { return compareIds(*this, other); }

void RoleStarCell::onUpgradeBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    // The upgrade call below takes no id, so this check is what ties the operation to the pressed
    // row.
    if (!nextInLine(player.role_star_level, id)) return;
    upgradeRoleStar(player);
    // One row is enough: when the level goes from id - 1 to id, the comparison with the level
    // changes for this row alone.
    onRefresh();
}

SwordAdvanceCell::SwordAdvanceCell(int32_t rowId, UISwordAdvanceView* view) : mainView(view) {
    id = rowId;
    path = widgets.name();
}

void SwordAdvanceCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void SwordAdvanceCell::onRefresh() {
    setText(Level, "化圣" + std::to_string(id) + "级");
    const MstSwordAdvance* row = MasterManager::Instance().getSwordAdvance(id);
    if (!row) return;
    setText(Property, "获得属性：" + propertyText(row->property));
    // The shared SwordLevel widget carries the sword's required level here, whereas the star cell
    // puts the role's required level into it.
    setText(SwordLevel, "剑灵 Lv" + std::to_string(row->need_sword_level));
    setText(ItemCount, "圣灵草 x" + std::to_string(row->cost_item_count));
    setText(CoinCount, "灵石 x" + CommonUtil::FormatNumber(BigInteger(row->cost_coin)));
    drawReached(DataManager::Instance().player.sword_advance_level >= id);
}

int SwordAdvanceCell::RealCompareTo(const WrapGroupCell& other) const { return compareIds(*this, other); }

void SwordAdvanceCell::onUpgradeBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    // Same gate as for the stars, but measured against the sword's own advance level; the two
    // ladders progress independently of each other.
    if (!nextInLine(player.sword_advance_level, id)) return;
    upgradeSwordAdvance(player);
    onRefresh();
}

void UIRoleFormView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIRoleFormView::Start() {
    UIBaseView::Start();
    // Relies on Awake having bound the group; otherwise the cells would be created without being
    // laid out.
    initRoleFormList();
}

void UIRoleFormView::Update() { UIBaseView::Update(); }
void UIRoleFormView::onInit(const std::string& v) { viewName = v; }
void UIRoleFormView::onDestroy() { UIBaseView::onDestroy(); }
void UIRoleFormView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleForm"); }

void UIRoleFormView::clearRoleFormList() {
    // Every cell gets its Clear call while it still exists; emptying the vector afterwards
    // destroys the cells.
    for (auto& cell : RoleFormList) cell->Clear();
    RoleFormList.clear();
}

// Can be called again to rebuild the rows from the master table, since the old cells are dropped
// first.
void UIRoleFormView::initRoleFormList() {
    clearRoleFormList();
    fillList(RoleFormList, RoleFormGroup.get(), this, MasterManager::Instance().MstRoleFormDict);
}

// Redraws the existing cells in place, without rebuilding the list or changing its order.
void UIRoleFormView::refreshAll() {
    for (auto& cell : RoleFormList) cell->onRefresh();
}

void UIRoleStarView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIRoleStarView::Start() {
    UIBaseView::Start();
    initRoleStarList();
}

void UIRoleStarView::Update() { UIBaseView::Update(); }
void UIRoleStarView::onInit(const std::string& v) { viewName = v; }
void UIRoleStarView::onDestroy() { UIBaseView::onDestroy(); }
void UIRoleStarView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleStar"); }

void UIRoleStarView::clearRoleStarList() {
    for (auto& cell : RoleStarList) cell->Clear();
    RoleStarList.clear();
}

// Unlike the form list, this one has no redraw of all rows; a press redraws the pressed cell
// itself.
void UIRoleStarView::initRoleStarList() {
    clearRoleStarList();
    fillList(RoleStarList, RoleStarGroup.get(), this, MasterManager::Instance().MstRoleStarDict);
}

void UISwordAdvanceView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UISwordAdvanceView::Start() {
    UIBaseView::Start();
    initSwordAdvanceList();
}

void UISwordAdvanceView::Update() { UIBaseView::Update(); }
void UISwordAdvanceView::onInit(const std::string& v) { viewName = v; }
void UISwordAdvanceView::onDestroy() { UIBaseView::onDestroy(); }
void UISwordAdvanceView::onMaskBtnClick() { UIManager::Instance().CloseUI("UISwordAdvance"); }

void UISwordAdvanceView::clearSwordAdvanceList() {
    for (auto& cell : SwordAdvanceList) cell->Clear();
    SwordAdvanceList.clear();
}

// The cells receive this view as a plain pointer, so they must not be used after the view is gone;
// owning them in the view's list keeps the lifetimes together.
void UISwordAdvanceView::initSwordAdvanceList() {
    clearSwordAdvanceList();
    fillList(SwordAdvanceList, SwordAdvanceGroup.get(), this, MasterManager::Instance().MstSwordAdvanceDict);
}
