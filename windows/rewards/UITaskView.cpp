#include "windows/rewards/UITaskView.h"

#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/progression/TaskRules.h"
#include "windows/rewards/RewardWidgets.h"

namespace {

const char* const kTaskCellTemplate = "Prefabs/UI/WrapGroup/TaskCell";
const char* const kHonorCellTemplate = "Prefabs/UI/WrapGroup/HonorCell";
constexpr int32_t kDailyTaskTab = 1;

std::string progressText(const BigInteger* progress, int64_t goal) {
    return "进度：" + (progress ? progress->toString() : std::string("0")) + " / " + std::to_string(goal);
}

// A state outside 0..2 leaves the button as it was drawn.
void drawClaimState(UIScaleButton* button, int32_t state) {
    switch (state) {
    case 2: rewardwidgets::setClaimButton(button, false, "已领取", "#00254B"); break;
    case 1: rewardwidgets::setClaimButton(button, true, "可领取", "#1DFF07"); break;
    case 0: rewardwidgets::setClaimButton(button, false, "未完成", "#FFFFFF"); break;
    default: break;
    }
}

}  // namespace

TaskCell::TaskCell(int32_t rowId, UITaskView* view) : id(rowId), mainView(view) { path = kTaskCellTemplate; }

void TaskCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    GetRewardBtn = rewardwidgets::find<UIScaleButton>(transform, "TaskCell", "GetRewardBtn").get();
    Progress = rewardwidgets::find<engine::Text>(transform, "TaskCell", "Progress").get();
    Reward = rewardwidgets::find<engine::Text>(transform, "TaskCell", "Reward").get();
    Tips = rewardwidgets::find<engine::Text>(transform, "TaskCell", "Tips").get();
    rewardwidgets::bindPress(GetRewardBtn, this, &TaskCell::onGetRewardBtnClick);
    onRefresh();
}

void TaskCell::onRefresh() {
    const MstTask* row = MasterManager::Instance().getTask(id);
    if (!row) return;
    const PlyTask* entry = DataManager::Instance().player.task_array.find(id);
    if (Tips) Tips->setText(row->tips);
    if (Progress) Progress->setText(progressText(entry ? &entry->progress : nullptr, row->param.longParam1));
    if (row->rewardArray.empty()) return;
    std::string reward;
    if (!rewardwidgets::rewardItem(row->rewardArray.front(), reward)) return;
    if (Reward) Reward->setText(reward);
    drawClaimState(GetRewardBtn, entry ? entry->state : 0);
}

int TaskCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const TaskCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void TaskCell::onGetRewardBtnClick() {
    if (getTaskReward(DataManager::Instance().player, id)) onRefresh();
}

HonorCell::HonorCell(int32_t rowId, UIHonorView* view) : id(rowId), mainView(view) { path = kHonorCellTemplate; }

void HonorCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    GetRewardBtn = rewardwidgets::find<UIScaleButton>(transform, "HonorCell", "GetRewardBtn").get();
    Progress = rewardwidgets::find<engine::Text>(transform, "HonorCell", "Progress").get();
    Reward = rewardwidgets::find<engine::Text>(transform, "HonorCell", "Reward").get();
    Tips = rewardwidgets::find<engine::Text>(transform, "HonorCell", "Tips").get();
    Property = rewardwidgets::find<engine::Text>(transform, "HonorCell", "Property").get();
    rewardwidgets::bindPress(GetRewardBtn, this, &HonorCell::onGetRewardBtnClick);
    onRefresh();
}

void HonorCell::onRefresh() {
    const MstHonor* row = MasterManager::Instance().getHonor(id);
    if (!row) return;
    const PlyHonor* entry = DataManager::Instance().player.honor_array.find(id);
    if (Tips) Tips->setText(row->name);
    if (Progress) Progress->setText(progressText(entry ? &entry->progress : nullptr, row->param.longParam1));
    if (Property)
        Property->setText("属性奖励：" + StringManager::GetPropertyString(row->property_id) +
                          StringManager::GetPropertyValueStr(row->property_type, row->property_id,
                                                             BigInteger(row->property_value)));
    if (Reward) Reward->setText(row->tips);
    drawClaimState(GetRewardBtn, entry ? entry->state : 0);
}

int HonorCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const HonorCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void HonorCell::onGetRewardBtnClick() {
    if (getHonorReward(DataManager::Instance().player, id)) onRefresh();
}

void UITaskView::Awake() {
    UIBaseView::Awake();
    MaskBtn = rewardwidgets::find<UIScaleButton>(&transform(), "UITask", "ContentRoot/MaskBtn");
    rewardwidgets::bindViewPress(MaskBtn.get(), *this, &UITaskView::onMaskBtnClick);
    TaskGroup = std::make_unique<UIWrapGroup>(&transform(), "ContentRoot/TaskList/TaskListView/TaskListContent",
                                              kTaskCellTemplate);
}

void UITaskView::Start() {
    UIBaseView::Start();
    initTaskList();
}

void UITaskView::Update() { UIBaseView::Update(); }

void UITaskView::onInit(const std::string& v) { viewName = v; }

void UITaskView::onDestroy() { UIBaseView::onDestroy(); }

void UITaskView::onMaskBtnClick() { UIManager::Instance().CloseUI("UITask"); }

void UITaskView::clearTaskList() {
    for (auto& cell : TaskList) cell->Clear();
    TaskList.clear();
}

void UITaskView::initTaskList() {
    clearTaskList();
    for (const MstTask* row : MasterManager::Instance().getTaskArrayByTaskType(kDailyTaskTab))
        TaskList.push_back(std::make_unique<TaskCell>(row->id, this));
    UIWrapGroup::sortCells(TaskList);
    if (TaskGroup) TaskGroup->reset(TaskList);
}

void UIHonorView::Awake() {
    UIBaseView::Awake();
    MaskBtn = rewardwidgets::find<UIScaleButton>(&transform(), "UIHonor", "ContentRoot/MaskBtn");
    rewardwidgets::bindViewPress(MaskBtn.get(), *this, &UIHonorView::onMaskBtnClick);
    HonorGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/HonorList/HonorListView/HonorListContent", kHonorCellTemplate);
}

void UIHonorView::Start() {
    UIBaseView::Start();
    initHonorList();
}

void UIHonorView::Update() { UIBaseView::Update(); }

void UIHonorView::onInit(const std::string& v) { viewName = v; }

void UIHonorView::onDestroy() { UIBaseView::onDestroy(); }

void UIHonorView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIHonor"); }

void UIHonorView::clearHonorList() {
    for (auto& cell : HonorList) cell->Clear();
    HonorList.clear();
}

void UIHonorView::initHonorList() {
    clearHonorList();
    for (const auto& [id, row] : MasterManager::Instance().MstHonorDict) {
        (void)row;
        HonorList.push_back(std::make_unique<HonorCell>(id, this));
    }
    UIWrapGroup::sortCells(HonorList);
    if (HonorGroup) HonorGroup->reset(HonorList);
}
