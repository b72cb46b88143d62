/*
 * Implements three role talent windows and the list's cell. The main window shows up to six slots
 * from the player's role_talent_array and a detail panel for the slot in choose_pos, where a
 * talent can be rerolled and its candidate taken or dropped. Its handlers change the player
 * through the talent rules and then redraw from the player, so the widgets hold no state of their
 * own. The list window builds one cell per master row, and a clicked cell passes its id to the
 * detail window through DataManager's viewCallBackParam.
 */
#include "windows/talent/UIRoleTalentView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Engine.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "player/progression/TalentRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;
using viewkit::show;

namespace {

// Path prefix of the detail panel's widgets. It must stay above the widget tables: statics in one
// source file are initialised from top to bottom, and the table uses this string while it is
// built.
const std::string kDetial = "ContentRoot/RoleTalentDetialPanel/RoleTalentDetialContent/";
// Item ids of the three stones, paired by index with the names below and with RefreshCostItem1 to
// 3. Changing the order of one means changing all three.
constexpr int32_t kLuckStones[3] = {1331, 1332, 1333};
// The trailing space separates the name from the count appended to it.
const char* const kLuckStoneNames[3] = {"气运石 ", "珍品气运石 ", "传说气运石 "};

// Slots, panel, list cells and detail window all draw frames through this, so a quality looks the
// same in each.
void drawFrame(const engine::Handle<engine::Image>& image, int quality) {
    viewkit::setSprite(image, MasterManager::getTalentQualityPath(quality));
}

void drawName(const engine::Handle<engine::Text>& label, const MstRoleTalent& row) {
    setText(label, row.name, CommonUtil::getColorByQuality(row.quality));
}

using V = UIRoleTalentView;

}  // namespace

// A number at the end of an entry is the argument for its handler. The six slot buttons share
// onRoleTalentClick with positions 1 to 6, and the three reroll buttons share one handler with
// types 1 to 3.
const UIWidgetTable<UIRoleTalentView> UIRoleTalentView::widgets{
    "UIRoleTalent",
    {
        {"ContentRoot/MaskBtn", &V::MaskBtn, &V::onMaskBtnClick},
        {"ContentRoot/FirstTips", &V::FirstTips},
        {"ContentRoot/RefreshBtn", &V::RefreshBtn, &V::onRefreshBtnClick},
        {"ContentRoot/SecondTips", &V::SecondTips},
        {"ContentRoot/OpenAllBtn", &V::OpenAllBtn, &V::onOpenAllBtnClick},
        UIWidget<V>{"ContentRoot/RoleTalent1", &V::RoleTalent1, &V::onRoleTalentClick, 1}.withLabel(),
        UIWidget<V>{"ContentRoot/RoleTalent2", &V::RoleTalent2, &V::onRoleTalentClick, 2}.withLabel(),
        UIWidget<V>{"ContentRoot/RoleTalent3", &V::RoleTalent3, &V::onRoleTalentClick, 3}.withLabel(),
        UIWidget<V>{"ContentRoot/RoleTalent4", &V::RoleTalent4, &V::onRoleTalentClick, 4}.withLabel(),
        UIWidget<V>{"ContentRoot/RoleTalent5", &V::RoleTalent5, &V::onRoleTalentClick, 5}.withLabel(),
        UIWidget<V>{"ContentRoot/RoleTalent6", &V::RoleTalent6, &V::onRoleTalentClick, 6}.withLabel(),
        {"ContentRoot/RoleTalentDetialPanel", &V::RoleTalentDetialPanel},
        {"ContentRoot/RoleTalentDetialPanel/RoleTalentDetialPanelMaskBtn", &V::RoleTalentDetialPanelMaskBtn,
         &V::onRoleTalentDetialPanelMaskBtnClick},
        {kDetial + "Quality", &V::Quality},
        {kDetial + "Name", &V::Name},
        {kDetial + "Desc", &V::Desc},
        {kDetial + "RoleTalentDetialRefreshBtn1", &V::RoleTalentDetialRefreshBtn1,
         &V::onRoleTalentDetialRefreshBtnClick, 1},
        {kDetial + "RoleTalentDetialRefreshBtn2", &V::RoleTalentDetialRefreshBtn2,
         &V::onRoleTalentDetialRefreshBtnClick, 2},
        {kDetial + "RoleTalentDetialRefreshBtn3", &V::RoleTalentDetialRefreshBtn3,
         &V::onRoleTalentDetialRefreshBtnClick, 3},
        {kDetial + "RefreshCostItem1", &V::RefreshCostItem1},
        {kDetial + "RefreshCostItem2", &V::RefreshCostItem2},
        {kDetial + "RefreshCostItem3", &V::RefreshCostItem3},
        {kDetial + "NewQuality", &V::NewQuality},
        {kDetial + "NewName", &V::NewName},
        {kDetial + "NewDesc", &V::NewDesc},
        {kDetial + "RoleTalentDetialReplaceBtn", &V::RoleTalentDetialReplaceBtn, &V::onRoleTalentDetialReplaceBtnClick},
        {kDetial + "RoleTalentDetialRemoveBtn", &V::RoleTalentDetialRemoveBtn, &V::onRoleTalentDetialRemoveBtnClick},
    }};

