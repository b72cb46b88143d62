/*
 * Fills two list windows that work alike: Awake binds the widgets, Start builds one cell per goal,
 * sorts the cells and hands them to the wrap group. A cell keeps just the goal's id and on each
 * refresh looks up its master row and the player's entry for it. A press claims through
 * getTaskReward or getHonorReward, and on success that cell redraws from the player data. The
 * views draw nothing themselves beyond their lists.
 */
#include "windows/rewards/UITaskView.h"

#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/progression/TaskRules.h"
#include "windows/ViewKit.h"
#include "windows/rewards/RewardRows.h"

using viewkit::setButton;
using viewkit::setText;

namespace {

// Selects the rows for UITaskView; tasks of another type get no cell. The honour window has no
// such filter.
constexpr int32_t kDailyTaskTab = 1;

std::string progressText(const BigInteger* progress, int64_t goal) {
    // A null progress reads as 0, so a goal of 50 gives "进度：0 / 50". Progress is not capped here:
    // 70 towards 50 is shown as 70 / 50.
    return "进度：" + (progress ? progress->toString() : std::string("0")) + " / " + std::to_string(goal);
}

// A state outside 0..2 leaves the button as it was drawn.
void drawClaimState(const engine::Handle<UIScaleButton>& button, int32_t state) {
    // State 1 is the one case that passes true to setButton; 0 (unfinished) and 2 (claimed) pass
    // false.
    switch (state) {
    case 2: setButton(button, false, "已领取", CommonUtil::GetColor("#00254B")); break;
    case 1: setButton(button, true, "可领取", CommonUtil::GetColor("#1DFF07")); break;
    case 0: setButton(button, false, "未完成", CommonUtil::GetColor("#FFFFFF")); break;
    default: break;
    }
}

}  // namespace

const UIWidgetTable<TaskCell> TaskCell::widgets{
    "Prefabs/UI/WrapGroup/TaskCell",
    {
        UIWidget<TaskCell>{"GetRewardBtn", &TaskCell::GetRewardBtn, &TaskCell::onGetRewardBtnClick}.withLabel(),
        {"Progress", &TaskCell::Progress},
        {"Reward", &TaskCell::Reward},
        {"Tips", &TaskCell::Tips},
    }};

const UIWidgetTable<HonorCell> HonorCell::widgets{
    "Prefabs/UI/WrapGroup/HonorCell",
    {
        UIWidget<HonorCell>{"GetRewardBtn", &HonorCell::GetRewardBtn, &HonorCell::onGetRewardBtnClick}.withLabel(),
        {"Progress", &HonorCell::Progress},
        {"Reward", &HonorCell::Reward},
        {"Tips", &HonorCell::Tips},
        {"Property", &HonorCell::Property},
    }};

const UIWidgetTable<UITaskView> UITaskView::widgets{
    "UITask",
    {
        {"ContentRoot/MaskBtn", &UITaskView::MaskBtn, &UITaskView::onMaskBtnClick},
        {"ContentRoot/TaskList/TaskListView/TaskListContent", &UITaskView::TaskGroup, TaskCell::widgets.name()},
    }};

const UIWidgetTable<UIHonorView> UIHonorView::widgets{
    "UIHonor",
    {
        {"ContentRoot/MaskBtn", &UIHonorView::MaskBtn, &UIHonorView::onMaskBtnClick},
        {"ContentRoot/HonorList/HonorListView/HonorListContent", &UIHonorView::HonorGroup, HonorCell::widgets.name()},
    }};

// The prefab path is the widget table's name, the same string UITaskView's table gives for
// TaskGroup, so renaming the prefab takes one edit.
TaskCell::TaskCell(int32_t rowId, UITaskView* view) : id(rowId), mainView(view) { path = widgets.name(); }

void TaskCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // The handles are filled here, so the first onRefresh must follow.
    widgets.bind(*this);
    onRefresh();
}

