#include "windows/talent/UISpiritTalentView.h"

#include <algorithm>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "core/UIUtil.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/SpiritTalentRules.h"
#include "windows/talent/TalentWidgets.h"

namespace {
const char* const kSpiritTalentCellTemplate = "Prefabs/UI/WrapGroup/SpiritTalentCell";
}

SpiritTalentCell::SpiritTalentCell(int32_t rowId, UISpiritTalentView* view) : id(rowId), mainView(view) {
    path = kSpiritTalentCellTemplate;
}

void SpiritTalentCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    using talentwidgets::find;
    StudyBtn = find<UIScaleButton>(transform, "SpiritTalentCell", "StudyBtn").get();
    talentwidgets::bindPress(StudyBtn, this, [](SpiritTalentCell& c) { c.onStudyBtnClick(); });
    Img = find<engine::Image>(transform, "SpiritTalentCell", "Img").get();
    Name = find<engine::Text>(transform, "SpiritTalentCell", "Name").get();
    Level = find<engine::Text>(transform, "SpiritTalentCell", "Level").get();
    Desc = find<engine::Text>(transform, "SpiritTalentCell", "Desc").get();
    onRefresh();
}

void SpiritTalentCell::onRefresh() {
    const MstSpiritTalent* row = MasterManager::Instance().getSpiritTalent(id);
    if (!row) return;
    const PlySpiritTalent* held = DataManager::Instance().player.spirit_talent_array.find(id);
    const int level = held ? held->level : 0;
    if (Img) Img->setSprite(UIUtil::LoadSprite(row->path));
    if (Name) Name->setText(row->name);
    if (Level) Level->setText("技能等级：" + std::to_string(level) + "/" + std::to_string(row->level_limit));
    if (Desc) Desc->setText(row->desc);
}

int SpiritTalentCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SpiritTalentCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void SpiritTalentCell::onStudyBtnClick() {
    studySpiritTalent(DataManager::Instance().player, id);  // refusals toast; both redraw either way
    onRefresh();
    if (mainView) mainView->onRefresh();
}

void UISpiritTalentView::Awake() {
    UIBaseView::Awake();
    using talentwidgets::find;
    engine::Transform* root = &transform();
    MaskBtn = find<UIScaleButton>(root, "UISpiritTalent", "ContentRoot/MaskBtn");
    RemainPoint = find<engine::Text>(root, "UISpiritTalent", "ContentRoot/RemainPoint");
    UsePoint = find<engine::Text>(root, "UISpiritTalent", "ContentRoot/UsePoint");
    CostCoin = find<engine::Text>(root, "UISpiritTalent", "ContentRoot/CostCoin");
    UpgradeBtn = find<UIScaleButton>(root, "UISpiritTalent", "ContentRoot/UpgradeBtn");
    ResetBtn = find<UIScaleButton>(root, "UISpiritTalent", "ContentRoot/ResetBtn");
    using V = UISpiritTalentView;
    talentwidgets::bindViewPress(MaskBtn.get(), *this, [](V& v) { v.onMaskBtnClick(); });
    talentwidgets::bindViewPress(UpgradeBtn.get(), *this, [](V& v) { v.onUpgradeBtnClick(); });
    talentwidgets::bindViewPress(ResetBtn.get(), *this, [](V& v) { v.onResetBtnClick(); });
    SpiritTalentGroup = std::make_unique<UIWrapGroup>(
        root, "ContentRoot/SpiritTalentList/SpiritTalentListView/SpiritTalentListContent", kSpiritTalentCellTemplate);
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
    if (upgradeSpiritTalent(DataManager::Instance().player)) onRefresh();
}

void UISpiritTalentView::onResetBtnClick() {
    if (!resetSpiritTalent(DataManager::Instance().player)) return;
    for (auto& cell : SpiritTalentList) cell->onRefresh();
    onRefresh();
}

void UISpiritTalentView::clearSpiritTalentList() {
    for (auto& cell : SpiritTalentList) cell->Clear();
    SpiritTalentList.clear();
}

void UISpiritTalentView::initSpiritTalentList() {
    clearSpiritTalentList();
    for (const auto& [id, row] : MasterManager::Instance().MstSpiritTalentDict)
        SpiritTalentList.push_back(std::make_unique<SpiritTalentCell>(row.id, this));
    UIWrapGroup::sortCells(SpiritTalentList);
    if (SpiritTalentGroup) SpiritTalentGroup->reset(SpiritTalentList);
}

void UISpiritTalentView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    const int bought = player.spirit_talent_level;
    const int spent = getSpiritTalentTotalPoint(player);
    if (RemainPoint) RemainPoint->setText(std::to_string(std::max(bought - spent, 0)));
    if (UsePoint) UsePoint->setText(std::to_string(spent));
    if (CostCoin) {
        const MstSpiritTalentPoint* next = MasterManager::Instance().getSpiritTalentPoint(bought + 1);
        CostCoin->setText(next ? CommonUtil::FormatNumber(next->cost_coin) : std::string("已达最多天赋点"));
    }
}
