#include "windows/ancient/UIAncientViews.h"

#include <algorithm>

#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/GearRules.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ancient/AncientWidgets.h"

using namespace ancientwidgets;

namespace {

const char* const kClothCell = "Prefabs/UI/WrapGroup/AncientClothCell";
const char* const kWeaponCell = "Prefabs/UI/WrapGroup/AncientWeaponCell";
// The cloth chosen when the window opens.
constexpr int32_t kFirstCloth = 201001;

PlyPlayer& player() { return DataManager::Instance().player; }

int32_t clothLevel(int32_t id) {
    const PlyAncientCloth* owned = player().ancient_cloth_array.find(id);
    return owned ? owned->level : 0;
}

// Chips wanted for the next level; 0 at the top of the ladder.
int32_t clothNeed(int32_t level) {
    const MstChipUpgrade* row = MasterManager::Instance().getChipUpgrade(level + 1);
    return row ? row->need_chip_count : 0;
}

std::string heldOfNeed(const BigInteger& held, int64_t need) { return held.toString() + "/" + std::to_string(need); }

std::string propertyLine(const MstProperty& p) {
    if (p.type <= 0) return "";
    return StringManager::GetPropertyString(p.id) + " " + StringManager::GetPropertyValueStr(Property(p.type, p.id, p.value));
}

}  // namespace

// ---- Hub ----

void UIAncientEquipView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    MaskBtn = find<UIScaleButton>(root, "UIAncientEquip", "ContentRoot/MaskBtn");
    bindViewPress(MaskBtn.get(), *this, &UIAncientEquipView::onMaskBtnClick);
    WeaponImg = find<engine::Image>(root, "UIAncientEquip", "ContentRoot/WeaponImg");
    WeaponName = find<engine::Text>(root, "UIAncientEquip", "ContentRoot/WeaponName");
    WeaponValue = find<engine::Text>(root, "UIAncientEquip", "ContentRoot/WeaponValue");
    OpenAncientWeaponBtn = find<UIScaleButton>(root, "UIAncientEquip", "ContentRoot/OpenAncientWeaponBtn");
    bindViewPress(OpenAncientWeaponBtn.get(), *this, &UIAncientEquipView::onOpenAncientWeaponBtnClick);
    ClothImg = find<engine::Image>(root, "UIAncientEquip", "ContentRoot/ClothImg");
    ClothName = find<engine::Text>(root, "UIAncientEquip", "ContentRoot/ClothName");
    ClothValue = find<engine::Text>(root, "UIAncientEquip", "ContentRoot/ClothValue");
    OpenAncientClothBtn = find<UIScaleButton>(root, "UIAncientEquip", "ContentRoot/OpenAncientClothBtn");
    bindViewPress(OpenAncientClothBtn.get(), *this, &UIAncientEquipView::onOpenAncientClothBtnClick);
}

void UIAncientEquipView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIAncientEquipView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAncientEquip"); }
void UIAncientEquipView::onOpenAncientWeaponBtnClick() { UIManager::Instance().OpenUI("UIAncientWeapon"); }
void UIAncientEquipView::onOpenAncientClothBtnClick() { UIManager::Instance().OpenUI("UIAncientCloth"); }

// ---- Cloths ----

AncientClothCell::AncientClothCell(int32_t id_, UIAncientClothView* view) : id(id_), mainView(view) { path = kClothCell; }

void AncientClothCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    Quality = find<engine::Image>(transform, "AncientClothCell", "Quality");
    Img = find<engine::Image>(transform, "AncientClothCell", "Img");
    Level = find<engine::Text>(transform, "AncientClothCell", "Level");
    Chip = find<engine::Text>(transform, "AncientClothCell", "Chip");
    WearTips = find<engine::Text>(transform, "AncientClothCell", "WearTips");
    Progress = find<engine::Slider>(transform, "AncientClothCell", "Progress");
    ClickBtn = find<UIScaleButton>(transform, "AncientClothCell", "ClickBtn");
    bindPress(ClickBtn.get(), this, &AncientClothCell::onClickBtnClick);
    Bg = find<engine::Image>(transform, "AncientClothCell", "");
    onRefresh();
}

void AncientClothCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(id);
}

void AncientClothCell::onRefresh() {
    const MstAncientCloth* row = MasterManager::Instance().getAncientCloth(id);
    if (!row) return;
    const int32_t level = clothLevel(id);
    const int32_t need = clothNeed(level);
    const BigInteger held = getItemCount(player(), id);
    show(WearTips.get(), id == player().ancient_cloth_wear_id);
    if (engine::Image* q = Quality.get()) q->setSprite(UIUtil::LoadSprite(MasterManager::getArtifactQualityPath(row->quality)));
    if (engine::Image* i = Img.get()) i->setSprite(UIUtil::LoadSprite(MasterManager::Instance().getItemPath(id)));
    setText(Level, std::to_string(level));
    setFraction(Progress, held, need);
    setText(Chip, heldOfNeed(held, need));
    const bool chosen = mainView && mainView->choose_id == id;
    if (engine::Image* bg = Bg.get()) bg->setColor(widgetColor(CommonUtil::GetColor(chosen ? "#D5FF12" : "#FFFFFF")));
}

int AncientClothCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const AncientClothCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void UIAncientClothView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string me = "UIAncientCloth";
    MaskBtn = find<UIScaleButton>(root, me, "ContentRoot/MaskBtn");
    bindViewPress(MaskBtn.get(), *this, &UIAncientClothView::onMaskBtnClick);
    AncientClothGroup = std::make_unique<UIWrapGroup>(
        root, "ContentRoot/AncientClothList/AncientClothListView/AncientClothListContent", kClothCell);
    TotalRate = find<engine::Text>(root, me, "ContentRoot/TotalRate");
    UpgradeAllBtn = find<UIScaleButton>(root, me, "ContentRoot/UpgradeAllBtn");
    bindViewPress(UpgradeAllBtn.get(), *this, &UIAncientClothView::onUpgradeAllBtnClick);
    QualityImg = find<engine::Image>(root, me, "ContentRoot/QualityImg");
    Img = find<engine::Image>(root, me, "ContentRoot/Img");
    Name = find<engine::Text>(root, me, "ContentRoot/Name");
    Quality = find<engine::Text>(root, me, "ContentRoot/Quality");
    Level = find<engine::Text>(root, me, "ContentRoot/Level");
    ChipCount = find<engine::Text>(root, me, "ContentRoot/ChipCount");
    NormalRate = find<engine::Text>(root, me, "ContentRoot/NormalRate");
    WearRate = find<engine::Text>(root, me, "ContentRoot/WearRate");
    Progress = find<engine::Slider>(root, me, "ContentRoot/Progress");
    WearBtn = find<UIScaleButton>(root, me, "ContentRoot/WearBtn");
    bindViewPress(WearBtn.get(), *this, &UIAncientClothView::onWearBtnClick);
    UpgradeBtn = find<UIScaleButton>(root, me, "ContentRoot/UpgradeBtn");
    bindViewPress(UpgradeBtn.get(), *this, &UIAncientClothView::onUpgradeBtnClick);
    OpenLotteryBtn = find<UIScaleButton>(root, me, "ContentRoot/OpenLotteryBtn");
    bindViewPress(OpenLotteryBtn.get(), *this, &UIAncientClothView::onOpenLotteryBtnClick);
}

void UIAncientClothView::Start() {
    UIBaseView::Start();
    initAncientClothList();
    onRefresh();
}

void UIAncientClothView::clearAncientClothList() {
    for (auto& cell : AncientClothList) cell->Clear();
    AncientClothList.clear();
}

void UIAncientClothView::initAncientClothList() {
    clearAncientClothList();
    for (const auto& [id, row] : MasterManager::Instance().MstAncientClothDict) {
        (void)row;
        AncientClothList.push_back(std::make_unique<AncientClothCell>(id, this));
    }
    UIWrapGroup::sortCells(AncientClothList);
    if (AncientClothGroup) AncientClothGroup->reset(AncientClothList);
    onClickItemBtn(kFirstCloth);
}

void UIAncientClothView::refreshCells() {
    for (auto& cell : AncientClothList) cell->onRefresh();
}