void TaskCell::onRefresh() {
    const MstTask* row = MasterManager::Instance().getTask(id);
    if (!row) return;
    // May be null when the player has no entry for this task; the cell then shows progress 0 and
    // the unfinished state.
    const PlyTask* entry = DataManager::Instance().player.task_array.find(id);
    setText(Tips, row->tips);
    setText(Progress, progressText(entry ? &entry->progress : nullptr, row->param.longParam1));
    // The button is drawn last, so a task without a first reward, or with one rewardItemText
    // cannot describe, returns with its button unchanged.
    if (row->rewardArray.empty()) return;
    std::string reward;
    if (!rewardItemText(row->rewardArray.front(), reward)) return;
    setText(Reward, reward);
    drawClaimState(GetRewardBtn, entry ? entry->state : 0);
}

int TaskCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const TaskCell*>(&other);
    // Lower ids sort first. The result is never 0: a tie or a foreign cell type yields 1.
    return o && id < o->id ? -1 : 1;
}

void TaskCell::onGetRewardBtnClick() {
    // The new state is read back from task_array by onRefresh rather than assumed here; a refused
    // claim leaves the cell as drawn.
    if (getTaskReward(DataManager::Instance().player, id)) onRefresh();
}

HonorCell::HonorCell(int32_t rowId, UIHonorView* view) : id(rowId), mainView(view) { path = widgets.name(); }

void HonorCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void HonorCell::onRefresh() {
    const MstHonor* row = MasterManager::Instance().getHonor(id);
    if (!row) return;
    const PlyHonor* entry = DataManager::Instance().player.honor_array.find(id);
    // The columns cross over: the Tips widget takes the honour's name, while the row's tips text
    // goes to Reward further down.
    setText(Tips, row->name);
    setText(Progress, progressText(entry ? &entry->progress : nullptr, row->param.longParam1));
    // Property name and value are joined into one line; the value is wrapped in a BigInteger for
    // the formatter.
    setText(Property, "属性奖励：" + StringManager::GetPropertyString(row->property_id) +
                          StringManager::GetPropertyValueStr(row->property_type, row->property_id,
                                                             BigInteger(row->property_value)));
    setText(Reward, row->tips);
    // Unlike in TaskCell, no reward lookup can return before this, so an honour with a master row
    // gets its button drawn whenever the state is 0 to 2.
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
    widgets.bind(*this);
}

void UITaskView::Start() {
    UIBaseView::Start();
    // Needs TaskGroup, which Awake has bound by now.
    initTaskList();
}

void UITaskView::Update() { UIBaseView::Update(); }

void UITaskView::onInit(const std::string& v) { viewName = v; }

void UITaskView::onDestroy() { UIBaseView::onDestroy(); }

void UITaskView::onMaskBtnClick() { UIManager::Instance().CloseUI("UITask"); }

void UITaskView::clearTaskList() {
    // Each cell is told to Clear before the vector destroys it.
    for (auto& cell : TaskList) cell->Clear();
    TaskList.clear();
}

void UITaskView::initTaskList() {
    // Emptying first lets the list be rebuilt without doubling its rows.
    clearTaskList();
    for (const MstTask* row : MasterManager::Instance().getTaskArrayByTaskType(kDailyTaskTab))
        TaskList.push_back(std::make_unique<TaskCell>(row->id, this));
    // Sorting comes before reset so that the group receives the cells in id order.
    UIWrapGroup::sortCells(TaskList);
    if (TaskGroup) TaskGroup->reset(TaskList);
}

void UIHonorView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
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
    // Takes every honour in the table. Only the key is kept, and the cell finds its row again
    // through getHonor.
    for (const auto& [id, row] : MasterManager::Instance().MstHonorDict) {
        (void)row;
        HonorList.push_back(std::make_unique<HonorCell>(id, this));
    }
    UIWrapGroup::sortCells(HonorList);
    if (HonorGroup) HonorGroup->reset(HonorList);
}
