#include "windows/info/UIAdvertiseView.h"

#include <algorithm>
#include <functional>

#include "core/CommonUtil.h"
#include "core/GameEvent.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/modules/PlayerModule.h"
#include "player/modules/PlayerNotice.h"
#include "player/progression/AdvertRewards.h"
#include "windows/info/InfoWidgets.h"

namespace {

const char* const kCellTemplate = "Prefabs/UI/WrapGroup/AccumulativeAdvertiseCell";
constexpr int32_t kDailyWatchLimit = 50;
// From this many watches today the reward is paid without an advert.
constexpr int32_t kFreeFromWatchCount = 20;
constexpr int32_t kDiamondAdvert = 1;

void drawClaimButton(UIScaleButton* button, bool interactable, const std::string& caption, const char* colour) {
    if (!button) return;
    button->setInteractable(interactable);
    button->setString(caption);
    button->setStringColor(CommonUtil::GetColor(colour));
}

}  // namespace

void UIAdvertiseView::Awake() {
    UIBaseView::Awake();
    MaskBtn = infowidgets::find<UIScaleButton>(&transform(), "UIAdvertise", "ContentRoot/MaskBtn");
    infowidgets::bindViewPress(MaskBtn.get(), *this, &UIAdvertiseView::onMaskBtnClick);
    AdvertiseCount = infowidgets::find<engine::Text>(&transform(), "UIAdvertise", "ContentRoot/AdvertiseCount");
    WatchRewardTips = infowidgets::find<engine::Text>(&transform(), "UIAdvertise", "ContentRoot/WatchRewardTips");
    WatchAdvertiseBtn =
        infowidgets::find<UIScaleButton>(&transform(), "UIAdvertise", "ContentRoot/WatchAdvertiseBtn");
    infowidgets::bindViewPress(WatchAdvertiseBtn.get(), *this, &UIAdvertiseView::onWatchAdvertiseBtnClick);
    ExtraRewardDiamond =
        infowidgets::find<engine::Text>(&transform(), "UIAdvertise", "ContentRoot/ExtraRewardDiamond");
}

void UIAdvertiseView::Start() {
    UIBaseView::Start();
    engine::Handle<UIAdvertiseView> self(this);
    refreshListener_ = engine().events().addListener(GameEvent::OnUIAdvertiseRefresh, std::function<void()>([self] {
                                                         if (UIAdvertiseView* v = self.get()) v->onRefresh();
                                                     }));
    onRefresh();
}

void UIAdvertiseView::Update() { UIBaseView::Update(); }

void UIAdvertiseView::onInit(const std::string& v) { viewName = v; }

void UIAdvertiseView::onDestroy() {
    UIBaseView::onDestroy();
    if (refreshListener_ != 0) engine().events().removeListener(refreshListener_);
    refreshListener_ = 0;
}

void UIAdvertiseView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIAdvertise"); }

void UIAdvertiseView::onRefresh() {
    const PlyAdvertiseInfo& info = DataManager::Instance().player.advertise_info;
    if (engine::Text* t = AdvertiseCount.get())
        t->setText(std::to_string(info.watch_count) + "/" + std::to_string(kDailyWatchLimit));
    if (engine::Text* t = ExtraRewardDiamond.get())
        t->setText("累积观看" + std::to_string(info.total_watch_count) + "次，额外获得深渊石x" +
                   std::to_string(info.total_watch_count / 10 * 5));
}

void UIAdvertiseView::onWatchAdvertiseBtnClick() {
    DataManager& data = DataManager::Instance();
    const PlyAdvertiseInfo& info = data.player.advertise_info;
    const int32_t now = CommonUtil::GetCurrentTime();
    if (now < info.cd_time) {
        PlayerNotice::tips("广告冷却中 " + std::to_string(info.cd_time - now) + "秒");
        return;
    }
    if (info.watch_count >= kDailyWatchLimit) {
        PlayerNotice::tips("次数不足");
        return;
    }
    if (!data.isOpenAd()) {
        PlayerNotice::tips("广告暂未开放");
        return;
    }
    PlayAd(PlayerModule::Instance(), kDiamondAdvert, info.watch_count >= kFreeFromWatchCount);
}