void UIAncientClothView::onClickItemBtn(int32_t id) {
    choose_id = id;
    onRefresh();
    refreshCells();
}

void UIAncientClothView::onRefresh() {
    const MasterManager& mst = MasterManager::Instance();
    const PlyPlayer& p = player();
    BigInteger sum(0);
    for (const auto& [id, owned] : p.ancient_cloth_array) {
        const MstAncientCloth* row = mst.getAncientCloth(id);
        if (!row) continue;
        const int32_t above = owned.level - 1;
        sum += BigInteger(row->normal_rate) + BigInteger(row->normal_level_rate) * BigInteger(above);
        if (id == p.ancient_cloth_wear_id)
            sum += BigInteger(row->wear_rate) + BigInteger(row->wear_level_rate) * BigInteger(above);
    }
    setText(TotalRate, "总效果：生命值 +" + CommonUtil::FormatNumberPercent(sum, 2));

    const MstAncientCloth* row = mst.getAncientCloth(choose_id);
    if (!row) return;
    const int32_t level = clothLevel(choose_id);
    const int32_t need = clothNeed(level);
    const BigInteger held = getItemCount(p, choose_id);
    const int32_t above = std::max(level - 1, 0);
    if (engine::Image* q = QualityImg.get()) q->setSprite(UIUtil::LoadSprite(MasterManager::getArtifactQualityPath(row->quality)));
    if (engine::Image* i = Img.get()) i->setSprite(UIUtil::LoadSprite(mst.getItemPath(choose_id)));
    setText(Level, "等级" + std::to_string(level));
    setText(Name, row->name);
    if (engine::Text* q = Quality.get()) {
        q->setText(StringManager::GetEquipQualityString(row->quality));
        q->setColor(widgetColor(CommonUtil::getColorByQuality(row->quality)));
    }
    setFraction(Progress, held, need);
    setText(ChipCount, heldOfNeed(held, need));
    setText(NormalRate, "+" + CommonUtil::FormatNumberPercent(BigInteger(row->normal_rate) + BigInteger(row->normal_level_rate) * BigInteger(above), 2));
    setText(WearRate, "+" + CommonUtil::FormatNumberPercent(BigInteger(row->wear_rate) + BigInteger(row->wear_level_rate) * BigInteger(above), 2));
}

void UIAncientClothView::onUpgradeAllBtnClick() {
    ancientClothUpgradeAll(player());
    refreshCells();
    onRefresh();
}

void UIAncientClothView::onWearBtnClick() {
    if (ancientClothWear(player(), choose_id)) {
        refreshCells();
        onRefresh();
        return;
    }
    PlayerNotice::tips(choose_id == player().ancient_cloth_wear_id ? "已装备" : "未解锁");
}

void UIAncientClothView::onUpgradeBtnClick() {
    if (!ancientClothUpgrade(player(), choose_id)) return;
    refreshCells();
    onRefresh();
}

void UIAncientClothView::onOpenLotteryBtnClick() { UIManager::Instance().OpenUI("UILottery"); }

void UIAncientClothView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAncientCloth"); }

// ---- Weapons ----

AncientWeaponCell::AncientWeaponCell(int32_t id_, UIAncientWeaponView* view) : id(id_), mainView(view) { path = kWeaponCell; }

void AncientWeaponCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    const std::string me = "AncientWeaponCell";
    Name = find<engine::Text>(transform, me, "Name");
    BaseProperty1 = find<engine::Text>(transform, me, "BaseProperty1");
    BaseProperty2 = find<engine::Text>(transform, me, "BaseProperty2");
    AdvanceProperty1 = find<engine::Text>(transform, me, "AdvanceProperty1");
    AdvanceProperty2 = find<engine::Text>(transform, me, "AdvanceProperty2");
    AdvanceProperty3 = find<engine::Text>(transform, me, "AdvanceProperty3");
    AdvanceProperty4 = find<engine::Text>(transform, me, "AdvanceProperty4");
    BuyBtn = find<UIScaleButton>(transform, me, "BuyBtn");
    bindPress(BuyBtn.get(), this, &AncientWeaponCell::onBuyBtnClick);
    Tips = find<engine::Text>(transform, me, "Tips");
    BuyCost = find<engine::Text>(transform, me, "BuyCost");
    onRefresh();
}

