/*
 * Draws the hub, cloth and weapon windows of the ancient gear and passes presses on to the gear
 * rules. Each view or cell binds its widgets from a static table, then draws itself from the
 * master tables and the live player. The cloth and weapon windows own their cells, and a cell
 * passes its press back to its window by id. The window calls a rule that changes the player and
 * then redraws, since nothing here updates the widgets on its own.
 */
#include "windows/ancient/UIAncientViews.h"

#include <algorithm>

#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/GearRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setColor;
using viewkit::setFill;
using viewkit::setSprite;
using viewkit::setText;
using viewkit::show;

namespace {

// The cloth chosen when the window opens.
constexpr int32_t kFirstCloth = 201001;

// Fetched anew at each use and returned by reference, so the rules change the live player and the
// next redraw sees the result.
PlyPlayer& player() { return DataManager::Instance().player; }

// A cloth that is not owned counts as level 0, which makes its next level 1.
int32_t clothLevel(int32_t id) {
    const PlyAncientCloth* owned = player().ancient_cloth_array.find(id);
    return owned ? owned->level : 0;
}

// Chips wanted for the next level; 0 at the top of the ladder.
int32_t clothNeed(int32_t level) {
    // The row of the level to be reached holds the price, so level 4 reads the row for 5. No such
    // row means there is no further level.
    const MstChipUpgrade* row = MasterManager::Instance().getChipUpgrade(level + 1);
    return row ? row->need_chip_count : 0;
}

std::string heldOfNeed(const BigInteger& held, int64_t need) { return held.toString() + "/" + std::to_string(need); }

// held / need as a bar; a need of 0 (top of the ladder) reads full.
float fraction(const BigInteger& held, int64_t need) {
    // Also keeps the division below from dividing by zero.
    if (need <= 0) return 1.0f;
    // Goes through text because a BigInteger may exceed 64 bits; a double is precise enough for a
    // bar. The result is not capped here: 75 held of 50 needed gives 1.5.
    return static_cast<float>(std::stod(held.toString()) / static_cast<double>(need));
}

std::string propertyLine(const MstProperty& p) {
    // A type of 0 or less marks an unused property slot. The empty text clears the label, so
    // nothing of an earlier drawing stays.
    if (p.type <= 0) return "";
    return StringManager::GetPropertyString(p.id) + " " +
           StringManager::GetPropertyValueStr(Property(p.type, p.id, p.value));
}

}  // namespace

// Ties each path in the window's template to a member and, for buttons, to the method a press
// calls. A node renamed in the template must be renamed here as well.
const UIWidgetTable<UIAncientEquipView> UIAncientEquipView::widgets{
    "UIAncientEquip",
    {
        {"ContentRoot/MaskBtn", &UIAncientEquipView::MaskBtn, &UIAncientEquipView::onMaskBtnClick},
        {"ContentRoot/WeaponImg", &UIAncientEquipView::WeaponImg},
        {"ContentRoot/WeaponName", &UIAncientEquipView::WeaponName},
        {"ContentRoot/WeaponValue", &UIAncientEquipView::WeaponValue},
        {"ContentRoot/OpenAncientWeaponBtn", &UIAncientEquipView::OpenAncientWeaponBtn,
         &UIAncientEquipView::onOpenAncientWeaponBtnClick},
        {"ContentRoot/ClothImg", &UIAncientEquipView::ClothImg},
        {"ContentRoot/ClothName", &UIAncientEquipView::ClothName},
        {"ContentRoot/ClothValue", &UIAncientEquipView::ClothValue},
        {"ContentRoot/OpenAncientClothBtn", &UIAncientEquipView::OpenAncientClothBtn,
         &UIAncientEquipView::onOpenAncientClothBtnClick},
    }};