// The cell's button and frame sit on its own root.
const UIWidgetTable<RoleTalentCell> RoleTalentCell::widgets{
    "Prefabs/UI/WrapGroup/RoleTalentCell",
    {
        {"", &RoleTalentCell::ClickBtn, &RoleTalentCell::onClickBtnClick},
        {"", &RoleTalentCell::Quality},
        {"Text", &RoleTalentCell::Name},
    }};

// Reads RoleTalentCell::widgets.name() while it is being initialised, so that table has to be
// defined above this one.
const UIWidgetTable<UIRoleTalentListView> UIRoleTalentListView::widgets{
    "UIRoleTalentList",
    {
        {"ContentRoot/MaskBtn", &UIRoleTalentListView::MaskBtn, &UIRoleTalentListView::onMaskBtnClick},
        {"ContentRoot/RoleTalentList/RoleTalentListView/RoleTalentListContent", &UIRoleTalentListView::RoleTalentGroup,
         RoleTalentCell::widgets.name()},
    }};

const UIWidgetTable<UIRoleTalentDetialView> UIRoleTalentDetialView::widgets{
    "UIRoleTalentDetial",
    {
        {"ContentRoot/MaskBtn", &UIRoleTalentDetialView::MaskBtn, &UIRoleTalentDetialView::onMaskBtnClick},
        {"ContentRoot/Quality", &UIRoleTalentDetialView::Quality},
        {"ContentRoot/Name", &UIRoleTalentDetialView::Name},
        {"ContentRoot/Desc", &UIRoleTalentDetialView::Desc},
    }};

// ---- UIRoleTalent

void UIRoleTalentView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
    // Needs the handle that bind has just filled.
    show(RoleTalentDetialPanel, false);
    // Positions start at 1, so 0 means that no slot is chosen.
    choose_pos = 0;
}

void UIRoleTalentView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIRoleTalentView::Update() { UIBaseView::Update(); }

void UIRoleTalentView::onInit(const std::string& v) { viewName = v; }

void UIRoleTalentView::onDestroy() { UIBaseView::onDestroy(); }

void UIRoleTalentView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleTalent"); }

// Reachable while the player has no talents: onRefresh hides this button as soon as the array has
// an entry. Nothing is redrawn when the rule returns false.
void UIRoleTalentView::onRefreshBtnClick() {
    if (refreshRoleTalent(DataManager::Instance().player)) onRefresh();
}

void UIRoleTalentView::onOpenAllBtnClick() { UIManager::Instance().OpenUI("UIRoleTalentList"); }

// Opens the panel for a slot the player really has; a position without an entry is ignored.
// choose_pos is set before the panel is drawn, because onDetialPanelRefresh looks the slot up by
// it.
void UIRoleTalentView::onRoleTalentClick(int pos) {
    if (!DataManager::Instance().player.role_talent_array.find(pos)) return;
    choose_pos = pos;
    show(RoleTalentDetialPanel, true);
    onDetialPanelRefresh();
    onRefresh();
}

void UIRoleTalentView::onRoleTalentDetialPanelMaskBtnClick() {
    show(RoleTalentDetialPanel, false);
    // Forgets the slot along with hiding the panel, so the panel handlers no longer refer to it.
    choose_pos = 0;
}

