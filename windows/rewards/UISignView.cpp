/*
 * Builds one cell per row of MstSignDict, sorted by day, and draws each from the player's
 * sign_reward_count and sign_reward_flag. Start creates the cells and then sets the tips line; a
 * cell draws itself in OnCreateComplete once its widgets are bound. A press claims through
 * signReward, redraws that one cell and asks the view to refresh, which touches the tips text
 * alone.
 */
#include "windows/rewards/UISignView.h"

#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/SignInRules.h"
#include "windows/ViewKit.h"
#include "windows/rewards/RewardRows.h"

using viewkit::setButton;
using viewkit::setText;
using viewkit::show;

namespace {
constexpr int32_t kCycleDays = 30;
}  // namespace

const UIWidgetTable<SignCell> SignCell::widgets{
    "Prefabs/UI/WrapGroup/SignCell",
    {
        UIWidget<SignCell>{"RewardBtn", &SignCell::RewardBtn, &SignCell::onRewardBtnClick}.withLabel(),
        {"Day", &SignCell::Day},
        {"RewardName", &SignCell::RewardName},
        {"Mask", &SignCell::Mask},
    }};

const UIWidgetTable<UISignView> UISignView::widgets{
    "UISign",
    {
        {"ContentRoot/MaskBtn", &UISignView::MaskBtn, &UISignView::onMaskBtnClick},
        {"ContentRoot/Tips", &UISignView::Tips},
        {"ContentRoot/SignList/SignListView/SignListContent", &UISignView::SignGroup, SignCell::widgets.name()},
    }};

SignCell::SignCell(int32_t day, UISignView* view) : id(day), mainView(view) { path = widgets.name(); }

void SignCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // Binding has to come before onRefresh, which writes through the handles.
    widgets.bind(*this);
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
    setText(Day, "第" + std::to_string(id) + "天");
    // Leaving here, or at the item check below, keeps the reward text, mask and button as they
    // were.
    if (shown->rewardArray.empty()) return;
    std::string reward;
    const MstItem* item = rewardItemText(shown->rewardArray.front(), reward);
    if (!item) return;
    setText(RewardName, reward, CommonUtil::getColorByQuality(item->quality));

    // Days signed in the current pass: a count of 31 gives c = 1, so day 1 is drawn as claimed and
    // day 2 is next.
    const int32_t c = player.sign_reward_count % kCycleDays;
    const int32_t f = player.sign_reward_flag;
    // At a count of 30, c is 0 and no id passes the first test; justClaimed keeps the row just
    // pressed drawn as claimed.
    if (id <= c || justClaimed) {
        show(Mask, true);
        show(RewardBtn, true);
        setButton(RewardBtn, false, "已领取", CommonUtil::GetColor("#000000"));
    } else if (id == c + 1 && f == 0) {
        show(Mask, false);
        show(RewardBtn, true);
        setButton(RewardBtn, true, "可领取", CommonUtil::GetColor("#3EFF00"));
    } else {
        // Reached by later days, and also by day c + 1 while f is nonzero, so no row is offered
        // again until the flag returns to 0.
        show(Mask, false);
        show(RewardBtn, false);
        if (UIScaleButton* b = RewardBtn.get()) b->setInteractable(false);
    }
}

int SignCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SignCell*>(&other);
    // Ascending by id; an equal id or another cell type gives 1, never 0.
    return o && id < o->id ? -1 : 1;
}

void SignCell::onRewardBtnClick() {
    // The call gets no day number. The row is tied to the claim by onRefresh, which enables the
    // button just for id == c + 1.
    if (!signReward(DataManager::Instance().player)) return;
    justClaimed = true;
    onRefresh();
    if (mainView) mainView->onRefresh();
}

void UISignView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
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
    // Clear runs while the cells still exist; emptying the vector then deletes them.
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
    if (DataManager::Instance().player.sign_reward_flag <= 0)
        setText(Tips, "今日未签到", CommonUtil::GetColor("#FFFFFF"));
    else
        setText(Tips, "今日已签到", CommonUtil::GetColor("#3EFF00"));
}
