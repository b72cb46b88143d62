#include "windows/role/UIRoleLadderViews.h"

#include "core/CommonUtil.h"
#include "core/NoticeManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/progression/GrowthLadders.h"
#include "windows/role/RoleWidgets.h"

namespace {

const char* const kRoleFormCellTemplate = "Prefabs/UI/WrapGroup/RoleFormCell";
const char* const kRoleStarCellTemplate = "Prefabs/UI/WrapGroup/RoleStarCell";
const char* const kSwordAdvanceCellTemplate = "Prefabs/UI/WrapGroup/SwordAdvanceCell";

template <class Cell>
int compareIds(const Cell& self, const WrapGroupCell& other) {
    const auto* o = dynamic_cast<const Cell*>(&other);
    return o && self.id < o->id ? -1 : 1;
}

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
    if (reached + 1 == id) return true;
    NoticeManager::Instance().addMessage("请先解锁上一级");
    return false;
}

}  // namespace

RoleFormCell::RoleFormCell(int32_t rowId, UIRoleFormView* view) : id(rowId), mainView(view) {
    path = kRoleFormCellTemplate;
}

void RoleFormCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    const std::string owner = "RoleFormCell";
    UnlockBtn = rolewidgets::find<UIScaleButton>(transform, owner, "UnlockBtn");
    rolewidgets::bindPress(UnlockBtn, this, &RoleFormCell::onUnlockBtnClick);
    Level = rolewidgets::find<engine::Text>(transform, owner, "Level");
    Property1 = rolewidgets::find<engine::Text>(transform, owner, "Property1");
    Property2 = rolewidgets::find<engine::Text>(transform, owner, "Property2");
    Property3 = rolewidgets::find<engine::Text>(transform, owner, "Property3");
    NeedLevel = rolewidgets::find<engine::Text>(transform, owner, "NeedLevel");
    ItemCount = rolewidgets::find<engine::Text>(transform, owner, "ItemCount");
    CoinCount = rolewidgets::find<engine::Text>(transform, owner, "CoinCount");
    ChooseState = rolewidgets::find<engine::Image>(transform, owner, "ChooseState");
    onRefresh();
}

void RoleFormCell::onRefresh() {
    const MstRoleForm* row = MasterManager::Instance().getRoleForm(id);
    if (!row) return;
    const PlyPlayer& player = DataManager::Instance().player;
    rolewidgets::setText(Level, row->name);
    rolewidgets::setText(Property1, rolewidgets::propertyText(row->property1));
    rolewidgets::setText(Property2, rolewidgets::propertyText(row->property2));
    rolewidgets::setText(Property3, rolewidgets::propertyText(row->property3));
    rolewidgets::setText(NeedLevel, "角色 Lv" + std::to_string(row->need_level));
    rolewidgets::setText(ItemCount, "菩提之心 x" + std::to_string(row->cost_item));
    rolewidgets::setText(CoinCount, "灵石 x" + CommonUtil::FormatNumber(BigInteger(row->cost_coin)));
    const bool owned = player.role_form_array.contains(id);
    const bool selected = owned && player.role_form_id == id;
    if (UnlockBtn) UnlockBtn->setString(!owned ? "解锁" : selected ? "取消" : "选择");
    rolewidgets::setShown(ChooseState, false);
    if (selected) rolewidgets::setShown(ChooseState, true);
}

int RoleFormCell::RealCompareTo(const WrapGroupCell& other) const { return compareIds(*this, other); }

void RoleFormCell::onUnlockBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (player.role_form_array.contains(id)) {
        if (player.role_form_id == id)
            removeRoleForm(player);
        else
            useRoleForm(player, id);
        if (mainView) mainView->refreshAll();
    } else {
        unlockRoleForm(player, id);
    }
    onRefresh();
}

void LadderCellWidgets::findWidgets(const std::string& owner) {
    UpgradeBtn = rolewidgets::find<UIScaleButton>(transform, owner, "UpgradeBtn");
    Level = rolewidgets::find<engine::Text>(transform, owner, "Level");
    Property = rolewidgets::find<engine::Text>(transform, owner, "Property");
    SwordLevel = rolewidgets::find<engine::Text>(transform, owner, "SwordLevel");
    ItemCount = rolewidgets::find<engine::Text>(transform, owner, "ItemCount");
    CoinCount = rolewidgets::find<engine::Text>(transform, owner, "CoinCount");
    FinishState = rolewidgets::find<engine::Text>(transform, owner, "FinishState");
    Bg = transform ? transform->gameObject().getComponent<engine::Image>() : nullptr;
    if (!Bg) engine::Debug::LogError(owner + ": no image on the cell root");
}

void LadderCellWidgets::drawReached(bool reached) {
    rolewidgets::setShown(UpgradeBtn, !reached);
    rolewidgets::setShown(FinishState, reached);
    if (Bg) Bg->setColor(rolewidgets::widgetColor(CommonUtil::GetColor(reached ? "#FFFFFF" : "#7E7E7E")));
}

RoleStarCell::RoleStarCell(int32_t rowId, UIRoleStarView* view) : mainView(view) {
    id = rowId;
    path = kRoleStarCellTemplate;
}

void RoleStarCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    findWidgets("RoleStarCell");
    rolewidgets::bindPress(UpgradeBtn, this, &RoleStarCell::onUpgradeBtnClick);
    onRefresh();
}