AccumulativeAdvertiseCell::AccumulativeAdvertiseCell(int32_t rowId, UIAccumulativeAdvertiseView* view)
    : id(rowId), mainView(view) {
    path = kCellTemplate;
}

void AccumulativeAdvertiseCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    const char* owner = "AccumulativeAdvertiseCell";
    GetRewardBtn = infowidgets::find<UIScaleButton>(transform, owner, "GetRewardBtn").get();
    Count = infowidgets::find<engine::Text>(transform, owner, "Count").get();
    Reward = infowidgets::find<engine::Text>(transform, owner, "Reward").get();
    // The row lives as long as its button: the view drops both together.
    if (GetRewardBtn) GetRewardBtn->onClick.addListener([this] { onGetRewardBtnClick(); });
    onRefresh();
}

void AccumulativeAdvertiseCell::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    const auto& claimedIds = player.accumulative_advertise_array;
    const bool claimed = std::find(claimedIds.begin(), claimedIds.end(), id) != claimedIds.end();
    const MstAccumulativeAdvertise* row = MasterManager::Instance().getAccumulativeAdvertise(id);
    if (!row) return;
    const int32_t watched = player.advertise_info.watch_count;
    if (Count)
        Count->setText("累计参与变强<color=#D3FF69> " + std::to_string(watched) + "/" +
                       std::to_string(row->need_count) + " </color>次");
    if (Reward) Reward->setText(row->desc);
    if (claimed)
        drawClaimButton(GetRewardBtn, false, "已领取", "#000000");
    else if (watched >= row->need_count)
        drawClaimButton(GetRewardBtn, true, "可领取", "#3EFF00");
    else
        drawClaimButton(GetRewardBtn, false, "未完成", "#FFFFFF");
}

int AccumulativeAdvertiseCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const AccumulativeAdvertiseCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void AccumulativeAdvertiseCell::onGetRewardBtnClick() {
    if (mainView) mainView->onAccumulativeAdvertiseBtnClick(id);
}

void UIAccumulativeAdvertiseView::Awake() {
    UIBaseView::Awake();
    MaskBtn = infowidgets::find<UIScaleButton>(&transform(), "UIAccumulativeAdvertise", "ContentRoot/MaskBtn");
    infowidgets::bindViewPress(MaskBtn.get(), *this, &UIAccumulativeAdvertiseView::onMaskBtnClick);
    AccumulativeAdvertiseGroup = std::make_unique<UIWrapGroup>(
        &transform(),
        "ContentRoot/AccumulativeAdvertisePanel/AccumulativeAdvertiseList/AccumulativeAdvertiseListView/"
        "AccumulativeAdvertiseListContent",
        kCellTemplate);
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

void UIAccumulativeAdvertiseView::initAccumulativeAdvertiseList() {
    clearAccumulativeAdvertiseList();
    for (const auto& [id, row] : MasterManager::Instance().MstAccumulativeAdvertiseDict) {
        (void)row;
        AccumulativeAdvertiseList.push_back(std::make_unique<AccumulativeAdvertiseCell>(id, this));
    }
    UIWrapGroup::sortCells(AccumulativeAdvertiseList);
    if (AccumulativeAdvertiseGroup) AccumulativeAdvertiseGroup->reset(AccumulativeAdvertiseList);
}

void UIAccumulativeAdvertiseView::onAccumulativeAdvertiseBtnClick(int32_t id) {
    if (!getAccumulativeAdvertiseReward(DataManager::Instance().player, id)) return;
    for (auto& cell : AccumulativeAdvertiseList) cell->onRefresh();
}
