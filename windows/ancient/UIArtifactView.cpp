/*
 * Shows one row per artifact in the master data and levels up the chosen one. Awake binds the
 * widgets, then Start builds, sorts and hands over the cells, which needs the bound group. A press
 * on a cell passes its id to onClickItemBtn, which stores it in choose_artifact_id and redraws the
 * detail area; the upgrade button acts on that stored id. Levels and counts are read from the
 * player at each redraw, so they are not copied into the view.
 */
#include "windows/ancient/UIArtifactView.h"

#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/GearRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setCaption;
using viewkit::setSprite;
using viewkit::setText;

namespace {

// The odd spelling is part of the lookup path, so it can change only together with the object
// names. Being a plain pointer, it must be wrapped in std::string before + can join it to a
// literal.
const char* const kDetail = "ContentRoot/ArtifactDetialContent/";
// Item whose held count is shown against cost_item.
constexpr int32_t kArtifactItem = 1001;

PlyPlayer& player() { return DataManager::Instance().player; }

// Level 0 means not owned, which lets callers use level + 1 as the next level in both cases.
int32_t artifactLevel(int32_t id) {
    const PlyArtifact* owned = player().artifact_array.find(id);
    return owned ? owned->level : 0;
}

// The value is passed apart from the row, since Desc scales it by level while ActiveDesc shows it
// unscaled.
std::string propertyText(const MstProperty& p, const BigInteger& value) {
    return StringManager::GetPropertyString(p.id) + " " + StringManager::GetPropertyValueStr(Property(p.type, p.id, value));
}

}  // namespace

// Must stay above the window's table, which calls name() on this one while it is being built;
// statics in one source file are initialised from top to bottom.
const UIWidgetTable<ArtifactCell> ArtifactCell::widgets{
    "Prefabs/UI/WrapGroup/ArtifactCell",
    {
        {"ClickBtn", &ArtifactCell::ClickBtn, &ArtifactCell::onClickBtnClick},
        {"Quality", &ArtifactCell::Quality},
        {"Img", &ArtifactCell::Img},
        {"Level", &ArtifactCell::Level},
        {"Chip", &ArtifactCell::Chip},
        {"Name", &ArtifactCell::Name},
    }};

const UIWidgetTable<UIArtifactView> UIArtifactView::widgets{
    "UIArtifact",
    {
        {"ContentRoot/MaskBtn", &UIArtifactView::MaskBtn, &UIArtifactView::onMaskBtnClick},
        {"ContentRoot/ArtifactList/ArtifactListView/ArtifactListContent", &UIArtifactView::ArtifactGroup,
         ArtifactCell::widgets.name()},
        UIWidget<UIArtifactView>{std::string(kDetail) + "UpgradeBtn", &UIArtifactView::UpgradeBtn,
                                 &UIArtifactView::onUpgradeBtnClick}
            .withLabel(),
        {std::string(kDetail) + "Quality", &UIArtifactView::Quality},
        {std::string(kDetail) + "Path", &UIArtifactView::Path},
        {std::string(kDetail) + "Name", &UIArtifactView::Name},
        {std::string(kDetail) + "Desc", &UIArtifactView::Desc},
        {std::string(kDetail) + "ActiveDesc", &UIArtifactView::ActiveDesc},
        {std::string(kDetail) + "ChipCount", &UIArtifactView::ChipCount},
        {std::string(kDetail) + "ItemCount", &UIArtifactView::ItemCount},
        {std::string(kDetail) + "Tips", &UIArtifactView::Tips},
    }};

// path is inherited, so it is set in the body and not in the initialiser list.
ArtifactCell::ArtifactCell(int32_t id_, UIArtifactView* view) : id(id_), mainView(view) { path = widgets.name(); }

void ArtifactCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // Has to come before onRefresh, which writes through the handles filled here.
    widgets.bind(*this);
    onRefresh();
}

void ArtifactCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(id);
}