// Must stay above the cloth window's table, which calls name() on this one while it is being
// built. Static objects of one file are initialised in the order they are defined.
const UIWidgetTable<AncientClothCell> AncientClothCell::widgets{
    "Prefabs/UI/WrapGroup/AncientClothCell",
    {
        {"Quality", &AncientClothCell::Quality},
        {"Img", &AncientClothCell::Img},
        {"Level", &AncientClothCell::Level},
        {"Chip", &AncientClothCell::Chip},
        {"WearTips", &AncientClothCell::WearTips},
        {"Progress", &AncientClothCell::Progress},
        {"ClickBtn", &AncientClothCell::ClickBtn, &AncientClothCell::onClickBtnClick},
        {"", &AncientClothCell::Bg},
    }};

// The list entry names the cell's template in place of a press handler, taken from the cell's own
// table so that the two cannot drift apart.
const UIWidgetTable<UIAncientClothView> UIAncientClothView::widgets{
    "UIAncientCloth",
    {
        {"ContentRoot/MaskBtn", &UIAncientClothView::MaskBtn, &UIAncientClothView::onMaskBtnClick},
        {"ContentRoot/AncientClothList/AncientClothListView/AncientClothListContent",
         &UIAncientClothView::AncientClothGroup, AncientClothCell::widgets.name()},
        {"ContentRoot/TotalRate", &UIAncientClothView::TotalRate},
        {"ContentRoot/UpgradeAllBtn", &UIAncientClothView::UpgradeAllBtn, &UIAncientClothView::onUpgradeAllBtnClick},
        {"ContentRoot/QualityImg", &UIAncientClothView::QualityImg},
        {"ContentRoot/Img", &UIAncientClothView::Img},
        {"ContentRoot/Name", &UIAncientClothView::Name},
        {"ContentRoot/Quality", &UIAncientClothView::Quality},
        {"ContentRoot/Level", &UIAncientClothView::Level},
        {"ContentRoot/ChipCount", &UIAncientClothView::ChipCount},
        {"ContentRoot/NormalRate", &UIAncientClothView::NormalRate},
        {"ContentRoot/WearRate", &UIAncientClothView::WearRate},
        {"ContentRoot/Progress", &UIAncientClothView::Progress},
        {"ContentRoot/WearBtn", &UIAncientClothView::WearBtn, &UIAncientClothView::onWearBtnClick},
        {"ContentRoot/UpgradeBtn", &UIAncientClothView::UpgradeBtn, &UIAncientClothView::onUpgradeBtnClick},
        {"ContentRoot/OpenLotteryBtn", &UIAncientClothView::OpenLotteryBtn, &UIAncientClothView::onOpenLotteryBtnClick},
    }};

// Defined before the weapon window's table for the same reason as the cloth cell: its name is read
// during static initialisation.
const UIWidgetTable<AncientWeaponCell> AncientWeaponCell::widgets{
    "Prefabs/UI/WrapGroup/AncientWeaponCell",
    {
        {"Name", &AncientWeaponCell::Name},
        {"BaseProperty1", &AncientWeaponCell::BaseProperty1},
        {"BaseProperty2", &AncientWeaponCell::BaseProperty2},
        {"AdvanceProperty1", &AncientWeaponCell::AdvanceProperty1},
        {"AdvanceProperty2", &AncientWeaponCell::AdvanceProperty2},
        {"AdvanceProperty3", &AncientWeaponCell::AdvanceProperty3},
        {"AdvanceProperty4", &AncientWeaponCell::AdvanceProperty4},
        {"BuyBtn", &AncientWeaponCell::BuyBtn, &AncientWeaponCell::onBuyBtnClick},
        {"Tips", &AncientWeaponCell::Tips},
        {"BuyCost", &AncientWeaponCell::BuyCost},
    }};

