/*
 * Runs the advert window and the milestone list, which both read the player's advertise_info. The
 * advert window redraws its counters at Start, on the refresh event and from onUpdateSecond, and a
 * watch press passes three checks before it reaches PlayAd. The milestone window builds a cell per
 * master row; a claim press goes from the cell to the view, which calls the reward rule and
 * redraws the cells on success.
 */
#include "windows/info/UIAdvertiseView.h"

#include <algorithm>
#include <functional>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "core/GameString.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/modules/PlayerModule.h"
#include "player/progression/AdvertRewards.h"
#include "windows/ViewKit.h"
#include "windows/rewards/RewardRows.h"

using viewkit::setText;

namespace {

// Both the denominator shown in the counter and the point where presses are refused, so the two
// cannot drift apart.
constexpr int32_t kDailyWatchLimit = 50;
// From this many watches today the reward is paid without an advert.
constexpr int32_t kFreeFromWatchCount = 20;
constexpr int32_t kDiamondAdvert = 1;

}  // namespace

const UIWidgetTable<UIAdvertiseView> UIAdvertiseView::widgets{
    "UIAdvertise",
    {
        {"ContentRoot/MaskBtn", &UIAdvertiseView::MaskBtn, &UIAdvertiseView::onMaskBtnClick},
        {"ContentRoot/AdvertiseCount", &UIAdvertiseView::AdvertiseCount},
        {"ContentRoot/WatchRewardTips", &UIAdvertiseView::WatchRewardTips},
        {"ContentRoot/WatchAdvertiseBtn", &UIAdvertiseView::WatchAdvertiseBtn,
         &UIAdvertiseView::onWatchAdvertiseBtnClick},
        {"ContentRoot/ExtraRewardDiamond", &UIAdvertiseView::ExtraRewardDiamond},
    }};

// Defined ahead of UIAccumulativeAdvertiseView::widgets because that table takes this one's name()
// while it initialises.
const UIWidgetTable<AccumulativeAdvertiseCell> AccumulativeAdvertiseCell::widgets{
    "Prefabs/UI/WrapGroup/AccumulativeAdvertiseCell",
    {
        UIWidget<AccumulativeAdvertiseCell>{"GetRewardBtn", &AccumulativeAdvertiseCell::GetRewardBtn,
                                            &AccumulativeAdvertiseCell::onGetRewardBtnClick}
            .withLabel(),
        {"Count", &AccumulativeAdvertiseCell::Count},
        {"Reward", &AccumulativeAdvertiseCell::Reward},
    }};

const UIWidgetTable<UIAccumulativeAdvertiseView> UIAccumulativeAdvertiseView::widgets{
    "UIAccumulativeAdvertise",
    {
        {"ContentRoot/MaskBtn", &UIAccumulativeAdvertiseView::MaskBtn, &UIAccumulativeAdvertiseView::onMaskBtnClick},
        {"ContentRoot/AccumulativeAdvertisePanel/AccumulativeAdvertiseList/AccumulativeAdvertiseListView/"
         "AccumulativeAdvertiseListContent",
         &UIAccumulativeAdvertiseView::AccumulativeAdvertiseGroup, AccumulativeAdvertiseCell::widgets.name()},
    }};

void UIAdvertiseView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIAdvertiseView::Start() {
    UIBaseView::Start();
    // Redraws when the refresh event fires, so a changed count shows without reopening the window.
    // The direct call below it covers the first draw.
    listen(GameEvent::OnUIAdvertiseRefresh, [this] { onRefresh(); });
    onRefresh();
}

void UIAdvertiseView::Update() { UIBaseView::Update(); }

void UIAdvertiseView::onInit(const std::string& v) { viewName = v; }

void UIAdvertiseView::onDestroy() { UIBaseView::onDestroy(); }

void UIAdvertiseView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAdvertise"); }

void UIAdvertiseView::onRefresh() {
    const PlyAdvertiseInfo& info = DataManager::Instance().player.advertise_info;
    setText(AdvertiseCount, std::to_string(info.watch_count) + "/" + std::to_string(kDailyWatchLimit));
    // The integer division comes first, so the bonus grows by 5 per full ten watches: 37 watches
    // give 37 / 10 = 3, then 15. Multiplying first would give 18.
    setText(ExtraRewardDiamond, "累积观看" + std::to_string(info.total_watch_count) + "次，额外获得深渊石x" +
                                    std::to_string(info.total_watch_count / 10 * 5));
}

