#include "windows/rewards/UIOnlineRewardView.h"

#include <algorithm>

#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/OnlineRewardRules.h"
#include "windows/rewards/RewardWidgets.h"

namespace {
const char* const kCellTemplate = "Prefabs/UI/WrapGroup/OnlineRewardCell";
}  // namespace

OnlineRewardCell::OnlineRewardCell(int32_t rowId, UIOnlineRewardView* view) : id(rowId), mainView(view) {
    path = kCellTemplate;
}

void OnlineRewardCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    GetRewardBtn = rewardwidgets::find<UIScaleButton>(transform, "OnlineRewardCell", "GetRewardBtn").get();
    Time = rewardwidgets::find<engine::Text>(transform, "OnlineRewardCell", "Time").get();
    Reward = rewardwidgets::find<engine::Text>(transform, "OnlineRewardCell", "Reward").get();
    rewardwidgets::bindPress(GetRewardBtn, this, &OnlineRewardCell::onGetRewardBtnClick);
    onRefresh();
}

void OnlineRewardCell::onRefresh() {
    const MstOnlineReward* row = MasterManager::Instance().getOnlineReward(id);
    if (!row) return;
    if (Time) Time->setText(std::to_string(row->time) + "秒");
    if (row->rewardArray.empty()) return;
    std::string reward;
    const MstItem* item = rewardwidgets::rewardItem(row->rewardArray.front(), reward);
    if (!item) return;
    if (Reward) {
        Reward->setText(reward);
        Reward->setColor(rewardwidgets::widgetColor(CommonUtil::getColorByQuality(item->quality)));
    }
    const PlyPlayer& player = DataManager::Instance().player;
    const std::vector<int32_t>& claimed = player.online_reward_array;
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end())
        rewardwidgets::setClaimButton(GetRewardBtn, false, "已领取", "#000000");
    else if (player.daily_online_time >= row->time)
        rewardwidgets::setClaimButton(GetRewardBtn, true, "可领取", "#3EFF00");
    else
        rewardwidgets::setClaimButton(GetRewardBtn, false, "未完成", "#FFFFFF");
}

int OnlineRewardCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const OnlineRewardCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void OnlineRewardCell::onGetRewardBtnClick() {
    if (getOnlineReward(DataManager::Instance().player, id)) onRefresh();
}

void UIOnlineRewardView::Awake() {
    UIBaseView::Awake();
    MaskBtn = rewardwidgets::find<UIScaleButton>(&transform(), "UIOnlineReward", "ContentRoot/MaskBtn");
    rewardwidgets::bindViewPress(MaskBtn.get(), *this, &UIOnlineRewardView::onMaskBtnClick);
    OnlineTime = rewardwidgets::find<engine::Text>(&transform(), "UIOnlineReward", "ContentRoot/OnlineTime");
    OnlineRewardGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/OnlineRewardList/OnlineRewardListView/OnlineRewardListContent", kCellTemplate);
}

void UIOnlineRewardView::Start() {
    UIBaseView::Start();
    initOnlineRewardList();
    onRefresh();
}

void UIOnlineRewardView::Update() { UIBaseView::Update(); }

void UIOnlineRewardView::onUpdateSecond() {
    onRefresh();
    for (auto& cell : OnlineRewardList) cell->onRefresh();
}

void UIOnlineRewardView::onInit(const std::string& v) { viewName = v; }

void UIOnlineRewardView::onDestroy() { UIBaseView::onDestroy(); }

void UIOnlineRewardView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIOnlineReward"); }

void UIOnlineRewardView::clearOnlineRewardList() {
    for (auto& cell : OnlineRewardList) cell->Clear();
    OnlineRewardList.clear();
}

void UIOnlineRewardView::initOnlineRewardList() {
    clearOnlineRewardList();
    for (const auto& [id, row] : MasterManager::Instance().MstOnlineRewardDict) {
        (void)row;
        OnlineRewardList.push_back(std::make_unique<OnlineRewardCell>(id, this));
    }
    UIWrapGroup::sortCells(OnlineRewardList);
    if (OnlineRewardGroup) OnlineRewardGroup->reset(OnlineRewardList);
}

void UIOnlineRewardView::onRefresh() {
    if (engine::Text* t = OnlineTime.get())
        t->setText("今日累计在线 " + std::to_string(DataManager::Instance().player.daily_online_time) + "秒");
}