// The three tab buttons share one handler and differ in the number they pass: 1 for coin, 2 for
// diamond, 3 for tower coin. onChooseShopType uses that number both to colour the tabs and to pick
// the weapons.
const UIWidgetTable<UIAncientWeaponView> UIAncientWeaponView::widgets{
    "UIAncientWeapon",
    {
        {"ContentRoot/MaskBtn", &UIAncientWeaponView::MaskBtn, &UIAncientWeaponView::onMaskBtnClick},
        UIWidget<UIAncientWeaponView>{"ContentRoot/OpenCoinBtn", &UIAncientWeaponView::OpenCoinBtn,
                                      &UIAncientWeaponView::onChooseShopType, 1}
            .withLabel(),
        UIWidget<UIAncientWeaponView>{"ContentRoot/OpenDiamondBtn", &UIAncientWeaponView::OpenDiamondBtn,
                                      &UIAncientWeaponView::onChooseShopType, 2}
            .withLabel(),
        UIWidget<UIAncientWeaponView>{"ContentRoot/OpenTowerCoinBtn", &UIAncientWeaponView::OpenTowerCoinBtn,
                                      &UIAncientWeaponView::onChooseShopType, 3}
            .withLabel(),
        {"ContentRoot/List/ListView/ListContent", &UIAncientWeaponView::ShopItemGroup,
         AncientWeaponCell::widgets.name()},
    }};

// ---- Hub ----

void UIAncientEquipView::Awake() {
    UIBaseView::Awake();
    // Binding belongs in Awake because Start already draws through the handles.
    widgets.bind(*this);
}

void UIAncientEquipView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIAncientEquipView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAncientEquip"); }
void UIAncientEquipView::onOpenAncientWeaponBtnClick() { UIManager::Instance().OpenUI("UIAncientWeapon"); }
void UIAncientEquipView::onOpenAncientClothBtnClick() { UIManager::Instance().OpenUI("UIAncientCloth"); }

// ---- Cloths ----

AncientClothCell::AncientClothCell(int32_t id_, UIAncientClothView* view) : id(id_), mainView(view) {
    // Tells the wrap group which template to create for this cell. The widgets do not exist yet,
    // so nothing is bound or drawn here.
    path = widgets.name();
}

void AncientClothCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // The first moment at which the cell has its objects. Until then its handles are empty and the
    // setters do nothing, so a refresh of a cell not yet created is harmless.
    widgets.bind(*this);
    onRefresh();
}

void AncientClothCell::onClickBtnClick() {
    // The window keeps the selection, so the cell only reports its id.
    if (mainView) mainView->onClickItemBtn(id);
}

void AncientClothCell::onRefresh() {
    const MstAncientCloth* row = MasterManager::Instance().getAncientCloth(id);
    if (!row) return;
    const int32_t level = clothLevel(id);
    const int32_t need = clothNeed(level);
    // The cloth's id is also the item id of its chips, so the same id gives the count held.
    const BigInteger held = getItemCount(player(), id);
    show(WearTips, id == player().ancient_cloth_wear_id);
    setSprite(Quality, MasterManager::getArtifactQualityPath(row->quality));
    setSprite(Img, MasterManager::Instance().getItemPath(id));
    setText(Level, std::to_string(level));
    setFill(Progress, fraction(held, need));
    setText(Chip, heldOfNeed(held, need));
    // The mark is read from the window's choose_id, not stored in the cell. After a new choice the
    // old cell must be redrawn as well as the new one, or both would look chosen.
    const bool chosen = mainView && mainView->choose_id == id;
    setColor(Bg, CommonUtil::GetColor(chosen ? "#D5FF12" : "#FFFFFF"));
}

