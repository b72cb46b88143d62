#include "windows/shop/UILotteryView.h"

#include <charconv>
#include <functional>

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/LotteryRules.h"
#include "player/modules/PlayerNotice.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/shop/ShopWidgets.h"

namespace {

const char* const kCellTemplate = "Prefabs/UI/WrapGroup/RewardItemCell";
const char* const kDetail = "ContentRoot/GroupDetialPanel/GroupDetialPanelContent/";

void show(engine::GameObject* node, bool on) {
    if (node) node->setActive(on);
}

}  // namespace

// ---- RewardItemCell ----

RewardItemCell::RewardItemCell(int32_t n, DropConfigElement reward, UILotteryView* view)
    : id(n), config(std::move(reward)), mainView(view) {
    path = kCellTemplate;
}

void RewardItemCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    const char* owner = "RewardItemCell";
    ItemQaulity = shopwidgets::find<engine::Image>(transform, owner, "ItemQaulity");
    ItemImg = shopwidgets::find<engine::Image>(transform, owner, "ItemImg");
    ItemName = shopwidgets::find<engine::Text>(transform, owner, "ItemName");
    onRefresh();
}

void RewardItemCell::onRefresh() {
    // Looked up as an item whatever the reward's type; anything else keeps the template's content.
    const MstItem* item = MasterManager::Instance().getItem(config.model_id);
    if (!item) return;
    if (engine::Image* q = ItemQaulity.get())
        q->setSprite(UIUtil::LoadSprite(MasterManager::getItemQualityPath(item->quality)));
    if (engine::Image* img = ItemImg.get()) img->setSprite(UIUtil::LoadSprite(item->path));
    if (engine::Text* t = ItemName.get()) {
        t->setText(item->name + " x" + config.count.toString());
        t->setColor(shopwidgets::widgetColor(CommonUtil::getColorByQuality(item->quality)));
    }
}

int RewardItemCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const RewardItemCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

// ---- UILotteryView ----

void UILotteryView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string owner = "UILottery";
    const std::string detail = kDetail;
    MaskBtn = shopwidgets::find<UIScaleButton>(root, owner, "ContentRoot/MaskBtn");
    shopwidgets::bindViewPress(MaskBtn.get(), *this, &UILotteryView::onMaskBtnClick);
    LotteryTenBtn1 = shopwidgets::find<UIScaleButton>(root, owner, std::string("ContentRoot/") + "LotteryTenBtn");
    shopwidgets::bindViewPress(LotteryTenBtn1.get(), *this, [](UILotteryView& v) { v.onLotteryBtnClick(1, 1); });
    LotteryThreeBtn1 =
        shopwidgets::find<UIScaleButton>(root, owner, std::string("ContentRoot/") + "LotteryThreeBtn");
    shopwidgets::bindViewPress(LotteryThreeBtn1.get(), *this, [](UILotteryView& v) { v.onLotteryBtnClick(1, 10); });
    RemainCount = shopwidgets::find<engine::Text>(root, owner, std::string("ContentRoot/") + "RemainCount");

    RewardPanel = shopwidgets::findObj(root, owner, "ContentRoot/RewardPanel");
    show(RewardPanel, true);
    GetRewardBtn = shopwidgets::find<UIScaleButton>(root, owner, "ContentRoot/RewardPanel/RewardPanelContent/GetRewardBtn");
    shopwidgets::bindViewPress(GetRewardBtn.get(), *this, &UILotteryView::onGetRewardBtnClick);
    RewardGroup = std::make_unique<UIWrapGroup>(
        root, "ContentRoot/RewardPanel/RewardPanelContent/RewardList/RewardListView/RewardListContent", kCellTemplate);

    GroupDetialPanel = shopwidgets::findObj(root, owner, "ContentRoot/GroupDetialPanel");
    GroupDetialPanelMaskBtn =
        shopwidgets::find<UIScaleButton>(root, owner, "ContentRoot/GroupDetialPanel/GroupDetialPanelMaskBtn");
    shopwidgets::bindViewPress(GroupDetialPanelMaskBtn.get(), *this, &UILotteryView::onGroupDetialPanelMaskBtnClick);
    ReduceGroupLevelBtn = shopwidgets::find<UIScaleButton>(root, owner, detail + "ReduceGroupLevelBtn");
    shopwidgets::bindViewPress(ReduceGroupLevelBtn.get(), *this, &UILotteryView::onReduceGroupLevelBtnClick);
    AddGroupLevelBtn = shopwidgets::find<UIScaleButton>(root, owner, detail + "AddGroupLevelBtn");
    shopwidgets::bindViewPress(AddGroupLevelBtn.get(), *this, &UILotteryView::onAddGroupLevelBtnClick);
    GroupLevel = shopwidgets::find<engine::Text>(root, owner, detail + "GroupLevel");
    for (size_t i = 0; i < QualityRate.size(); ++i)
        QualityRate[i] = shopwidgets::find<engine::Text>(root, owner, detail + "QualityRate" + std::to_string(i + 1));

    // The template's odds button names the group it shows.
    engine::Handle<UILotteryView> self(this);
    registerHandler("onOpenGroupDetialPanelBtnClick",
                    std::function<void(const std::string&)>([self](const std::string& arg) {
                        UILotteryView* v = self.get();
                        if (!v) return;
                        int32_t group = 0;
                        const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), group);
                        if (ec != std::errc() || end != arg.data() + arg.size()) {
                            engine::Debug::LogError("UILottery: bad lottery group " + arg);
                            return;
                        }
                        v->onOpenGroupDetialPanelBtnClick(group);
                    }));

    show(RewardPanel, false);
    show(GroupDetialPanel, false);
}

