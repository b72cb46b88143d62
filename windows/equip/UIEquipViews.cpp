/*
 * Drives three windows and one standalone cell over the shared player data. The tier window draws
 * once in Start and closes itself after a successful challenge. The super equipment window builds
 * a cell per owned piece; a cell forwards its presses with its id to the view, which runs the
 * matching rule and redraws the cells if the rule reports success. Cells look their piece up again
 * by id on each refresh, so they show the current state without keeping a copy.
 */
#include "windows/equip/UIEquipViews.h"

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/SuperEquipRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;

namespace {

// Returns a reference to the live player, so a redraw that follows a rule call sees what the rule
// changed.
PlyPlayer& player() { return DataManager::Instance().player; }

// "消耗 held/5 name": the shown need stays 5 whatever the operation charges.
std::string costText(int32_t itemId) {
    return "消耗 " + CommonUtil::FormatNumber(getItemCount(player(), itemId)) + "/5 " +
           MasterManager::Instance().getItemName(itemId);
}

// A type of zero or below marks an empty slot. The empty string it returns wipes the text that an
// earlier wash may have left in the widget.
std::string propertyLine(int32_t type, int32_t id, int32_t value) {
    if (type <= 0) return std::string();
    return StringManager::GetPropertyString(id) + StringManager::GetPropertyValueStr(type, id, BigInteger(value));
}

}  // namespace

const UIWidgetTable<UIEquipView> UIEquipView::widgets{
    "UIEquip", {{"ContentRoot/MaskBtn", &UIEquipView::MaskBtn, &UIEquipView::onMaskBtnClick}}};

const UIWidgetTable<UIEquipLevelView> UIEquipLevelView::widgets{
    "UIEquipLevel",
    {
        {"ContentRoot/MaskBtn", &UIEquipLevelView::MaskBtn, &UIEquipLevelView::onMaskBtnClick},
        {"ContentRoot/UpgradeBtn", &UIEquipLevelView::UpgradeBtn, &UIEquipLevelView::onUpgradeBtnClick},
        {"ContentRoot/NowLevel", &UIEquipLevelView::NowLevel},
        {"ContentRoot/NextLevel", &UIEquipLevelView::NextLevel},
    }};

// Must be defined before UISuperEquipView::widgets, which calls name() on this table during static
// initialisation.
const UIWidgetTable<SuperEquipCell> SuperEquipCell::widgets{
    "Prefabs/UI/WrapGroup/SuperEquipCell",
    {
        {"Name", &SuperEquipCell::Name},
        {"BeatBtn", &SuperEquipCell::BeatBtn, &SuperEquipCell::onBeatBtnClick},
        {"WashBtn", &SuperEquipCell::WashBtn, &SuperEquipCell::onWashBtnClick},
        {"AdvanceBtn", &SuperEquipCell::AdvanceBtn, &SuperEquipCell::onAdvanceBtnClick},
        {"BeatCost", &SuperEquipCell::BeatCost},
        {"WashCost", &SuperEquipCell::WashCost},
        {"AdvanceCost", &SuperEquipCell::AdvanceCost},
        {"BasePropertyValue", &SuperEquipCell::BasePropertyValue},
        {"BasePropertyRange", &SuperEquipCell::BasePropertyRange},
        {"WashProperty1", &SuperEquipCell::WashProperty1},
        {"WashProperty2", &SuperEquipCell::WashProperty2},
        {"WashProperty3", &SuperEquipCell::WashProperty3},
        {"WashProperty4", &SuperEquipCell::WashProperty4},
        {"Quality", &SuperEquipCell::Quality},
        {"QualityValue", &SuperEquipCell::QualityValue},
    }};

const UIWidgetTable<UISuperEquipView> UISuperEquipView::widgets{
    "UISuperEquip",
    {
        {"ContentRoot/MaskBtn", &UISuperEquipView::MaskBtn, &UISuperEquipView::onMaskBtnClick},
        {"ContentRoot/SuperEquipList/SuperEquipListView/SuperEquipListContent", &UISuperEquipView::SuperEquipGroup,
         SuperEquipCell::widgets.name()},
    }};

const UIWidgetTable<EquipCell> EquipCell::widgets{
    "Prefabs/UI/WrapGroup/EquipCell",
    {
        {"ClickBtn", &EquipCell::ClickBtn, &EquipCell::onClickBtnClick},
        {"EquipBg", &EquipCell::EquipBg},
        {"EquipImg", &EquipCell::EquipImg},
        {"EquipLevel", &EquipCell::EquipLevel},
        {"UpgradeLevel", &EquipCell::UpgradeLevel},
        {"LockState", &EquipCell::LockState},
    }};

// ---- UIEquip ----

void UIEquipView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIEquipView::Start() { UIBaseView::Start(); }