// Checks run in a fixed order and the first failure shows its tip and stops: cooldown, then daily
// limit, then whether adverts are open.
void UIAdvertiseView::onWatchAdvertiseBtnClick() {
    DataManager& data = DataManager::Instance();
    const PlyAdvertiseInfo& info = data.player.advertise_info;
    const int32_t now = CommonUtil::GetCurrentTime();
    // cd_time is the moment the cooldown ends, on the same clock as now. With cd_time 12 seconds
    // ahead the tip says 12; once now equals cd_time the press goes through.
    if (now < info.cd_time) {
        PlayerOutlets::get().tip("广告冷却中 " + std::to_string(info.cd_time - now) + "秒");
        return;
    }
    // A press at 49 watches is accepted, and one at 50 is refused.
    if (info.watch_count >= kDailyWatchLimit) {
        PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10005);
        return;
    }
    // This applies to the free range too: with adverts closed, a press at 20 or more watches is
    // also refused.
    if (!data.isOpenAd()) {
        PlayerOutlets::get().tip("广告暂未开放");
        return;
    }
    // The last argument is false at 19 watches and true from 20 on.
    PlayAd(PlayerModule::Instance(), kDiamondAdvert, info.watch_count >= kFreeFromWatchCount);
}

AccumulativeAdvertiseCell::AccumulativeAdvertiseCell(int32_t rowId, UIAccumulativeAdvertiseView* view)
    : id(rowId), mainView(view) {
    path = widgets.name();
}

void AccumulativeAdvertiseCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // Fills the handles that the refresh on the next line draws into.
    widgets.bind(*this);
    onRefresh();
}

void AccumulativeAdvertiseCell::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    const auto& claimedIds = player.accumulative_advertise_array;
    // A linear search through the list of claimed row ids; being in the list is what marks a
    // milestone as claimed.
    const bool claimed = std::find(claimedIds.begin(), claimedIds.end(), id) != claimedIds.end();
    const MstAccumulativeAdvertise* row = MasterManager::Instance().getAccumulativeAdvertise(id);
    if (!row) return;
    // Milestones count watch_count, the number the advert window shows against its daily limit,
    // not total_watch_count.
    const int32_t watched = player.advertise_info.watch_count;
    setText(Count, "累计参与变强<color=#D3FF69> " + std::to_string(watched) + "/" + std::to_string(row->need_count) +
                       " </color>次");
    setText(Reward, row->desc);
    // The button gets both facts separately, as a claimed milestone normally also meets its count:
    // with 10 needed and 12 watched, the second flag is true before and after the claim.
    drawClaimButton(GetRewardBtn, claimed, watched >= row->need_count);
}

// Puts milestones in ascending order of row id, not of the watches they need.
int AccumulativeAdvertiseCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const AccumulativeAdvertiseCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void AccumulativeAdvertiseCell::onGetRewardBtnClick() {
    if (mainView) mainView->onAccumulativeAdvertiseBtnClick(id);
}

void UIAccumulativeAdvertiseView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIAccumulativeAdvertiseView::Start() {
    UIBaseView::Start();
    initAccumulativeAdvertiseList();
}

void UIAccumulativeAdvertiseView::Update() { UIBaseView::Update(); }

void UIAccumulativeAdvertiseView::onInit(const std::string& v) { viewName = v; }

void UIAccumulativeAdvertiseView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAccumulativeAdvertise"); }

void UIAccumulativeAdvertiseView::clearAccumulativeAdvertiseList() {
    for (auto& cell : AccumulativeAdvertiseList) cell->Clear();
    AccumulativeAdvertiseList.clear();
}

// The master table decides the rows, so claimed and unreached milestones get a cell as well.
void UIAccumulativeAdvertiseView::initAccumulativeAdvertiseList() {
    clearAccumulativeAdvertiseList();
    for (const auto& [id, row] : MasterManager::Instance().MstAccumulativeAdvertiseDict) {
        (void)row;
        AccumulativeAdvertiseList.push_back(std::make_unique<AccumulativeAdvertiseCell>(id, this));
    }
    // Done before reset, so the group is given the list already in order.
    UIWrapGroup::sortCells(AccumulativeAdvertiseList);
    if (AccumulativeAdvertiseGroup) AccumulativeAdvertiseGroup->reset(AccumulativeAdvertiseList);
}

// A refused claim leaves the list as it is. After a success the cells are redrawn and not rebuilt,
// because the pressed cell's handler is still running.
void UIAccumulativeAdvertiseView::onAccumulativeAdvertiseBtnClick(int32_t id) {
    if (!getAccumulativeAdvertiseReward(DataManager::Instance().player, id)) return;
    for (auto& cell : AccumulativeAdvertiseList) cell->onRefresh();
}
