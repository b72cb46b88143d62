/*
 * Fills the bag window from the player's item counts and answers its presses. Awake binds the
 * widgets and hides the detail panel, and Start builds one cell per item with a positive count. A
 * cell press goes through the cell's back pointer to the view, which stores the id in
 * choose_item_id and draws the panel from it. A use press spends that same id, then redraws panel
 * and cells, and rebuilds the list once the item has run out.
 */
#include "windows/equip/UIBagView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setSprite;
using viewkit::setText;
using viewkit::show;

namespace {

const std::string kContent = "ContentRoot/ItemDetialPanel/ItemDetialContent/";

PlyPlayer& player() { return DataManager::Instance().player; }

}  // namespace

// Must stay above UIBagView::widgets, which reads this table's name() while it is being built;
// statics in one source file initialise from top to bottom.
const UIWidgetTable<BagItemCell> BagItemCell::widgets{
    "Prefabs/UI/WrapGroup/BagItemCell",
    {
        {"ClickBtn", &BagItemCell::ClickBtn, &BagItemCell::onClickBtnClick},
        {"ItemBg", &BagItemCell::ItemBg},
        {"ItemImg", &BagItemCell::ItemImg},
        {"ItemCount", &BagItemCell::ItemCount},
        {"ItemName", &BagItemCell::ItemName},
    }};

const UIWidgetTable<UIBagView> UIBagView::widgets{
    "UIBag",
    {
        {"ContentRoot/MaskBtn", &UIBagView::MaskBtn, &UIBagView::onMaskBtnClick},
        {"ContentRoot/BagList/BagListView/BagListContent", &UIBagView::BagGroup, BagItemCell::widgets.name()},
        {"ContentRoot/ItemDetialPanel", &UIBagView::ItemDetialPanel},
        {"ContentRoot/ItemDetialPanel/ItemDetialPanelMaskBtn", &UIBagView::ItemDetialPanelMaskBtn,
         &UIBagView::hideItemDetialPanel},
        {kContent + "ItemDetialUseItemBtn1", &UIBagView::ItemDetialUseItemBtn1, &UIBagView::onItemDetialUseItemBtnClick,
         1},
        {kContent + "ItemDetialUseItemBtn2", &UIBagView::ItemDetialUseItemBtn2, &UIBagView::onItemDetialUseItemBtnClick,
         2},
        {kContent + "ItemDetialItemName", &UIBagView::ItemDetialItemName},
        {kContent + "ItemDetialItemDesc", &UIBagView::ItemDetialItemDesc},
        {kContent + "ItemDetialItemCount", &UIBagView::ItemDetialItemCount},
        {kContent + "ItemQuality", &UIBagView::ItemQuality},
        {kContent + "ItemImg", &UIBagView::ItemImg},
    }};

BagItemCell::BagItemCell(int32_t id, UIBagView* owner) : itemId(id), mainView(owner) { path = widgets.name(); }

void BagItemCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // The handles are empty until bind fills them, so the first draw has to come after it.
    widgets.bind(*this);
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

// Orders cells by ascending item id: 3 against 7 gives -1, 7 against 3 gives 1. A cell of another
// type also gives 1.
int BagItemCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const BagItemCell*>(&other);
    return o && itemId < o->itemId ? -1 : 1;
}

void BagItemCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(itemId);
}

void UIBagView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
    // Needs the panel handle that bind has just filled. The panel stays hidden until an item is
    // tapped.
    hideItemDetialPanel();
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
    // Entries whose count has dropped to zero can remain in item_array, so the sign test keeps
    // them out of the list.
    for (const auto& [id, entry] : player().item_array)
        if (entry.count.sign() > 0) BagList.push_back(std::make_unique<BagItemCell>(id, this));
    // Sorting comes before reset so that the group receives the cells in their final order.
    UIWrapGroup::sortCells(BagList);
    if (BagGroup) BagGroup->reset(BagList);
}

void UIBagView::onClickItemBtn(int32_t itemId) {
    // Set before the panel is drawn, because the refresh takes its item from this field and not
    // from an argument.
    choose_item_id = itemId;
    showItemDetialPanel();
}

void UIBagView::showItemDetialPanel() {
    onItemDetialPanelRefresh();
    show(ItemDetialPanel, true);
}

void UIBagView::hideItemDetialPanel() {
    show(ItemDetialPanel, false);
}

void UIBagView::onItemDetialPanelRefresh() {
    const MstItem* item = MasterManager::Instance().getItem(choose_item_id);
    // An id with no master row leaves the panel's widgets as they were.
    if (!item) return;
    setText(ItemDetialItemName, item->name);
    setText(ItemDetialItemDesc, item->desc);
    setText(ItemDetialItemCount, CommonUtil::FormatNumber(getItemCount(player(), choose_item_id)));
    setSprite(ItemQuality, MasterManager::getItemQualityPath(item->quality));
    setSprite(ItemImg, item->path);
    // The panel is reused for one item after another, so both use buttons are set on each draw:
    // types 4 and 5 show them, type 3 hides them.
    const bool pack = item->type == 4 || item->type == 5;
    show(ItemDetialUseItemBtn1, pack);
    show(ItemDetialUseItemBtn2, pack);
}

// The widget table passes 1 from the first button and 2 from the second. With 3 packs held, 1
// opens one and leaves the panel up, while 2 asks for three; if that brings the count to zero, the
// panel closes.
void UIBagView::onItemDetialUseItemBtnClick(int useType) {
    // "All" means the count held at the press, taken before any pack opens.
    const BigInteger n = useType == 1 ? BigInteger(1) : getItemCount(player(), choose_item_id);
    usePacketItem(player(), choose_item_id, n);  // refusals and gains are the rule's own notices
    onItemDetialPanelRefresh();
    for (auto& cell : BagList) cell->onRefresh();
    if (getItemCount(player(), choose_item_id).sign() <= 0) {
        hideItemDetialPanel();
        // A refresh alone would keep a cell for the spent item, so the list is built again. The
        // press comes from a panel button, not from a cell, so dropping the cells here does not
        // destroy the object handling it.
        initBagList();
    }
}

// The window closes under its widget table name "UIBag", not under "UIBagView", the name its class
// is registered with.
void UIBagView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIBag"); }