void UIEquipView::Update() { UIBaseView::Update(); }

void UIEquipView::onInit(const std::string& v) { viewName = v; }

void UIEquipView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIEquip"); }

// ---- UIEquipLevel ----

void UIEquipLevelView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIEquipLevelView::Start() {
    UIBaseView::Start();
    // The texts are drawn once here. A successful challenge closes the window, so no later redraw
    // is needed for the new tier.
    onRefresh();
}

void UIEquipLevelView::Update() { UIBaseView::Update(); }

void UIEquipLevelView::onInit(const std::string& v) { viewName = v; }

// Shows the current tier and the map that has to be cleared for the next one.
void UIEquipLevelView::onRefresh() {
    const PlyPlayer& p = player();
    setText(NowLevel, "当前掉落仙器阶级：Lv" + std::to_string(p.equip_level));
    const MasterManager& mst = MasterManager::Instance();
    const MstEquipLevel* tier = mst.getEquipLevel(p.equip_level);
    // The stored id is one past the map to clear: a need_max_map_id of 31 names map 30 in the
    // text. If the tier row or that map is not found, the window shows the maximum tier text
    // instead.
    const MstMap* map = tier ? mst.getMap(tier->need_max_map_id - 1) : nullptr;
    if (tier && map)
        setText(NextLevel, "下一阶挑战需要通关地图：" + map->map_name + std::to_string(map->level_range) + "层");
    else
        setText(NextLevel, "已达最大阶级");
}

// A refused challenge leaves the window open and unchanged; a successful one shows a tip and then
// closes it.
void UIEquipLevelView::onUpgradeBtnClick() {
    if (!challengeEquipLevel(player())) return;  // the rule has shown its refusal
    PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10009);
    UIManager::Instance().CloseUI("UIEquipLevel");
}

void UIEquipLevelView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIEquipLevel"); }

// ---- UISuperEquip ----

SuperEquipCell::SuperEquipCell(int32_t id_, UISuperEquipView* owner) : id(id_), mainView(owner) {
    // The cell's path is the same string the view's table gives to the group, so both name one
    // prefab.
    path = widgets.name();
}

void SuperEquipCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // Binding comes before the first refresh, since onRefresh writes through the handles that bind
    // fills.
    widgets.bind(*this);
    onRefresh();
}

// Quality 1 gives a scale of 1 and quality 2 gives 1.2. A stored value of 7 at quality 2 becomes
// 8.4 and is shown as 8, because the cast drops the fraction. This affects the display only: the
// stored value is not changed.
int32_t SuperEquipCell::shownBaseValue(int32_t quality, int32_t baseValue) {
    const float scale = static_cast<float>(quality - 1) * 2000.0f / 10000.0f + 1.0f;
    return static_cast<int32_t>(scale * static_cast<float>(baseValue));
}

// Combines the master row, which supplies the name, cost items and recast range, with the player's
// piece, which supplies quality and rolled properties.
void SuperEquipCell::onRefresh() {
    const MstSuperEquip* row = MasterManager::Instance().getSuperEquip(id);
    const PlySuperEquip* piece = player().super_equip_array.find(id);
    // Both halves are needed. If either is missing, the cell keeps its last drawn texts.
    if (!row || !piece) return;
    const int32_t q = piece->quality;
    const std::string colour = StringManager::GetSuperEquipQualityColorString(q);
    const std::string quality = StringManager::GetSuperEquipQualityString(q);
    setText(Name, row->name + "  <color=" + colour + ">(品质：" + quality + ")</color>");
    // The costs show the held count at the time of the draw, so they go stale after a press until
    // the cells are refreshed.
    setText(BeatCost, costText(row->beat_id));
    setText(WashCost, costText(row->wash_id));
    setText(AdvanceCost, costText(row->advance_id));
    setText(BasePropertyValue,
            "基础属性：" + StringManager::GetPropertyString(piece->base_property_id) +
                StringManager::GetPropertyValueStr(piece->base_property_type, piece->base_property_id,
                                                   BigInteger(shownBaseValue(q, piece->base_property_value))));
    // The range comes straight from the master row, without the quality scale that is applied to
    // the base value above.
    setText(BasePropertyRange, "重铸基础属性范围 " +
                                   CommonUtil::FormatNumberPercent(BigInteger(row->base_property_value_min), 2) + "-" +
                                   CommonUtil::FormatNumberPercent(BigInteger(row->base_property_value_max), 2));
    // The four wash slots are separate fields on the piece, so each is drawn on its own and may be
    // blank while others are filled.
    setText(WashProperty1,
            propertyLine(piece->wash_property_type_1, piece->wash_property_id_1, piece->wash_property_value_1));
    setText(WashProperty2,
            propertyLine(piece->wash_property_type_2, piece->wash_property_id_2, piece->wash_property_value_2));
    setText(WashProperty3,
            propertyLine(piece->wash_property_type_3, piece->wash_property_id_3, piece->wash_property_value_3));
    setText(WashProperty4,
            propertyLine(piece->wash_property_type_4, piece->wash_property_id_4, piece->wash_property_value_4));
    setText(Quality, "当前品质：<color=" + colour + ">" + quality + "</color>");
    // The same bonus as in shownBaseValue, in ten-thousandths: quality 1 gives 0, and quality 3
    // gives 4000, which is 40 percent. A change to the step of 2000 has to be made in both places.
    setText(QualityValue, "品质加成基础属性：" + CommonUtil::FormatNumberPercent(BigInteger(q * 2000 - 2000), 4));
}

