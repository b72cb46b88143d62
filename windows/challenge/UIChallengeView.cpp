/*
 * Lists the challenges from the master data and starts the chosen one from a detail panel. Awake
 * binds the widgets and hides the panel, then Start fills the list. A press on a cell goes through
 * onClickItemBtn, which stores the id, shows the panel and fills it; the challenge button then
 * passes that id to startChallenge. Success closes the whole window, while a refusal leaves the
 * panel open.
 */
#include "windows/challenge/UIChallengeView.h"

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// A std::string, so + works directly in the table below. It is built at start-up and must
// therefore stay above that table.
const std::string kDetail = "ContentRoot/ChallengeDetialPanel/ChallengeDetialContent/";

// Today's attempts at a challenge; 0 when never fought.
int32_t attemptsToday(int32_t id) {
    const PlyChallenge* entry = DataManager::Instance().player.challenge_array.find(id);
    return entry ? entry->count : 0;
}

// Used by both the row and the panel, so the two agree: 2 attempts with a limit of 5 give "2/5".
std::string countText(int32_t id, const MstChallenge& row) {
    return std::to_string(attemptsToday(id)) + "/" + std::to_string(row.limit_count);
}

}  // namespace

// Defined before the window's table because that one reads name() from it during start-up.
const UIWidgetTable<ChallengeCell> ChallengeCell::widgets{
    "Prefabs/UI/WrapGroup/ChallengeCell",
    {
        {"ClickBtn", &ChallengeCell::ClickBtn, &ChallengeCell::onClickBtnClick},
        {"Path", &ChallengeCell::Path},
        {"Count", &ChallengeCell::Count},
        {"Name", &ChallengeCell::Name},
        {"ChallengeType", &ChallengeCell::ChallengeType},
    }};

const UIWidgetTable<UIChallengeView> UIChallengeView::widgets{
    "UIChallenge",
    {
        {"ContentRoot/MaskBtn", &UIChallengeView::MaskBtn, &UIChallengeView::onMaskBtnClick},
        {"ContentRoot/ChallengeList/ChallengeListView/ChallengeListContent", &UIChallengeView::ChallengeGroup,
         ChallengeCell::widgets.name()},
        {"ContentRoot/ChallengeDetialPanel", &UIChallengeView::ChallengeDetialPanel},
        {"ContentRoot/ChallengeDetialPanel/ChallengeDetialPanelMaskBtn", &UIChallengeView::ChallengeDetialPanelMaskBtn,
         &UIChallengeView::onDetialPanelMaskBtnClick},
        {kDetail + "ChallengeBtn", &UIChallengeView::ChallengeBtn, &UIChallengeView::onChallengeBtnClick},
        {kDetail + "Name", &UIChallengeView::Name},
        {kDetail + "Count", &UIChallengeView::Count},
        {kDetail + "Level", &UIChallengeView::Level},
        {kDetail + "Desc", &UIChallengeView::Desc},
        {kDetail + "SuperEquipName", &UIChallengeView::SuperEquipName},
    }};

ChallengeCell::ChallengeCell(int32_t cellId, UIChallengeView* view) : id(cellId), mainView(view) {
    path = widgets.name();
}

void ChallengeCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // Fills the handles that onRefresh writes to, so the order matters.
    widgets.bind(*this);
    onRefresh();
}

void ChallengeCell::onRefresh() {
    const MstChallenge* row = MasterManager::Instance().getChallenge(id);
    if (!row) return;
    setText(Count, countText(id, *row));
    setText(Name, row->name, CommonUtil::getColorByQuality(row->level));
    // Only type 2 gets the resource label; every other value gets the equipment one.
    setText(ChallengeType, row->challenge_type == 2 ? "挑战类型-资源" : "挑战类型-装备");
}

// Sorts by ascending id: 2 against 5 gives -1, 5 against 2 gives 1.
int ChallengeCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const ChallengeCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void ChallengeCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(id);
}

void UIChallengeView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
    // Needs the panel handle, so it follows bind. The window thus opens with just the list,
    // whatever state the panel was in.
    showPanel(false);
}

void UIChallengeView::Start() {
    UIBaseView::Start();
    initChallengeList();
}

void UIChallengeView::Update() { UIBaseView::Update(); }

void UIChallengeView::onInit(const std::string& v) { viewName = v; }

void UIChallengeView::onDestroy() {}

void UIChallengeView::showPanel(bool on) {
    viewkit::show(ChallengeDetialPanel, on);
}

// A panel that was not found counts as hidden.
bool UIChallengeView::panelShown() const {
    const engine::GameObject* p = ChallengeDetialPanel.get();
    return p && p->activeSelf();
}

void UIChallengeView::clearChallengeList() {
    // Each cell is cleared while it still exists; the next line destroys it.
    for (auto& cell : ChallengeList) cell->Clear();
    ChallengeList.clear();
}

// Can be called again, since the old cells are dropped first. Each new cell keeps a raw pointer to
// this view, which owns it.
void UIChallengeView::initChallengeList() {
    clearChallengeList();
    for (const auto& [rowId, row] : MasterManager::Instance().MstChallengeDict)
        ChallengeList.push_back(std::make_unique<ChallengeCell>(row.id, this));
    UIWrapGroup::sortCells(ChallengeList);
    // Without a bound group the cells exist but are not handed over for display.
    if (ChallengeGroup) ChallengeGroup->reset(ChallengeList);
}

void UIChallengeView::onClickItemBtn(int32_t id) {
    // An id with no row hides the panel, so it cannot go on showing another challenge; the stored
    // choice is not changed.
    if (!MasterManager::Instance().getChallenge(id)) {
        showPanel(false);
        return;
    }
    // Must be set before the refresh, which takes no argument and reads the id from here.
    choose_challenge_id = id;
    showPanel(true);
    onDetialPanelRefresh();
}

void UIChallengeView::onDetialPanelRefresh() {
    const MstChallenge* row = MasterManager::Instance().getChallenge(choose_challenge_id);
    if (!row) return;
    // One colour, derived from the level, serves both the name and the level text, and matches the
    // name in the list.
    const ::Color colour = CommonUtil::getColorByQuality(row->level);
    setText(Count, countText(choose_challenge_id, *row));
    setText(Name, row->name, colour);
    setText(Level, StringManager::GetChallengeLevelString(row->level), colour);
    setText(Desc, row->reward_desc);
    // This text stays for any type other than 1, and also for type 1 when the unlock id has no
    // row.
    std::string equip = "无";
    if (row->challenge_type == 1)
        if (const MstSuperEquip* se = MasterManager::Instance().getSuperEquip(row->unlock_super_equip_id))
            equip = se->name;
    setText(SuperEquipName, equip);
}

void UIChallengeView::onChallengeBtnClick() {
    // On refusal nothing changes here: the choice and the panel stay, so the player can press
    // again or pick another row.
    if (!startChallenge(DataManager::Instance().player, choose_challenge_id)) return;
    // Dropped once the challenge has started, so a further press does not pass the same id again.
    choose_challenge_id = 0;
    showPanel(false);
    PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10009);
    // Kept last, so no member of the view is used after the request to close it.
    UIManager::Instance().CloseUI("UIChallenge");
}

void UIChallengeView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIChallenge"); }

// Closes just the panel; the window, its list and the stored choice remain.
void UIChallengeView::onDetialPanelMaskBtnClick() { showPanel(false); }