void RoleStarCell::onRefresh() {
    rolewidgets::setText(Level, "神元之力" + std::to_string(id) + "级");
    const MstRoleStar* row = MasterManager::Instance().getRoleStar(id);
    if (!row) return;
    rolewidgets::setText(Property, "获得属性：" + rolewidgets::propertyText(row->property));
    rolewidgets::setText(SwordLevel, "角色 Lv" + std::to_string(row->need_level));
    rolewidgets::setText(ItemCount, "神元石 x" + std::to_string(row->cost_item_count));
    rolewidgets::setText(CoinCount, "灵石 x" + CommonUtil::FormatNumber(BigInteger(row->cost_coin)));
    drawReached(DataManager::Instance().player.role_star_level >= id);
}

int RoleStarCell::RealCompareTo(const WrapGroupCell& other) const { return compareIds(*this, other); }

void RoleStarCell::onUpgradeBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (!nextInLine(player.role_star_level, id)) return;
    upgradeRoleStar(player);
    onRefresh();
}

SwordAdvanceCell::SwordAdvanceCell(int32_t rowId, UISwordAdvanceView* view) : mainView(view) {
    id = rowId;
    path = kSwordAdvanceCellTemplate;
}

void SwordAdvanceCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    findWidgets("SwordAdvanceCell");
    rolewidgets::bindPress(UpgradeBtn, this, &SwordAdvanceCell::onUpgradeBtnClick);
    onRefresh();
}

void SwordAdvanceCell::onRefresh() {
    rolewidgets::setText(Level, "化圣" + std::to_string(id) + "级");
    const MstSwordAdvance* row = MasterManager::Instance().getSwordAdvance(id);
    if (!row) return;
    rolewidgets::setText(Property, "获得属性：" + rolewidgets::propertyText(row->property));
    rolewidgets::setText(SwordLevel, "剑灵 Lv" + std::to_string(row->need_sword_level));
    rolewidgets::setText(ItemCount, "圣灵草 x" + std::to_string(row->cost_item_count));
    rolewidgets::setText(CoinCount, "灵石 x" + CommonUtil::FormatNumber(BigInteger(row->cost_coin)));
    drawReached(DataManager::Instance().player.sword_advance_level >= id);
}

int SwordAdvanceCell::RealCompareTo(const WrapGroupCell& other) const { return compareIds(*this, other); }

void SwordAdvanceCell::onUpgradeBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (!nextInLine(player.sword_advance_level, id)) return;
    upgradeSwordAdvance(player);
    onRefresh();
}

void UIRoleFormView::Awake() {
    UIBaseView::Awake();
    MaskBtn = engine::Handle<UIScaleButton>(
        rolewidgets::find<UIScaleButton>(&transform(), "UIRoleForm", "ContentRoot/MaskBtn"));
    rolewidgets::bindViewPress(MaskBtn.get(), *this, &UIRoleFormView::onMaskBtnClick);
    RoleFormGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/RoleFormList/RoleFormListView/RoleFormListContent", kRoleFormCellTemplate);
}

void UIRoleFormView::Start() {
    UIBaseView::Start();
    initRoleFormList();
}

void UIRoleFormView::Update() { UIBaseView::Update(); }
void UIRoleFormView::onInit(const std::string& v) { viewName = v; }
void UIRoleFormView::onDestroy() { UIBaseView::onDestroy(); }
void UIRoleFormView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleForm"); }

void UIRoleFormView::clearRoleFormList() {
    for (auto& cell : RoleFormList) cell->Clear();
    RoleFormList.clear();
}

void UIRoleFormView::initRoleFormList() {
    clearRoleFormList();
    fillList(RoleFormList, RoleFormGroup.get(), this, MasterManager::Instance().MstRoleFormDict);
}

void UIRoleFormView::refreshAll() {
    for (auto& cell : RoleFormList) cell->onRefresh();
}

void UIRoleStarView::Awake() {
    UIBaseView::Awake();
    MaskBtn = engine::Handle<UIScaleButton>(
        rolewidgets::find<UIScaleButton>(&transform(), "UIRoleStar", "ContentRoot/MaskBtn"));
    rolewidgets::bindViewPress(MaskBtn.get(), *this, &UIRoleStarView::onMaskBtnClick);
    RoleStarGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/RoleStarList/RoleStarListView/RoleStarListContent", kRoleStarCellTemplate);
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

void UIRoleStarView::initRoleStarList() {
    clearRoleStarList();
    fillList(RoleStarList, RoleStarGroup.get(), this, MasterManager::Instance().MstRoleStarDict);
}

void UISwordAdvanceView::Awake() {
    UIBaseView::Awake();
    MaskBtn = engine::Handle<UIScaleButton>(
        rolewidgets::find<UIScaleButton>(&transform(), "UISwordAdvance", "ContentRoot/MaskBtn"));
    rolewidgets::bindViewPress(MaskBtn.get(), *this, &UISwordAdvanceView::onMaskBtnClick);
    SwordAdvanceGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/SwordAdvanceList/SwordAdvanceListView/SwordAdvanceListContent",
        kSwordAdvanceCellTemplate);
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

void UISwordAdvanceView::initSwordAdvanceList() {
    clearSwordAdvanceList();
    fillList(SwordAdvanceList, SwordAdvanceGroup.get(), this, MasterManager::Instance().MstSwordAdvanceDict);
}