// Lower ids come first. A cell of another type fails the cast and gives 1.
int SuperEquipCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SuperEquipCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

// The cell knows only its id. The rule call belongs to the view, because its result affects the
// other cells too.
void SuperEquipCell::onBeatBtnClick() {
    if (mainView) mainView->onBeatBtnClick(id);
}

void SuperEquipCell::onWashBtnClick() {
    if (mainView) mainView->onWashBtnClick(id);
}

void SuperEquipCell::onAdvanceBtnClick() {
    if (mainView) mainView->onAdvanceBtnClick(id);
}

void UISuperEquipView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UISuperEquipView::Start() {
    UIBaseView::Start();
    initSuperEquipList();
}

void UISuperEquipView::Update() { UIBaseView::Update(); }

void UISuperEquipView::onInit(const std::string& v) { viewName = v; }

// Clear runs on each cell while it still exists; emptying the vector then destroys them.
void UISuperEquipView::clearSuperEquipList() {
    for (auto& cell : SuperEquipList) cell->Clear();
    SuperEquipList.clear();
}

// Rebuilds the list from the pieces the player owns. Calling it again is harmless to the count, as
// the old cells are dropped first.
void UISuperEquipView::initSuperEquipList() {
    clearSuperEquipList();
    for (const auto& [id, piece] : player().super_equip_array) {
        (void)piece;
        SuperEquipList.push_back(std::make_unique<SuperEquipCell>(id, this));
    }
    UIWrapGroup::sortCells(SuperEquipList);
    // The group is null if binding did not create it; the cells are then still built but not
    // handed over for display.
    if (SuperEquipGroup) SuperEquipGroup->reset(SuperEquipList);
}

// Redraws the existing cells in place. The presses that lead here start in a cell's own handler,
// and a rebuild through initSuperEquipList would destroy that cell while its handler is still on
// the call stack.
void UISuperEquipView::refreshCells() {
    for (auto& cell : SuperEquipList) cell->onRefresh();
}

// A refused beat changes nothing on screen. After a success the whole list is redrawn, not just
// the pressed piece, because two pieces whose rows name the same cost item both show its held
// count.
void UISuperEquipView::onBeatBtnClick(int32_t id) {
    if (beatSuperEquip(player(), id)) refreshCells();
}

void UISuperEquipView::onWashBtnClick(int32_t id) {
    if (washSuperEquip(player(), id)) refreshCells();
}

void UISuperEquipView::onAdvanceBtnClick(int32_t id) {
    if (advanceSuperEquip(player(), id)) refreshCells();
}

// Uses the widget table name "UISuperEquip"; the class itself is registered as "UISuperEquipView".
void UISuperEquipView::onMaskBtnClick() { UIManager::Instance().CloseUI("UISuperEquip"); }

// ---- EquipCell ----

EquipCell::EquipCell(int64_t id, UILobbyView* owner) : equipId(id), mainView(owner) {
    path = widgets.name();
}

void EquipCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

// Looks the piece up by id on each draw. If the player no longer has it, the cell keeps what it
// last showed.
void EquipCell::onRefresh() {
    const PlyEquip* piece = getEquip(player(), equipId);
    if (!piece) return;
    viewkit::setSprite(EquipBg, MasterManager::getItemQualityPath(piece->quality));
    // A missing model row skips just the picture; level, lock and upgrade texts are still updated.
    if (const MstEquipModel* model = MasterManager::Instance().getEquipModel(piece->model_id))
        viewkit::setSprite(EquipImg, model->equip_path);
    setText(EquipLevel, std::to_string(piece->level) + "阶");
    viewkit::show(LockState, piece->is_lock == 1);
    // Level 0 writes an empty string, so the badge is blank rather than "0"; level 3 shows "3".
    setText(UpgradeLevel, piece->upgrade_level > 0 ? std::to_string(piece->upgrade_level) : std::string());
}

// Ascending by equipment id, compared as 64-bit values.
int EquipCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const EquipCell*>(&other);
    return o && equipId < o->equipId ? -1 : 1;
}