int AncientClothCell::RealCompareTo(const WrapGroupCell& other) const {
    // Sorts by rising id: cell 201001 against 201002 gives -1, and the other way round gives 1. A
    // cell of another type also gives 1.
    const auto* o = dynamic_cast<const AncientClothCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void UIAncientClothView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIAncientClothView::Start() {
    UIBaseView::Start();
    initAncientClothList();
    onRefresh();
}

void UIAncientClothView::clearAncientClothList() {
    // Cells are cleared while they still exist; emptying the vector then destroys them, as it is
    // their owner.
    for (auto& cell : AncientClothList) cell->Clear();
    AncientClothList.clear();
}

void UIAncientClothView::initAncientClothList() {
    clearAncientClothList();
    for (const auto& [id, row] : MasterManager::Instance().MstAncientClothDict) {
        (void)row;
        // The cell keeps a plain pointer to this view, which owns it through the list.
        AncientClothList.push_back(std::make_unique<AncientClothCell>(id, this));
    }
    // Sorting has to come before reset, because the group is given the list in its final order.
    UIWrapGroup::sortCells(AncientClothList);
    if (AncientClothGroup) AncientClothGroup->reset(AncientClothList);
    // Every rebuild returns the choice to the first cloth and redraws both the detail part and the
    // cells.
    onClickItemBtn(kFirstCloth);
}

void UIAncientClothView::refreshCells() {
    for (auto& cell : AncientClothList) cell->onRefresh();
}

void UIAncientClothView::onClickItemBtn(int32_t id) {
    // Set before the two redraws, since both read it.
    choose_id = id;
    onRefresh();
    refreshCells();
}

void UIAncientClothView::onRefresh() {
    const MasterManager& mst = MasterManager::Instance();
    const PlyPlayer& p = player();
    // Adds up the effect of every owned cloth. Level 1 gives the base rate and each further level
    // one step: a base of 100 with a step of 20 gives 160 at level 4. The worn cloth adds its wear
    // rate by the same formula.
    BigInteger sum(0);
    for (const auto& [id, owned] : p.ancient_cloth_array) {
        const MstAncientCloth* row = mst.getAncientCloth(id);
        // An owned cloth that has no row in the table adds nothing to the total.
        if (!row) continue;
        const int32_t above = owned.level - 1;
        sum += BigInteger(row->normal_rate) + BigInteger(row->normal_level_rate) * BigInteger(above);
        if (id == p.ancient_cloth_wear_id)
            sum += BigInteger(row->wear_rate) + BigInteger(row->wear_level_rate) * BigInteger(above);
    }
    setText(TotalRate, "总效果：生命值 +" + CommonUtil::FormatNumberPercent(sum, 2));

    const MstAncientCloth* row = mst.getAncientCloth(choose_id);
    // The total above is already written, so it stays up to date even if the chosen id has no row;
    // only the detail part is left as it was.
    if (!row) return;
    const int32_t level = clothLevel(choose_id);
    const int32_t need = clothNeed(level);
    const BigInteger held = getItemCount(p, choose_id);
    // A cloth not owned has level 0, and without the lower bound its rates would be one step below
    // the base. With it, levels 0 and 1 both show the base rate, so a locked cloth shows what its
    // first level gives.
    const int32_t above = std::max(level - 1, 0);
    setSprite(QualityImg, MasterManager::getArtifactQualityPath(row->quality));
    setSprite(Img, mst.getItemPath(choose_id));
    setText(Level, "等级" + std::to_string(level));
    setText(Name, row->name);
    setText(Quality, StringManager::GetEquipQualityString(row->quality), CommonUtil::getColorByQuality(row->quality));
    setFill(Progress, fraction(held, need));
    setText(ChipCount, heldOfNeed(held, need));
    // The same formula as in the total above; a change to one has to be made in the other, or the
    // detail and the total will disagree.
    const BigInteger normal = BigInteger(row->normal_rate) + BigInteger(row->normal_level_rate) * BigInteger(above);
    const BigInteger wear = BigInteger(row->wear_rate) + BigInteger(row->wear_level_rate) * BigInteger(above);
    setText(NormalRate, "+" + CommonUtil::FormatNumberPercent(normal, 2));
    setText(WearRate, "+" + CommonUtil::FormatNumberPercent(wear, 2));
}

void UIAncientClothView::onUpgradeAllBtnClick() {
    // The result is not looked at: the window is redrawn whether or not a cloth rose.
    ancientClothUpgradeAll(player());
    refreshCells();
    onRefresh();
}

void UIAncientClothView::onWearBtnClick() {
    // On success the cells are redrawn too, because the worn mark moves from one cell to another.
    if (ancientClothWear(player(), choose_id)) {
        refreshCells();
        onRefresh();
        return;
    }
    // Reached only when the rule refused. If the chosen cloth is the worn one the tip says it is
    // already equipped; any other refusal is reported as not unlocked.
    PlayerOutlets::get().tip(choose_id == player().ancient_cloth_wear_id ? "已装备" : "未解锁");
}

void UIAncientClothView::onUpgradeBtnClick() {
    // A refused upgrade leaves the window untouched.
    if (!ancientClothUpgrade(player(), choose_id)) return;
    refreshCells();
    onRefresh();
}

void UIAncientClothView::onOpenLotteryBtnClick() { UIManager::Instance().OpenUI("UILottery"); }

void UIAncientClothView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAncientCloth"); }

// ---- Weapons ----

AncientWeaponCell::AncientWeaponCell(int32_t id_, UIAncientWeaponView* view) : id(id_), mainView(view) {
    path = widgets.name();
}

void AncientWeaponCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void AncientWeaponCell::onBuyBtnClick() {
    if (mainView) mainView->onShopItemBtnClick(id);
}

void AncientWeaponCell::onRefresh() {
    const MstAncientWeapon* row = MasterManager::Instance().getAncientWeapon(id);
    if (!row) return;
    // Owning a weapon means having an entry in the player's array; its level plays no part. The
    // tip shows for an owned weapon, the price and the buy button for the others, never both.
    const bool owned = player().ancient_weapon_array.find(id) != nullptr;
    show(Tips, owned);
    show(BuyCost, !owned);
    show(BuyBtn, !owned);
    setText(Name, row->name);
    setText(BuyCost, "消耗金币 " + CommonUtil::FormatNumber(row->need_coin));
    // All six lines are written at every refresh, the unused ones as empty text.
    setText(BaseProperty1, propertyLine(row->base_property_1));
    setText(BaseProperty2, propertyLine(row->base_property_2));
    setText(AdvanceProperty1, propertyLine(row->advance_property_1));
    setText(AdvanceProperty2, propertyLine(row->advance_property_2));
    setText(AdvanceProperty3, propertyLine(row->advance_property_3));
    setText(AdvanceProperty4, propertyLine(row->advance_property_4));
}

int AncientWeaponCell::RealCompareTo(const WrapGroupCell& other) const {
    // Rising weapon id, by the same rule as the cloth cells.
    const auto* o = dynamic_cast<const AncientWeaponCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void UIAncientWeaponView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIAncientWeaponView::Start() {
    UIBaseView::Start();
    // Opens the starting tab by the same path as a press, so its colour and its list always agree.
    onChooseShopType(choose_shop_type);
}

void UIAncientWeaponView::onChooseShopType(int32_t type) {
    choose_shop_type = type;
    // colourTabs counts the buttons from 1 in the order given, so this order has to match the
    // numbers in the widget table. A type outside 1 to 3 leaves the colours alone, but the list is
    // still rebuilt for it.
    if (type >= 1 && type <= 3)
        viewkit::colourTabs({&OpenCoinBtn, &OpenDiamondBtn, &OpenTowerCoinBtn}, type, CommonUtil::GetColor("#114600"),
                            CommonUtil::GetColor("#000000"));
    initShopItemList();
}

void UIAncientWeaponView::clearShopItemList() {
    for (auto& cell : ShopItemList) cell->Clear();
    ShopItemList.clear();
}

void UIAncientWeaponView::initShopItemList() {
    // The old tab's cells are dropped before the new ones are made, so the group never shows two
    // tabs mixed.
    clearShopItemList();
    // The by-type map is keyed by place in the tab, so the weapon id comes from the row.
    for (const auto& [key, row] : MasterManager::Instance().getAncientWeaponArrayByType(choose_shop_type)) {
        (void)key;
        if (row) ShopItemList.push_back(std::make_unique<AncientWeaponCell>(row->id, this));
    }
    // Puts the cells in order of weapon id, whatever place the map's keys gave them.
    UIWrapGroup::sortCells(ShopItemList);
    if (ShopItemGroup) ShopItemGroup->reset(ShopItemList);
}

void UIAncientWeaponView::onShopItemBtnClick(int32_t id) {
    // Buying goes through the upgrade rule. If it refuses, nothing is redrawn.
    if (!ancientWeaponUpgrade(player(), id)) return;
    onRefresh();
    // The cells are refreshed in place, not rebuilt: a purchase changes who owns a weapon, not
    // which weapons the tab lists.
    for (auto& cell : ShopItemList) cell->onRefresh();
}

void UIAncientWeaponView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAncientWeapon"); }
