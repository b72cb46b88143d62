#include "windows/ancient/UIArtifactView.h"

#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/GearRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ancient/AncientWidgets.h"

using namespace ancientwidgets;

namespace {

const char* const kArtifactCell = "Prefabs/UI/WrapGroup/ArtifactCell";
constexpr int32_t kArtifactItem = 1001;

PlyPlayer& player() { return DataManager::Instance().player; }

int32_t artifactLevel(int32_t id) {
    const PlyArtifact* owned = player().artifact_array.find(id);
    return owned ? owned->level : 0;
}

std::string propertyText(const MstProperty& p, const BigInteger& value) {
    return StringManager::GetPropertyString(p.id) + " " + StringManager::GetPropertyValueStr(Property(p.type, p.id, value));
}

}  // namespace

ArtifactCell::ArtifactCell(int32_t id_, UIArtifactView* view) : id(id_), mainView(view) { path = kArtifactCell; }

void ArtifactCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    ClickBtn = find<UIScaleButton>(transform, "ArtifactCell", "ClickBtn");
    bindPress(ClickBtn.get(), this, &ArtifactCell::onClickBtnClick);
    Quality = find<engine::Image>(transform, "ArtifactCell", "Quality");
    Img = find<engine::Image>(transform, "ArtifactCell", "Img");
    Level = find<engine::Text>(transform, "ArtifactCell", "Level");
    Chip = find<engine::Text>(transform, "ArtifactCell", "Chip");
    Name = find<engine::Text>(transform, "ArtifactCell", "Name");
    onRefresh();
}

void ArtifactCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(id);
}

void ArtifactCell::onRefresh() {
    const MstArtifact* row = MasterManager::Instance().getArtifact(id);
    if (!row) return;
    const int32_t level = artifactLevel(id);
    const BigInteger need = BigInteger(row->upgrade_chip) * BigInteger(level + 1);
    const BigInteger held = getItemCount(player(), id);
    if (engine::Image* q = Quality.get()) q->setSprite(UIUtil::LoadSprite(MasterManager::getArtifactQualityPath(row->quality)));
    if (engine::Image* i = Img.get()) i->setSprite(UIUtil::LoadSprite(row->path));
    setText(Level, "Lv" + std::to_string(level));
    setText(Name, row->name);
    if (engine::Text* c = Chip.get()) {
        c->setText(held.toString() + "/" + need.toString());
        c->setColor(widgetColor(CommonUtil::GetColor(held >= need ? "#3CF800" : "#F86D00")));
    }
}

int ArtifactCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const ArtifactCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void UIArtifactView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string me = "UIArtifact";
    const std::string detail = "ContentRoot/ArtifactDetialContent/";
    MaskBtn = find<UIScaleButton>(root, me, "ContentRoot/MaskBtn");
    bindViewPress(MaskBtn.get(), *this, &UIArtifactView::onMaskBtnClick);
    ArtifactGroup = std::make_unique<UIWrapGroup>(
        root, "ContentRoot/ArtifactList/ArtifactListView/ArtifactListContent", kArtifactCell);
    UpgradeBtn = find<UIScaleButton>(root, me, detail + "UpgradeBtn");
    bindViewPress(UpgradeBtn.get(), *this, &UIArtifactView::onUpgradeBtnClick);
    Quality = find<engine::Image>(root, me, detail + "Quality");
    Path = find<engine::Image>(root, me, detail + "Path");
    Name = find<engine::Text>(root, me, detail + "Name");
    Desc = find<engine::Text>(root, me, detail + "Desc");
    ActiveDesc = find<engine::Text>(root, me, detail + "ActiveDesc");
    ChipCount = find<engine::Text>(root, me, detail + "ChipCount");
    ItemCount = find<engine::Text>(root, me, detail + "ItemCount");
    Tips = find<engine::Text>(root, me, detail + "Tips");
}

void UIArtifactView::Start() {
    UIBaseView::Start();
    initArtifactList();
}

void UIArtifactView::clearArtifactList() {
    for (auto& cell : ArtifactList) cell->Clear();
    ArtifactList.clear();
}

void UIArtifactView::initArtifactList() {
    clearArtifactList();
    for (const auto& [id, row] : MasterManager::Instance().MstArtifactDict) {
        (void)row;
        ArtifactList.push_back(std::make_unique<ArtifactCell>(id, this));
    }
    UIWrapGroup::sortCells(ArtifactList);
    if (ArtifactGroup) ArtifactGroup->reset(ArtifactList);
}

void UIArtifactView::onClickItemBtn(int32_t id) {
    if (!MasterManager::Instance().getArtifact(id)) return;
    choose_artifact_id = id;
    onDetialPanelRefresh();
}

void UIArtifactView::onDetialPanelRefresh() {
    const MstArtifact* row = MasterManager::Instance().getArtifact(choose_artifact_id);
    if (!row) return;
    const int32_t level = artifactLevel(row->id);
    const BigInteger next(level + 1);
    const bool composing = level <= 0;
    if (engine::Image* p = Path.get()) p->setSprite(UIUtil::LoadSprite(row->path));
    if (engine::Image* q = Quality.get()) q->setSprite(UIUtil::LoadSprite(MasterManager::getArtifactQualityPath(row->quality)));
    setText(Name, row->name + "(Lv" + std::to_string(level) + ")");
    setText(ChipCount, getItemCount(player(), row->id).toString() + "/" + (BigInteger(row->upgrade_chip) * next).toString());
    setText(ItemCount, getItemCount(player(), kArtifactItem).toString() + "/" + (BigInteger(row->cost_item) * next).toString());
    if (UIScaleButton* b = UpgradeBtn.get()) b->setString(composing ? "合成" : "升级");
    setText(Tips, composing ? "合成条件" : "升级条件");
    setText(Desc, propertyText(row->property, composing ? row->property.value : row->property.value * BigInteger(level)));
    setText(ActiveDesc, propertyText(row->active_property, row->active_property.value));
}

void UIArtifactView::onUpgradeBtnClick() {
    if (!upgradeArtifact(player(), choose_artifact_id)) return;
    onDetialPanelRefresh();
    for (auto& cell : ArtifactList) cell->onRefresh();
}

void UIArtifactView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIArtifact"); }
