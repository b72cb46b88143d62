/*
 * Lists the rewards for time spent online today and lets the player claim them. Start builds one
 * cell for each row of the online reward table; from then on the window and its cells redraw every
 * second from the player record, so a button becomes pressable without the window being reopened.
 * A press goes to getOnlineReward with the row's id, and the cell redraws itself if that succeeds.
 */
#include "windows/rewards/UIOnlineRewardView.h"

#include <algorithm>

#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/OnlineRewardRules.h"
#include "windows/ViewKit.h"
#include "windows/rewards/RewardRows.h"

using viewkit::setText;

const UIWidgetTable<OnlineRewardCell> OnlineRewardCell::widgets{
    "Prefabs/UI/WrapGroup/OnlineRewardCell",
    {
        UIWidget<OnlineRewardCell>{"GetRewardBtn", &OnlineRewardCell::GetRewardBtn,
                                   &OnlineRewardCell::onGetRewardBtnClick}
            .withLabel(),
        {"Time", &OnlineRewardCell::Time},
        {"Reward", &OnlineRewardCell::Reward},
    }};

const UIWidgetTable<UIOnlineRewardView> UIOnlineRewardView::widgets{
    "UIOnlineReward",
    {
        {"ContentRoot/MaskBtn", &UIOnlineRewardView::MaskBtn, &UIOnlineRewardView::onMaskBtnClick},
        {"ContentRoot/OnlineTime", &UIOnlineRewardView::OnlineTime},
        {"ContentRoot/OnlineRewardList/OnlineRewardListView/OnlineRewardListContent",
         &UIOnlineRewardView::OnlineRewardGroup, OnlineRewardCell::widgets.name()},
    }};

OnlineRewardCell::OnlineRewardCell(int32_t rowId, UIOnlineRewardView* view) : id(rowId), mainView(view) {
    path = widgets.name();
}

void OnlineRewardCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

// Draws in stages and stops at the first thing it can't find. The time needs just the table row;
// the reward text and the button also need a first reward entry with a known item.
void OnlineRewardCell::onRefresh() {
    const MstOnlineReward* row = MasterManager::Instance().getOnlineReward(id);
    if (!row) return;
    setText(Time, std::to_string(row->time) + "秒");
    // front() on an empty vector is undefined, so this check has to come before it.
    if (row->rewardArray.empty()) return;
    std::string reward;
    // Just the first reward entry is shown, even if the row lists several.
    const MstItem* item = rewardItemText(row->rewardArray.front(), reward);
    if (!item) return;
    setText(Reward, reward, CommonUtil::getColorByQuality(item->quality));
    const PlyPlayer& player = DataManager::Instance().player;
    const std::vector<int32_t>& claimed = player.online_reward_array;
    // Claimed takes precedence over ready. For a row of 300 seconds the button reads 未完成 at 299
    // and 可领取 from 300 on; once the id is in online_reward_array it reads 已领取 whatever the time.
    drawClaimButton(GetRewardBtn, std::find(claimed.begin(), claimed.end(), id) != claimed.end(),
                    player.daily_online_time >= row->time);
}

// Sorts by ascending row id, not by the time required.
int OnlineRewardCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const OnlineRewardCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void OnlineRewardCell::onGetRewardBtnClick() {
    // Redraws at once so the claimed state doesn't wait for the next second.
    if (getOnlineReward(DataManager::Instance().player, id)) onRefresh();
}

void UIOnlineRewardView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIOnlineRewardView::Start() {
    UIBaseView::Start();
    initOnlineRewardList();
    onRefresh();
}

void UIOnlineRewardView::Update() { UIBaseView::Update(); }

void UIOnlineRewardView::onUpdateSecond() {
    onRefresh();
    // onRefresh above covers the total time alone; the buttons belong to the cells, so each is
    // redrawn as well.
    for (auto& cell : OnlineRewardList) cell->onRefresh();
}

void UIOnlineRewardView::onInit(const std::string& v) { viewName = v; }

void UIOnlineRewardView::onDestroy() { UIBaseView::onDestroy(); }

void UIOnlineRewardView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIOnlineReward"); }

void UIOnlineRewardView::clearOnlineRewardList() {
    // Cells are cleared before the vector destroys them.
    for (auto& cell : OnlineRewardList) cell->Clear();
    OnlineRewardList.clear();
}

void UIOnlineRewardView::initOnlineRewardList() {
    clearOnlineRewardList();
    for (const auto& [id, row] : MasterManager::Instance().MstOnlineRewardDict) {
        (void)row;
        OnlineRewardList.push_back(std::make_unique<OnlineRewardCell>(id, this));
    }
    // Puts the cells in id order before the group takes them over.
    UIWrapGroup::sortCells(OnlineRewardList);
    if (OnlineRewardGroup) OnlineRewardGroup->reset(OnlineRewardList);
}

void UIOnlineRewardView::onRefresh() {
    // Plain seconds, never turned into minutes, so the total compares directly with the rows'
    // times: 3725 shows as 3725秒.
    setText(OnlineTime, "今日累计在线 " + std::to_string(DataManager::Instance().player.daily_online_time) + "秒");
}