// The type comes unchanged from the widget table, 1 to 3 for the three reroll buttons. The slot is
// looked up first, so the rule is not called for a position without an entry.
void UIRoleTalentView::onRoleTalentDetialRefreshBtnClick(int type) {
    PlyPlayer& player = DataManager::Instance().player;
    if (!player.role_talent_array.find(choose_pos)) return;
    refreshRoleTalentByPos(player, choose_pos, type);  // refusals toast; the panel redraws either way
    onDetialPanelRefresh();
    onRefresh();
}

void UIRoleTalentView::onRoleTalentDetialReplaceBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (!player.role_talent_array.find(choose_pos)) return;
    replaceRoleTalentByPos(player, choose_pos);
    onDetialPanelRefresh();
    onRefresh();
    // Sent after the rule has run and this window is redrawn, so listeners read the player's state
    // as it is after the replacement call. The reroll and remove handlers send no such event.
    engine().events().broadcast("OnUILobbyRefreshTalent");
}

void UIRoleTalentView::onRoleTalentDetialRemoveBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (!player.role_talent_array.find(choose_pos)) return;
    removeRoleTalentByPos(player, choose_pos);
    // The panel is redrawn from the slot; once its new_talent_id is 0, the candidate widgets and
    // both buttons disappear.
    onDetialPanelRefresh();
    onRefresh();
}

// Switches the window between two looks. With an empty array it shows the first tips and the
// refresh button; with at least one talent it shows the second tips and the open-all button. The
// slots are then redrawn one by one.
void UIRoleTalentView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    const bool rolled = !player.role_talent_array.empty();
    show(FirstTips, !rolled);
    show(RefreshBtn, !rolled);
    show(SecondTips, rolled);
    show(OpenAllBtn, rolled);
    // Pointers to the handles let the loop treat six separate members as an array. Positions count
    // from 1 and the array from 0, so position 6 is slots[5].
    const engine::Handle<UIScaleButton>* slots[6] = {&RoleTalent1, &RoleTalent2, &RoleTalent3,
                                                     &RoleTalent4, &RoleTalent5, &RoleTalent6};
    for (int pos = 1; pos <= 6; ++pos) {
        UIScaleButton* button = slots[pos - 1]->get();
        if (!button) continue;
        const PlyRoleTalent* slot = player.role_talent_array.find(pos);
        // A position without an entry hides its button: with entries 1 to 4, buttons 5 and 6 are
        // inactive. It is also what brings a button back once its slot is filled.
        button->gameObject().setActive(slot != nullptr);
        if (!slot) continue;
        const MstRoleTalent* row = MasterManager::Instance().getRoleTalent(slot->talent_id);
        if (!row) continue;  // keeps its last look
        drawFrame(button->btnImage, row->quality);
        button->setString(row->name);
        button->setStringColor(CommonUtil::getColorByQuality(row->quality));
    }
}

// Redraws the panel for choose_pos in three parts: the held talent, the stone counts and the
// candidate. Without a slot at that position it changes nothing. A held talent missing from the
// master data skips just its own part.
void UIRoleTalentView::onDetialPanelRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    const PlyRoleTalent* slot = player.role_talent_array.find(choose_pos);
    if (!slot) return;
    const MasterManager& master = MasterManager::Instance();
    if (const MstRoleTalent* held = master.getRoleTalent(slot->talent_id)) {
        drawFrame(Quality, held->quality);
        drawName(Name, *held);
        setText(Desc, held->desc);
    }
    const engine::Handle<engine::Text>* counts[3] = {&RefreshCostItem1, &RefreshCostItem2, &RefreshCostItem3};
    // Drawn before the candidate part, which can return early, so the counts are up to date in
    // either case.
    for (int i = 0; i < 3; ++i)
        setText(*counts[i], kLuckStoneNames[i] + CommonUtil::FormatNumber(getItemCount(player, kLuckStones[i])));

    // A new_talent_id of 0 means no candidate is waiting. Both branches set the same five widgets,
    // so nothing from a slot viewed earlier remains; a widget added to one branch belongs in the
    // other too.
    if (slot->new_talent_id != 0) {
        const MstRoleTalent* candidate = master.getRoleTalent(slot->new_talent_id);
        if (!candidate) return;  // the candidate widgets keep their last look
        show(NewQuality, true);
        drawFrame(NewQuality, candidate->quality);
        drawName(NewName, *candidate);
        setText(NewDesc, candidate->desc);
        show(RoleTalentDetialReplaceBtn, true);
        show(RoleTalentDetialRemoveBtn, true);
    } else {
        show(NewQuality, false);
        // The name and description are emptied, not hidden, so the other branch only has to set
        // their text again.
        setText(NewName, "");
        setText(NewDesc, "");
        show(RoleTalentDetialReplaceBtn, false);
        show(RoleTalentDetialRemoveBtn, false);
    }
}

