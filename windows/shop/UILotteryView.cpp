/*
 * Runs the lottery window: it starts draws, lists what was won and shows the odds per quality for
 * a chosen level. A press passes the player to beginLottery, which fills the reward array; on
 * success the ticket count is redrawn, the array becomes cells and the reward panel opens over the
 * page. The odds panel works from a chosen group and level that are set when it opens and then
 * stepped by two buttons. Browsing levels there changes only the view's own fields, not the
 * player.
 */
#include "windows/shop/UILotteryView.h"

#include <charconv>
#include <functional>
#include <vector>

#include "core/CommonUtil.h"
#include "core/GameString.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlayerOutlets.h"
#include "player/gear/LotteryRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setText;
using viewkit::show;

namespace {

// Has to be defined above the view's widget table, which uses this prefix while it is being
// initialised.
const std::string kDetail = "ContentRoot/GroupDetialPanel/GroupDetialPanelContent/";

using V = UILotteryView;

// Quality q (1..7): its odds text.
engine::Handle<engine::Text> V::*const kQualityRates[7] = {&V::QualityRate1, &V::QualityRate2, &V::QualityRate3,
                                                           &V::QualityRate4, &V::QualityRate5, &V::QualityRate6,
                                                           &V::QualityRate7};

std::vector<UIWidget<V>> lotteryWidgets();

}  // namespace

// Must also precede the view's table, because lotteryWidgets reads this table's name for the
// reward group.
const UIWidgetTable<RewardItemCell> RewardItemCell::widgets{
    "Prefabs/UI/WrapGroup/RewardItemCell",
    {
        {"ItemQaulity", &RewardItemCell::ItemQaulity},
        {"ItemImg", &RewardItemCell::ItemImg},
        {"ItemName", &RewardItemCell::ItemName},
    }};

namespace {

std::vector<UIWidget<V>> lotteryWidgets() {
    // The two draw buttons need lambdas because their handler takes arguments, unlike the plain
    // member handlers. Both use group 1; LotteryTenBtn passes a count of 1 and LotteryThreeBtn a
    // count of 10.
    std::vector<UIWidget<V>> rows = {
        {"ContentRoot/MaskBtn", &V::MaskBtn, &V::onMaskBtnClick},
        {std::string("ContentRoot/") + "LotteryTenBtn", &V::LotteryTenBtn1,
         std::function<void(V&)>([](V& v) { v.onLotteryBtnClick(1, 1); })},
        {std::string("ContentRoot/") + "LotteryThreeBtn", &V::LotteryThreeBtn1,
         std::function<void(V&)>([](V& v) { v.onLotteryBtnClick(1, 10); })},
        {std::string("ContentRoot/") + "RemainCount", &V::RemainCount},
        {"ContentRoot/RewardPanel", &V::RewardPanel},
        {"ContentRoot/RewardPanel/RewardPanelContent/GetRewardBtn", &V::GetRewardBtn, &V::onGetRewardBtnClick},
        {"ContentRoot/RewardPanel/RewardPanelContent/RewardList/RewardListView/RewardListContent", &V::RewardGroup,
         RewardItemCell::widgets.name()},
        {"ContentRoot/GroupDetialPanel", &V::GroupDetialPanel},
        {"ContentRoot/GroupDetialPanel/GroupDetialPanelMaskBtn", &V::GroupDetialPanelMaskBtn,
         &V::onGroupDetialPanelMaskBtnClick},
        {kDetail + "ReduceGroupLevelBtn", &V::ReduceGroupLevelBtn, &V::onReduceGroupLevelBtnClick},
        {kDetail + "AddGroupLevelBtn", &V::AddGroupLevelBtn, &V::onAddGroupLevelBtnClick},
        {kDetail + "GroupLevel", &V::GroupLevel},
    };
    // Qualities count from 1 and the array from 0, so QualityRate1 goes with entry 0 and
    // QualityRate7 with entry 6.
    for (int q = 1; q <= 7; ++q) rows.push_back({kDetail + "QualityRate" + std::to_string(q), kQualityRates[q - 1]});
    return rows;
}

}  // namespace

const UIWidgetTable<UILotteryView> UILotteryView::widgets{"UILottery", lotteryWidgets()};

// ---- RewardItemCell ----

RewardItemCell::RewardItemCell(int32_t n, DropConfigElement reward, UILotteryView* view)
    : id(n), config(std::move(reward)), mainView(view) {
    path = widgets.name();
}

void RewardItemCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // The images and the name must be bound before onRefresh can fill them.
    widgets.bind(*this);
    onRefresh();
}

void RewardItemCell::onRefresh() {
    // Looked up as an item whatever the reward's type; anything else keeps the template's content.
    const MstItem* item = MasterManager::Instance().getItem(config.model_id);
    if (!item) return;
    // Quality decides both the frame picture and the colour of the name, whose text ends in the
    // amount, such as " x10".
    viewkit::setSprite(ItemQaulity, MasterManager::getItemQualityPath(item->quality));
    viewkit::setSprite(ItemImg, item->path);
    setText(ItemName, item->name + " x" + config.count.toString(), CommonUtil::getColorByQuality(item->quality));
}

