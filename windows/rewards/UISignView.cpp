#include "windows/rewards/UISignView.h"

#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/SignInRules.h"
#include "windows/rewards/RewardWidgets.h"

namespace {
const char* const kCellTemplate = "Prefabs/UI/WrapGroup/SignCell";
constexpr int32_t kCycleDays = 30;
}  // namespace

SignCell::SignCell(int32_t day, UISignView* view) : id(day), mainView(view) { path = kCellTemplate; }

void SignCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    RewardBtn = rewardwidgets::find<UIScaleButton>(transform, "SignCell", "RewardBtn").get();
    Day = rewardwidgets::find<engine::Text>(transform, "SignCell", "Day").get();
    RewardName = rewardwidgets::find<engine::Text>(transform, "SignCell", "RewardName").get();
    Mask = UIUtil::FindObj(transform, "Mask");
    if (!Mask) engine::Debug::LogError("SignCell: no Mask in its template");
    rewardwidgets::bindPress(RewardBtn, this, &SignCell::onRewardBtnClick);
    onRefresh();
}

void SignCell::onRefresh() {
    const MasterManager& master = MasterManager::Instance();
    const MstSign* row = master.getSign(id);
    if (!row) return;
    const PlyPlayer& player = DataManager::Instance().player;
    // From the thirty-first sign-in on every day grants the last day's reward.
    const MstSign* shown = player.sign_reward_count >= kCycleDays ? master.getSign(kCycleDays) : row;
    if (!shown) return;
    if (Day) Day->setText("第" + std::to_string(id) + "天");
    if (shown->rewardArray.empty()) return;
    std::string reward;
    const MstItem* item = rewardwidgets::rewardItem(shown->rewardArray.front(), reward);
    if (!item) return;
    if (RewardName) {
        RewardName->setText(reward);
        RewardName->setColor(rewardwidgets::widgetColor(CommonUtil::getColorByQuality(item->quality)));
    }

    const int32_t c = player.sign_reward_count % kCycleDays;
    const int32_t f = player.sign_reward_flag;
    if (id <= c || justClaimed) {
        if (Mask) Mask->setActive(true);
        if (RewardBtn) RewardBtn->gameObject().setActive(true);
        rewardwidgets::setClaimButton(RewardBtn, false, "已领取", "#000000");
    } else if (id == c + 1 && f == 0) {
        if (Mask) Mask->setActive(false);
        if (RewardBtn) RewardBtn->gameObject().setActive(true);
        rewardwidgets::setClaimButton(RewardBtn, true, "可领取", "#3EFF00");
    } else {
        if (Mask) Mask->setActive(false);
        if (RewardBtn) {
            RewardBtn->gameObject().setActive(false);
            RewardBtn->setInteractable(false);
        }
    }
}

int SignCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SignCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void SignCell::onRewardBtnClick() {
    if (!signReward(DataManager::Instance().player)) return;
    justClaimed = true;
    onRefresh();
    if (mainView) mainView->onRefresh();
}

void UISignView::Awake() {
    UIBaseView::Awake();
    MaskBtn = rewardwidgets::find<UIScaleButton>(&transform(), "UISign", "ContentRoot/MaskBtn");
    rewardwidgets::bindViewPress(MaskBtn.get(), *this, &UISignView::onMaskBtnClick);
    Tips = rewardwidgets::find<engine::Text>(&transform(), "UISign", "ContentRoot/Tips");
    SignGroup = std::make_unique<UIWrapGroup>(&transform(), "ContentRoot/SignList/SignListView/SignListContent",
                                              kCellTemplate);
}

void UISignView::Start() {
    UIBaseView::Start();
    initSignList();
    onRefresh();
}

void UISignView::Update() { UIBaseView::Update(); }

void UISignView::onInit(const std::string& v) { viewName = v; }

void UISignView::onDestroy() { UIBaseView::onDestroy(); }

void UISignView::onMaskBtnClick() { UIManager::Instance().CloseUI("UISign"); }

void UISignView::clearSignList() {
    for (auto& cell : SignList) cell->Clear();
    SignList.clear();
}

void UISignView::initSignList() {
    clearSignList();
    for (const auto& [id, row] : MasterManager::Instance().MstSignDict) {
        (void)row;
        SignList.push_back(std::make_unique<SignCell>(id, this));
    }
    UIWrapGroup::sortCells(SignList);
    if (SignGroup) SignGroup->reset(SignList);
}

void UISignView::onRefresh() {
    engine::Text* tips = Tips.get();
    if (!tips) return;
    if (DataManager::Instance().player.sign_reward_flag <= 0) {
        tips->setText("今日未签到");
        tips->setColor(rewardwidgets::widgetColor(CommonUtil::GetColor("#FFFFFF")));
    } else {
        tips->setText("今日已签到");
        tips->setColor(rewardwidgets::widgetColor(CommonUtil::GetColor("#3EFF00")));
    }
}