void AncientWeaponCell::onBuyBtnClick() {
    if (mainView) mainView->onShopItemBtnClick(id);
}

void AncientWeaponCell::onRefresh() {
    const MstAncientWeapon* row = MasterManager::Instance().getAncientWeapon(id);
    if (!row) return;
    const bool owned = player().ancient_weapon_array.find(id) != nullptr;
    show(Tips.get(), owned);
    show(BuyCost.get(), !owned);
    show(BuyBtn.get(), !owned);
    setText(Name, row->name);
    setText(BuyCost, "消耗金币 " + CommonUtil::FormatNumber(row->need_coin));
    setText(BaseProperty1, propertyLine(row->base_property_1));
    setText(BaseProperty2, propertyLine(row->base_property_2));
    setText(AdvanceProperty1, propertyLine(row->advance_property_1));
    setText(AdvanceProperty2, propertyLine(row->advance_property_2));
    setText(AdvanceProperty3, propertyLine(row->advance_property_3));
    setText(AdvanceProperty4, propertyLine(row->advance_property_4));
}

int AncientWeaponCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const AncientWeaponCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void UIAncientWeaponView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string me = "UIAncientWeapon";
    MaskBtn = find<UIScaleButton>(root, me, "ContentRoot/MaskBtn");
    bindViewPress(MaskBtn.get(), *this, &UIAncientWeaponView::onMaskBtnClick);
    OpenCoinBtn = find<UIScaleButton>(root, me, "ContentRoot/OpenCoinBtn");
    OpenDiamondBtn = find<UIScaleButton>(root, me, "ContentRoot/OpenDiamondBtn");
    OpenTowerCoinBtn = find<UIScaleButton>(root, me, "ContentRoot/OpenTowerCoinBtn");
    engine::Handle<UIAncientWeaponView> self(this);
    int32_t type = 1;
    for (UIScaleButton* tab : {OpenCoinBtn.get(), OpenDiamondBtn.get(), OpenTowerCoinBtn.get()}) {
        if (tab)
            tab->onClick.addListener([self, type] {
                if (UIAncientWeaponView* v = self.get()) v->onChooseShopType(type);
            });
        ++type;
    }
    ShopItemGroup = std::make_unique<UIWrapGroup>(root, "ContentRoot/List/ListView/ListContent", kWeaponCell);
}

void UIAncientWeaponView::Start() {
    UIBaseView::Start();
    onChooseShopType(choose_shop_type);
}

void UIAncientWeaponView::onChooseShopType(int32_t type) {
    choose_shop_type = type;
    if (type >= 1 && type <= 3) {
        UIScaleButton* tabs[] = {OpenCoinBtn.get(), OpenDiamondBtn.get(), OpenTowerCoinBtn.get()};
        for (int i = 0; i < 3; ++i)
            if (tabs[i]) tabs[i]->setStringColor(CommonUtil::GetColor(i + 1 == type ? "#114600" : "#000000"));
    }
    initShopItemList();
}

void UIAncientWeaponView::clearShopItemList() {
    for (auto& cell : ShopItemList) cell->Clear();
    ShopItemList.clear();
}

void UIAncientWeaponView::initShopItemList() {
    clearShopItemList();
    // The by-type map is keyed by place in the tab, so the weapon id comes from the row.
    for (const auto& [key, row] : MasterManager::Instance().getAncientWeaponArrayByType(choose_shop_type)) {
        (void)key;
        if (row) ShopItemList.push_back(std::make_unique<AncientWeaponCell>(row->id, this));
    }
    UIWrapGroup::sortCells(ShopItemList);
    if (ShopItemGroup) ShopItemGroup->reset(ShopItemList);
}

void UIAncientWeaponView::onShopItemBtnClick(int32_t id) {
    if (!ancientWeaponUpgrade(player(), id)) return;
    onRefresh();
    for (auto& cell : ShopItemList) cell->onRefresh();
}

void UIAncientWeaponView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAncientWeapon"); }