// Orders by the running number given in initRewardList, not by item or quality; a cell of another
// type compares as 1.
int RewardItemCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const RewardItemCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

// ---- UILotteryView ----

void UILotteryView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
    show(RewardPanel, true);
    // Registered under a fixed name because the odds button is missing from the widget table; the
    // string must stay the same as the name the template uses. Both panels are hidden afterwards,
    // so the window opens on the draw page.
    viewkit::publicHandler(*this, "onOpenGroupDetialPanelBtnClick", &UILotteryView::onOpenGroupDetialPanelByName);
    show(RewardPanel, false);
    show(GroupDetialPanel, false);
}

void UILotteryView::onOpenGroupDetialPanelByName(const std::string& arg) {
    int32_t group = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), group);
    // The whole text must be one number that fits: "2" is accepted, while "2a" stops early, an
    // empty text has no digits and an oversized number is out of range. Rejected text is logged
    // and the panel stays closed.
    if (ec != std::errc() || end != arg.data() + arg.size()) {
        engine::Debug::LogError("UILottery: bad lottery group " + arg);
        return;
    }
    onOpenGroupDetialPanelBtnClick(group);
}

void UILotteryView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UILotteryView::Update() { UIBaseView::Update(); }

void UILotteryView::onInit(const std::string& v) { viewName = v; }

// Only the ticket count depends on the player here, so this runs at the start and after each
// successful draw.
void UILotteryView::onRefresh() {
    setText(RemainCount, "剩余抽奖券：" + getItemCount(DataManager::Instance().player, kLotteryTicket).toString());
}

void UILotteryView::onLotteryBtnClick(int32_t group, int32_t count) {
    // Emptied first so that rewards of the previous draw cannot show up again. If the draw is
    // refused, the ticket text and the panel stay as they are.
    lotteryRewardArray.clear();
    if (!beginLottery(DataManager::Instance().player, group, count, lotteryRewardArray)) return;
    onRefresh();
    showLotteryReward();
}

void UILotteryView::showLotteryReward() {
    // The cells are rebuilt before the panel is shown, so the previous draw's list never appears
    // in it.
    initRewardList();
    show(RewardPanel, true);
}

void UILotteryView::clearRewardList() {
    for (auto& cell : RewardList) cell->Clear();
    RewardList.clear();
}

// Rewards are numbered 1, 2, 3 in array order, and since cells compare by that number, sorting
// keeps the order of the draw. Equal rewards get separate cells, not a merged amount.
void UILotteryView::initRewardList() {
    clearRewardList();
    int32_t n = 0;
    for (const DropConfigElement& reward : lotteryRewardArray)
        RewardList.push_back(std::make_unique<RewardItemCell>(++n, reward, this));
    UIWrapGroup::sortCells(RewardList);
    if (RewardGroup) RewardGroup->reset(RewardList);
}

// Only hides the panel; the cells remain until the next successful draw replaces them.
void UILotteryView::onGetRewardBtnClick() { show(RewardPanel, false); }

// Starts at the player's own level for the group, or at 1 if none is stored. Group and level are
// set before the refresh, which reads both.
void UILotteryView::onOpenGroupDetialPanelBtnClick(int32_t group) {
    choose_group_type = group;
    const int32_t* level = DataManager::Instance().player.lottery_level_array.find(group);
    choose_group_level = level ? *level : 1;
    show(GroupDetialPanel, true);
    onGroupDetialPanelRefresh();
}

void UILotteryView::onGroupDetialPanelRefresh() {
    setText(GroupLevel, "等级 " + std::to_string(choose_group_level));
    OrderedMap<int32_t, int32_t> w = getLotteryWeightArray(choose_group_type, 1, choose_group_level);
    // All seven texts are written each time, with 0 for a quality that has no weight; otherwise a
    // figure from the level shown before would remain.
    for (int32_t q = 1; q <= 7; ++q) {
        const int32_t* weight = w.find(q);
        setText(this->*kQualityRates[q - 1], CommonUtil::FormatNumberPercent(BigInteger(weight ? *weight : 0), 2));
    }
}

// Steps down first and checks afterwards: 3 becomes 2 and is redrawn, while 1 becomes 0, is put
// back to 1 and brings the tip. The texts need no redraw then, as the level has not changed.
void UILotteryView::onReduceGroupLevelBtnClick() {
    choose_group_level -= 1;
    if (choose_group_level >= 1) {
        onGroupDetialPanelRefresh();
        return;
    }
    choose_group_level = 1;
    PlayerOutlets::get().tip("已达最低等级");
}

void UILotteryView::onAddGroupLevelBtnClick() {
    choose_group_level += 1;
    // Row L holds the draws from level L to L + 1, so the top level is the last row plus one.
    if (MasterManager::Instance().getLotteryLevel(choose_group_level - 1)) {
        onGroupDetialPanelRefresh();
        return;
    }
    choose_group_level -= 1;
    PlayerOutlets::get().tip(GameString::STRING_COMMON_ERROR_10004);
}

// The chosen group and level are left alone, since opening the panel sets both anew.
void UILotteryView::onGroupDetialPanelMaskBtnClick() { show(GroupDetialPanel, false); }

void UILotteryView::onMaskBtnClick() { UIManager::Instance().CloseUI("UILottery"); }
