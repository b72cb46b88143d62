#include "windows/lobby/UIOfflineView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "core/UIUtil.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"

namespace {

const char* const kCellTemplate = "Prefabs/UI/WrapGroup/OfflineRewardCell";

template <class T>
engine::Handle<T> findWidget(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = UIUtil::Find<T>(root, path);
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return engine::Handle<T>(found);
}

}  // namespace

OfflineRewardCell::OfflineRewardCell(int32_t id, BigInteger count) : itemId(id), itemCount(std::move(count)) {
    path = kCellTemplate;
}

void OfflineRewardCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    ItemQaulity = findWidget<engine::Image>(transform, "OfflineRewardCell", "ItemQaulity");
    ItemImg = findWidget<engine::Image>(transform, "OfflineRewardCell", "ItemImg");
    ItemName = findWidget<engine::Text>(transform, "OfflineRewardCell", "ItemName");
    onRefresh();
}

void OfflineRewardCell::onRefresh() {
    const MstItem* item = MasterManager::Instance().getItem(itemId);
    if (!item) return;
    if (engine::Image* q = ItemQaulity.get())
        q->setSprite(UIUtil::LoadSprite(MasterManager::getItemQualityPath(item->quality)));
    if (engine::Image* img = ItemImg.get()) img->setSprite(UIUtil::LoadSprite(item->path));
    if (engine::Text* name = ItemName.get()) name->setText(item->name + " x" + CommonUtil::FormatNumber(itemCount));
}

int OfflineRewardCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const OfflineRewardCell*>(&other);
    return o && itemId < o->itemId ? -1 : 1;
}

void UIOfflineView::Awake() {
    UIBaseView::Awake();
    engine::Handle<UIOfflineView> self(this);
    MaskBtn = findWidget<UIScaleButton>(&transform(), "UIOffline", "ContentRoot/MaskBtn");
    if (UIScaleButton* b = MaskBtn.get())
        b->onClick.addListener([self] {
            if (UIOfflineView* v = self.get()) v->onMaskBtnClick();
        });

    // The argument is taken once: a second opening without a new hand-out shows nothing earned.
    DataManager& data = DataManager::Instance();
    ParamInfo& param = data.viewCallBackParam;
    rewardTime = param.intParam1;
    rewardExp = param.bigParam1;
    rewardCoin = param.bigParam2;
    finalDropArray = param.arrayParam1;
    data.viewCallBackParam = ParamInfo();

    OfflineTime = findWidget<engine::Text>(&transform(), "UIOffline", "ContentRoot/OfflineTime");
    RewardCoin = findWidget<engine::Text>(&transform(), "UIOffline", "ContentRoot/RewardCoin");
    RewardExp = findWidget<engine::Text>(&transform(), "UIOffline", "ContentRoot/RewardExp");
    ConfirmBtn = findWidget<UIScaleButton>(&transform(), "UIOffline", "ContentRoot/ConfirmBtn");
    if (UIScaleButton* b = ConfirmBtn.get())
        b->onClick.addListener([self] {
            if (UIOfflineView* v = self.get()) v->onaConfirmBtnClick();
        });
    OfflineRewardGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/OfflineRewardList/OfflineRewardListView/OfflineRewardListContent", kCellTemplate);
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
    for (auto& cell : OfflineRewardList) cell->Clear();
    OfflineRewardList.clear();
}

void UIOfflineView::initOfflineRewardList() {
    clearOfflineRewardList();
    for (const auto& [id, count] : finalDropArray) OfflineRewardList.push_back(std::make_unique<OfflineRewardCell>(id, count));
    UIWrapGroup::sortCells(OfflineRewardList);
    if (OfflineRewardGroup) OfflineRewardGroup->reset(OfflineRewardList);
}

void UIOfflineView::onRefresh() {
    if (engine::Text* t = OfflineTime.get())
        t->setText(rewardTime < 60 ? std::to_string(rewardTime) + "秒" : std::to_string(rewardTime / 60) + "分钟");
    if (engine::Text* t = RewardCoin.get()) t->setText(CommonUtil::FormatNumber(rewardCoin));
    if (engine::Text* t = RewardExp.get()) t->setText(CommonUtil::FormatNumber(rewardExp));
}