void ArtifactCell::onRefresh() {
    const MstArtifact* row = MasterManager::Instance().getArtifact(id);
    if (!row) return;
    const int32_t level = artifactLevel(id);
    // The cost grows with the level: with upgrade_chip 10, an unowned artifact needs 10 * 1 = 10
    // and one at level 2 needs 10 * 3 = 30. The product is taken in BigInteger, so it is not bound
    // to 32 bits.
    const BigInteger need = BigInteger(row->upgrade_chip) * BigInteger(level + 1);
    // Chips are counted under the artifact's own id.
    const BigInteger held = getItemCount(player(), id);
    setSprite(Quality, MasterManager::getArtifactQualityPath(row->quality));
    setSprite(Img, row->path);
    setText(Level, "Lv" + std::to_string(level));
    setText(Name, row->name);
    // An exact match counts as enough: 30/30 takes the first colour, 29/30 the second.
    setText(Chip, held.toString() + "/" + need.toString(), CommonUtil::GetColor(held >= need ? "#3CF800" : "#F86D00"));
}

// Lower ids come first: id 3 against id 7 gives -1.
int ArtifactCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const ArtifactCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void UIArtifactView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIArtifactView::Start() {
    UIBaseView::Start();
    initArtifactList();
}

void UIArtifactView::clearArtifactList() {
    // Clear needs live cells, so it runs before the vector destroys them.
    for (auto& cell : ArtifactList) cell->Clear();
    ArtifactList.clear();
}

void UIArtifactView::initArtifactList() {
    // Makes a repeated call rebuild the list instead of adding each row twice.
    clearArtifactList();
    for (const auto& [id, row] : MasterManager::Instance().MstArtifactDict) {
        (void)row;
        ArtifactList.push_back(std::make_unique<ArtifactCell>(id, this));
    }
    // Sorting comes first because the group receives the list in its present order.
    UIWrapGroup::sortCells(ArtifactList);
    if (ArtifactGroup) ArtifactGroup->reset(ArtifactList);
}

void UIArtifactView::onClickItemBtn(int32_t id) {
    // An unknown id leaves the earlier choice and its details in place.
    if (!MasterManager::Instance().getArtifact(id)) return;
    choose_artifact_id = id;
    onDetialPanelRefresh();
}

void UIArtifactView::onDetialPanelRefresh() {
    const MstArtifact* row = MasterManager::Instance().getArtifact(choose_artifact_id);
    // With no valid choice, such as the initial 0 when no row has that id, the widgets keep their
    // content.
    if (!row) return;
    const int32_t level = artifactLevel(row->id);
    const BigInteger next(level + 1);
    const bool composing = level <= 0;
    setSprite(Path, row->path);
    setSprite(Quality, MasterManager::getArtifactQualityPath(row->quality));
    setText(Name, row->name + "(Lv" + std::to_string(level) + ")");
    setText(ChipCount, getItemCount(player(), row->id).toString() + "/" + (BigInteger(row->upgrade_chip) * next).toString());
    setText(ItemCount, getItemCount(player(), kArtifactItem).toString() + "/" + (BigInteger(row->cost_item) * next).toString());
    setCaption(UpgradeBtn, composing ? "合成" : "升级");
    setText(Tips, composing ? "合成条件" : "升级条件");
    // An unowned artifact shows what level 1 would give, not zero. With a value of 5, levels 0 and
    // 1 both show 5, and level 3 shows 15.
    setText(Desc, propertyText(row->property, composing ? row->property.value : row->property.value * BigInteger(level)));
    setText(ActiveDesc, propertyText(row->active_property, row->active_property.value));
}

void UIArtifactView::onUpgradeBtnClick() {
    // A refused upgrade ends here without a redraw. After a successful one the detail area and all
    // rows are redrawn, as both show the level and chip count.
    if (!upgradeArtifact(player(), choose_artifact_id)) return;
    onDetialPanelRefresh();
    for (auto& cell : ArtifactList) cell->onRefresh();
}

void UIArtifactView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIArtifact"); }
