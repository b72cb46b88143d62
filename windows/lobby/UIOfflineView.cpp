/*
 * Shows what the player earned while away, one cell per dropped item plus the time, coin and
 * experience texts. Awake binds the widgets and moves the reward out of the data manager's shared
 * viewCallBackParam into the window; Start then builds the cells and writes the texts from those
 * copies. A cell carries just an item id and a count, and looks up name, picture and quality in
 * the master data when it draws itself.
 */
#include "windows/lobby/UIOfflineView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "windows/ViewKit.h"

using viewkit::setSprite;
using viewkit::setText;

const UIWidgetTable<OfflineRewardCell> OfflineRewardCell::widgets{
    "Prefabs/UI/WrapGroup/OfflineRewardCell",
    {
        {"ItemQaulity", &OfflineRewardCell::ItemQaulity},
        {"ItemImg", &OfflineRewardCell::ItemImg},
        {"ItemName", &OfflineRewardCell::ItemName},
    }};

const UIWidgetTable<UIOfflineView> UIOfflineView::widgets{
    "UIOffline",
    {
        {"ContentRoot/MaskBtn", &UIOfflineView::MaskBtn, &UIOfflineView::onMaskBtnClick},
        {"ContentRoot/OfflineTime", &UIOfflineView::OfflineTime},
        {"ContentRoot/RewardCoin", &UIOfflineView::RewardCoin},
        {"ContentRoot/RewardExp", &UIOfflineView::RewardExp},
        {"ContentRoot/ConfirmBtn", &UIOfflineView::ConfirmBtn, &UIOfflineView::onaConfirmBtnClick},
        {"ContentRoot/OfflineRewardList/OfflineRewardListView/OfflineRewardListContent",
         &UIOfflineView::OfflineRewardGroup, OfflineRewardCell::widgets.name()},
    }};

OfflineRewardCell::OfflineRewardCell(int32_t id, BigInteger count) : itemId(id), itemCount(std::move(count)) {
    path = widgets.name();
}

void OfflineRewardCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void OfflineRewardCell::onRefresh() {
    const MstItem* item = MasterManager::Instance().getItem(itemId);
    // An item id without a master row leaves the widgets as they were, so the cell stays in the
    // list undrawn.
    if (!item) return;
    setSprite(ItemQaulity, MasterManager::getItemQualityPath(item->quality));
    setSprite(ItemImg, item->path);
    setText(ItemName, item->name + " x" + CommonUtil::FormatNumber(itemCount));
}

// Sorts by ascending item id: 1001 against 1002 gives -1, 1002 against 1001 gives 1. A cell of
// another type fails the cast and also gives 1.
int OfflineRewardCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const OfflineRewardCell*>(&other);
    return o && itemId < o->itemId ? -1 : 1;
}

void UIOfflineView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
    // The argument is taken once: a second opening without a new hand-out shows nothing earned.
    DataManager& data = DataManager::Instance();
    ParamInfo& param = data.viewCallBackParam;
    rewardTime = param.intParam1;
    rewardExp = param.bigParam1;
    rewardCoin = param.bigParam2;
    finalDropArray = param.arrayParam1;
    // param refers to this same object, so the fields have to be copied out before this reset
    // empties them.
    data.viewCallBackParam = ParamInfo();
}

void UIOfflineView::Start() {
    UIBaseView::Start();
    initOfflineRewardList();
    onRefresh();
}

void UIOfflineView::Update() { UIBaseView::Update(); }

void UIOfflineView::onInit(const std::string& v) { viewName = v; }

void UIOfflineView::onDestroy() { UIBaseView::onDestroy(); }

void UIOfflineView::onaConfirmBtnClick() { UIManager::Instance().CloseUI("UIOffline"); }

void UIOfflineView::onMaskBtnClick() {}

void UIOfflineView::clearOfflineRewardList() {
    // Clear runs on the cells while they still exist; emptying the vector then destroys them.
    for (auto& cell : OfflineRewardList) cell->Clear();
    OfflineRewardList.clear();
}

void UIOfflineView::initOfflineRewardList() {
    clearOfflineRewardList();
    for (const auto& [id, count] : finalDropArray)
        OfflineRewardList.push_back(std::make_unique<OfflineRewardCell>(id, count));
    // Sorting comes before reset, so the group receives the cells in id order.
    UIWrapGroup::sortCells(OfflineRewardList);
    if (OfflineRewardGroup) OfflineRewardGroup->reset(OfflineRewardList);
}

void UIOfflineView::onRefresh() {
    // Whole minutes from 60 seconds on, the remainder dropped: 59 shows as 59秒, 60 and 119 both as
    // 1分钟.
    setText(OfflineTime, rewardTime < 60 ? std::to_string(rewardTime) + "秒" : std::to_string(rewardTime / 60) + "分钟");
    setText(RewardCoin, CommonUtil::FormatNumber(rewardCoin));
    setText(RewardExp, CommonUtil::FormatNumber(rewardExp));
}