// ---- RoleTalentCell

RoleTalentCell::RoleTalentCell(int32_t rowId, UIRoleTalentListView* view) : id(rowId), mainView(view) {
    // The same prefab path that the list window's table gives to RoleTalentGroup.
    path = widgets.name();
}

// The constructor knows just the row id. The widgets are bound here, once the cell's object
// exists, and onRefresh can draw only after that.
void RoleTalentCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void RoleTalentCell::onRefresh() {
    const MstRoleTalent* row = MasterManager::Instance().getRoleTalent(id);
    // An id without a master row leaves the cell as the prefab has it.
    if (!row) return;
    drawFrame(Quality, row->quality);
    drawName(Name, *row);
}

// Orders cells by ascending id: 3 against 7 gives -1 and 7 against 3 gives 1. A cell of another
// type fails the cast and gives 1.
int RoleTalentCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const RoleTalentCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void RoleTalentCell::onClickBtnClick() {
    ParamInfo param;
    param.intParam1 = id;
    // Must be set before OpenUI, since the detail window reads intParam1 in its Start. Assigning a
    // whole new ParamInfo also drops values left by an earlier user of this shared field.
    DataManager::Instance().viewCallBackParam = param;
    UIManager::Instance().OpenUI("UIRoleTalentDetial");
}

// ---- UIRoleTalentList

void UIRoleTalentListView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIRoleTalentListView::Start() {
    UIBaseView::Start();
    initRoleTalentList();
}

void UIRoleTalentListView::Update() { UIBaseView::Update(); }

void UIRoleTalentListView::onInit(const std::string& v) { viewName = v; }

void UIRoleTalentListView::onDestroy() { UIBaseView::onDestroy(); }

void UIRoleTalentListView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleTalentList"); }

void UIRoleTalentListView::clearRoleTalentList() {
    // Each cell is cleared while it still exists; emptying the vector then destroys the cells,
    // which it owns.
    for (auto& cell : RoleTalentList) cell->Clear();
    RoleTalentList.clear();
}

// Rebuilds the list from the master data. Clearing first keeps a second call from doubling it: 40
// rows give 40 cells again, not 80.
void UIRoleTalentListView::initRoleTalentList() {
    clearRoleTalentList();
    for (const auto& [id, row] : MasterManager::Instance().MstRoleTalentDict)
        RoleTalentList.push_back(std::make_unique<RoleTalentCell>(row.id, this));
    // Sorted before the group receives the list, so the display does not depend on the
    // dictionary's own order.
    UIWrapGroup::sortCells(RoleTalentList);
    if (RoleTalentGroup) RoleTalentGroup->reset(RoleTalentList);
}

// ---- UIRoleTalentDetial

void UIRoleTalentDetialView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIRoleTalentDetialView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIRoleTalentDetialView::Update() { UIBaseView::Update(); }

void UIRoleTalentDetialView::onInit(const std::string& v) { viewName = v; }

void UIRoleTalentDetialView::onDestroy() { UIBaseView::onDestroy(); }

void UIRoleTalentDetialView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleTalentDetial"); }

void UIRoleTalentDetialView::onRefresh() {
    // The id was left by the clicked list cell. The parameter is shared by the whole program, so
    // it is read as the window starts and not kept.
    const MstRoleTalent* row = MasterManager::Instance().getRoleTalent(DataManager::Instance().viewCallBackParam.intParam1);
    // An unknown id leaves the window with its template contents.
    if (!row) return;
    drawFrame(Quality, row->quality);
    drawName(Name, *row);
    setText(Desc, row->desc);
}
