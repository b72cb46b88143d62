#include "windows/equip/UIBagView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/equip/EquipWidgets.h"

using equipwidgets::find;

namespace {

const char* const kCellTemplate = "Prefabs/UI/WrapGroup/BagItemCell";
const std::string kContent = "ContentRoot/ItemDetialPanel/ItemDetialContent/";

PlyPlayer& player() { return DataManager::Instance().player; }

void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->setText(s);
}

void setSprite(const engine::Handle<engine::Image>& i, const std::string& path) {
    if (engine::Image* img = i.get()) img->setSprite(UIUtil::LoadSprite(path));
}

void setShown(const engine::Handle<UIScaleButton>& b, bool shown) {
    if (UIScaleButton* button = b.get()) button->gameObject().setActive(shown);
}

}  // namespace

BagItemCell::BagItemCell(int32_t id, UIBagView* owner) : itemId(id), mainView(owner) { path = kCellTemplate; }

void BagItemCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    ClickBtn = find<UIScaleButton>(transform, "BagItemCell", "ClickBtn");
    ItemBg = find<engine::Image>(transform, "BagItemCell", "ItemBg");
    ItemImg = find<engine::Image>(transform, "BagItemCell", "ItemImg");
    ItemCount = find<engine::Text>(transform, "BagItemCell", "ItemCount");
    ItemName = find<engine::Text>(transform, "BagItemCell", "ItemName");
    equipwidgets::bindCell(ClickBtn, this, &BagItemCell::onClickBtnClick);
    onRefresh();
}

void BagItemCell::onRefresh() {
    const MstItem* item = MasterManager::Instance().getItem(itemId);
    if (!item) return;
    setSprite(ItemBg, MasterManager::getItemQualityPath(item->quality));
    setSprite(ItemImg, item->path);
    setText(ItemCount, CommonUtil::FormatNumber(getItemCount(player(), itemId)));
    setText(ItemName, item->name);
}

int BagItemCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const BagItemCell*>(&other);
    return o && itemId < o->itemId ? -1 : 1;
}

void BagItemCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(itemId);
}

void UIBagView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    MaskBtn = find<UIScaleButton>(root, "UIBag", "ContentRoot/MaskBtn");
    BagGroup = std::make_unique<UIWrapGroup>(root, "ContentRoot/BagList/BagListView/BagListContent", kCellTemplate);
    if (engine::GameObject* panel = UIUtil::FindObj(root, "ContentRoot/ItemDetialPanel"))
        ItemDetialPanel = engine::Handle<engine::GameObject>(panel);
    else
        engine::Debug::LogError("UIBag: no ContentRoot/ItemDetialPanel in its template");
    ItemDetialPanelMaskBtn = find<UIScaleButton>(root, "UIBag", "ContentRoot/ItemDetialPanel/ItemDetialPanelMaskBtn");
    ItemDetialUseItemBtn1 = find<UIScaleButton>(root, "UIBag", kContent + "ItemDetialUseItemBtn1");
    ItemDetialUseItemBtn2 = find<UIScaleButton>(root, "UIBag", kContent + "ItemDetialUseItemBtn2");
    ItemDetialItemName = find<engine::Text>(root, "UIBag", kContent + "ItemDetialItemName");
    ItemDetialItemDesc = find<engine::Text>(root, "UIBag", kContent + "ItemDetialItemDesc");
    ItemDetialItemCount = find<engine::Text>(root, "UIBag", kContent + "ItemDetialItemCount");
    ItemQuality = find<engine::Image>(root, "UIBag", kContent + "ItemQuality");
    ItemImg = find<engine::Image>(root, "UIBag", kContent + "ItemImg");
    hideItemDetialPanel();
    equipwidgets::bindView(MaskBtn, *this, [](UIBagView& v) { v.onMaskBtnClick(); });
    equipwidgets::bindView(ItemDetialPanelMaskBtn, *this, [](UIBagView& v) { v.hideItemDetialPanel(); });
    equipwidgets::bindView(ItemDetialUseItemBtn1, *this, [](UIBagView& v) { v.onItemDetialUseItemBtnClick(1); });
    equipwidgets::bindView(ItemDetialUseItemBtn2, *this, [](UIBagView& v) { v.onItemDetialUseItemBtnClick(2); });
}

void UIBagView::Start() {
    UIBaseView::Start();
    initBagList();
}

void UIBagView::Update() { UIBaseView::Update(); }

void UIBagView::onInit(const std::string& v) { viewName = v; }

void UIBagView::clearBagList() {
    for (auto& cell : BagList) cell->Clear();
    BagList.clear();
}

void UIBagView::initBagList() {
    clearBagList();
    for (const auto& [id, entry] : player().item_array)
        if (entry.count.sign() > 0) BagList.push_back(std::make_unique<BagItemCell>(id, this));
    UIWrapGroup::sortCells(BagList);
    if (BagGroup) BagGroup->reset(BagList);
}

void UIBagView::onClickItemBtn(int32_t itemId) {
    choose_item_id = itemId;
    showItemDetialPanel();
}

void UIBagView::showItemDetialPanel() {
    onItemDetialPanelRefresh();
    if (engine::GameObject* panel = ItemDetialPanel.get()) panel->setActive(true);
}

void UIBagView::hideItemDetialPanel() {
    if (engine::GameObject* panel = ItemDetialPanel.get()) panel->setActive(false);
}

void UIBagView::onItemDetialPanelRefresh() {
    const MstItem* item = MasterManager::Instance().getItem(choose_item_id);
    if (!item) return;
    setText(ItemDetialItemName, item->name);
    setText(ItemDetialItemDesc, item->desc);
    setText(ItemDetialItemCount, CommonUtil::FormatNumber(getItemCount(player(), choose_item_id)));
    setSprite(ItemQuality, MasterManager::getItemQualityPath(item->quality));
    setSprite(ItemImg, item->path);
    const bool pack = item->type == 4 || item->type == 5;
    setShown(ItemDetialUseItemBtn1, pack);
    setShown(ItemDetialUseItemBtn2, pack);
}

void UIBagView::onItemDetialUseItemBtnClick(int useType) {
    // "All" means the count held at the press, taken before any pack opens.
    const BigInteger n = useType == 1 ? BigInteger(1) : getItemCount(player(), choose_item_id);
    usePacketItem(player(), choose_item_id, n);  // refusals and gains are the rule's own notices
    onItemDetialPanelRefresh();
    for (auto& cell : BagList) cell->onRefresh();
    if (getItemCount(player(), choose_item_id).sign() <= 0) {
        hideItemDetialPanel();
        initBagList();
    }
}

void UIBagView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIBag"); }
