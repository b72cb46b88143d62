#include "windows/challenge/UIChallengeView.h"

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/challenge/ChallengeWidgets.h"

namespace {

const char* const kCellTemplate = "Prefabs/UI/WrapGroup/ChallengeCell";
const std::string kDetail = "ContentRoot/ChallengeDetialPanel/ChallengeDetialContent/";

// Today's attempts at a challenge; 0 when never fought.
int32_t attemptsToday(int32_t id) {
    const PlyChallenge* entry = DataManager::Instance().player.challenge_array.find(id);
    return entry ? entry->count : 0;
}

std::string countText(int32_t id, const MstChallenge& row) {
    return std::to_string(attemptsToday(id)) + "/" + std::to_string(row.limit_count);
}

}  // namespace

ChallengeCell::ChallengeCell(int32_t cellId, UIChallengeView* view) : id(cellId), mainView(view) {
    path = kCellTemplate;
}

void ChallengeCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    using challengewidgets::find;
    ClickBtn = find<UIScaleButton>(transform, "ChallengeCell", "ClickBtn");
    Path = find<engine::Image>(transform, "ChallengeCell", "Path");
    Count = find<engine::Text>(transform, "ChallengeCell", "Count");
    Name = find<engine::Text>(transform, "ChallengeCell", "Name");
    ChallengeType = find<engine::Text>(transform, "ChallengeCell", "ChallengeType");
    // The cell lives as long as its button: the view clears both together.
    if (UIScaleButton* b = ClickBtn.get()) b->onClick.addListener([this] { onClickBtnClick(); });
    onRefresh();
}

void ChallengeCell::onRefresh() {
    const MstChallenge* row = MasterManager::Instance().getChallenge(id);
    if (!row) return;
    challengewidgets::setText(Count, countText(id, *row));
    challengewidgets::setText(Name, row->name, CommonUtil::getColorByQuality(row->level));
    challengewidgets::setText(ChallengeType, row->challenge_type == 2 ? "挑战类型-资源" : "挑战类型-装备");
}

int ChallengeCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const ChallengeCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void ChallengeCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(id);
}

void UIChallengeView::Awake() {
    UIBaseView::Awake();
    using challengewidgets::find;
    engine::Transform* root = &transform();
    MaskBtn = find<UIScaleButton>(root, "UIChallenge", "ContentRoot/MaskBtn");
    ChallengeGroup = std::make_unique<UIWrapGroup>(
        root, "ContentRoot/ChallengeList/ChallengeListView/ChallengeListContent", kCellTemplate);
    engine::GameObject* panel = UIUtil::FindObj(root, "ContentRoot/ChallengeDetialPanel");
    if (!panel) engine::Debug::LogError("UIChallenge: no ContentRoot/ChallengeDetialPanel in its template");
    ChallengeDetialPanel = engine::Handle<engine::GameObject>(panel);
    ChallengeDetialPanelMaskBtn =
        find<UIScaleButton>(root, "UIChallenge", "ContentRoot/ChallengeDetialPanel/ChallengeDetialPanelMaskBtn");
    ChallengeBtn = find<UIScaleButton>(root, "UIChallenge", kDetail + "ChallengeBtn");
    Name = find<engine::Text>(root, "UIChallenge", kDetail + "Name");
    Count = find<engine::Text>(root, "UIChallenge", kDetail + "Count");
    Level = find<engine::Text>(root, "UIChallenge", kDetail + "Level");
    Desc = find<engine::Text>(root, "UIChallenge", kDetail + "Desc");
    SuperEquipName = find<engine::Text>(root, "UIChallenge", kDetail + "SuperEquipName");

    challengewidgets::bindPress(MaskBtn, *this, [](UIChallengeView& v) { v.onMaskBtnClick(); });
    challengewidgets::bindPress(ChallengeDetialPanelMaskBtn, *this,
                                [](UIChallengeView& v) { v.onDetialPanelMaskBtnClick(); });
    challengewidgets::bindPress(ChallengeBtn, *this, [](UIChallengeView& v) { v.onChallengeBtnClick(); });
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
    if (engine::GameObject* p = ChallengeDetialPanel.get()) p->setActive(on);
}

bool UIChallengeView::panelShown() const {
    const engine::GameObject* p = ChallengeDetialPanel.get();
    return p && p->activeSelf();
}

void UIChallengeView::clearChallengeList() {
    for (auto& cell : ChallengeList) cell->Clear();
    ChallengeList.clear();
}

void UIChallengeView::initChallengeList() {
    clearChallengeList();
    for (const auto& [rowId, row] : MasterManager::Instance().MstChallengeDict)
        ChallengeList.push_back(std::make_unique<ChallengeCell>(row.id, this));
    UIWrapGroup::sortCells(ChallengeList);
    if (ChallengeGroup) ChallengeGroup->reset(ChallengeList);
}

void UIChallengeView::onClickItemBtn(int32_t id) {
    if (!MasterManager::Instance().getChallenge(id)) {
        showPanel(false);
        return;
    }
    choose_challenge_id = id;
    showPanel(true);
    onDetialPanelRefresh();
}

void UIChallengeView::onDetialPanelRefresh() {
    const MstChallenge* row = MasterManager::Instance().getChallenge(choose_challenge_id);
    if (!row) return;
    const ::Color colour = CommonUtil::getColorByQuality(row->level);
    challengewidgets::setText(Count, countText(choose_challenge_id, *row));
    challengewidgets::setText(Name, row->name, colour);
    challengewidgets::setText(Level, StringManager::GetChallengeLevelString(row->level), colour);
    challengewidgets::setText(Desc, row->reward_desc);
    std::string equip = "无";
    if (row->challenge_type == 1)
        if (const MstSuperEquip* se = MasterManager::Instance().getSuperEquip(row->unlock_super_equip_id))
            equip = se->name;
    challengewidgets::setText(SuperEquipName, equip);
}

void UIChallengeView::onChallengeBtnClick() {
    if (!startChallenge(DataManager::Instance().player, choose_challenge_id)) return;
    choose_challenge_id = 0;
    showPanel(false);
    PlayerNotice::tips("发起挑战");
    UIManager::Instance().CloseUI("UIChallenge");
}

void UIChallengeView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIChallenge"); }

void UIChallengeView::onDetialPanelMaskBtnClick() { showPanel(false); }