void UILotteryView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UILotteryView::Update() { UIBaseView::Update(); }

void UILotteryView::onInit(const std::string& v) { viewName = v; }

void UILotteryView::onRefresh() {
    if (engine::Text* t = RemainCount.get())
        t->setText("剩余抽奖券：" + getItemCount(DataManager::Instance().player, kLotteryTicket).toString());
}

void UILotteryView::onLotteryBtnClick(int32_t group, int32_t count) {
    lotteryRewardArray.clear();
    if (!beginLottery(DataManager::Instance().player, group, count, lotteryRewardArray)) return;
    onRefresh();
    showLotteryReward();
}

void UILotteryView::showLotteryReward() {
    initRewardList();
    show(RewardPanel, true);
}

void UILotteryView::clearRewardList() {
    for (auto& cell : RewardList) cell->Clear();
    RewardList.clear();
}

void UILotteryView::initRewardList() {
    clearRewardList();
    int32_t n = 0;
    for (const DropConfigElement& reward : lotteryRewardArray)
        RewardList.push_back(std::make_unique<RewardItemCell>(++n, reward, this));
    UIWrapGroup::sortCells(RewardList);
    if (RewardGroup) RewardGroup->reset(RewardList);
}

void UILotteryView::onGetRewardBtnClick() { show(RewardPanel, false); }

void UILotteryView::onOpenGroupDetialPanelBtnClick(int32_t group) {
    choose_group_type = group;
    const int32_t* level = DataManager::Instance().player.lottery_level_array.find(group);
    choose_group_level = level ? *level : 1;
    show(GroupDetialPanel, true);
    onGroupDetialPanelRefresh();
}

void UILotteryView::onGroupDetialPanelRefresh() {
    if (engine::Text* t = GroupLevel.get()) t->setText("等级 " + std::to_string(choose_group_level));
    OrderedMap<int32_t, int32_t> w = getLotteryWeightArray(choose_group_type, 1, choose_group_level);
    for (size_t i = 0; i < QualityRate.size(); ++i) {
        const int32_t* weight = w.find(static_cast<int32_t>(i + 1));
        if (engine::Text* t = QualityRate[i].get())
            t->setText(CommonUtil::FormatNumberPercent(BigInteger(weight ? *weight : 0), 2));
    }
}

void UILotteryView::onReduceGroupLevelBtnClick() {
    choose_group_level -= 1;
    if (choose_group_level >= 1) {
        onGroupDetialPanelRefresh();
        return;
    }
    choose_group_level = 1;
    PlayerNotice::tips("已达最低等级");
}

void UILotteryView::onAddGroupLevelBtnClick() {
    choose_group_level += 1;
    // Row L holds the draws from level L to L + 1, so the top level is the last row plus one.
    if (MasterManager::Instance().getLotteryLevel(choose_group_level - 1)) {
        onGroupDetialPanelRefresh();
        return;
    }
    choose_group_level -= 1;
    PlayerNotice::tips("已达最大等级");
}

void UILotteryView::onGroupDetialPanelMaskBtnClick() { show(GroupDetialPanel, false); }

void UILotteryView::onMaskBtnClick() { UIManager::Instance().CloseUI("UILottery"); }
