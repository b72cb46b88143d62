/*
 * Declares two parallel pairs, TaskCell with UITaskView and HonorCell with UIHonorView, which
 * share their bases but no code of their own. A view owns its cells by unique_ptr, and a cell
 * points back to its view without owning it. Cells store an id instead of a pointer to a row or
 * player entry, so nothing in them goes stale when that data changes.
 */
#pragma once
// The task window "UITask" (the daily tasks, tab 1) and the honour window "UIHonor" (every honour): one
// row per goal with its progress, reward and claim button.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Text.h"

// Declared ahead because the cells, defined first, hold pointers to the views.
class UITaskView;
class UIHonorView;

class TaskCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UITaskView* mainView = nullptr;
    engine::Handle<UIScaleButton> GetRewardBtn;
    engine::Handle<engine::Text> Progress;
    engine::Handle<engine::Text> Reward;
    engine::Handle<engine::Text> Tips;

    TaskCell(int32_t id, UITaskView* mainView);

    static const UIWidgetTable<TaskCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onGetRewardBtnClick();
};

class HonorCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UIHonorView* mainView = nullptr;
    engine::Handle<UIScaleButton> GetRewardBtn;
    engine::Handle<engine::Text> Progress;
    engine::Handle<engine::Text> Reward;
    engine::Handle<engine::Text> Tips;
    engine::Handle<engine::Text> Property;

    HonorCell(int32_t id, UIHonorView* mainView);

    static const UIWidgetTable<HonorCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onGetRewardBtnClick();
};

class UITaskView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> TaskGroup;
    // The only owner of the cells. Members are destroyed in reverse order, so the cells go before
    // TaskGroup; keep that in mind when reordering.
    std::vector<std::unique_ptr<TaskCell>> TaskList;

    static const UIWidgetTable<UITaskView> widgets;

    void onMaskBtnClick();
    void initTaskList();
    void clearTaskList();
    // Empty because the view has no text of its own; cells redraw themselves after a successful
    // claim.
    void onRefresh() {}

    // Nothing is redrawn by the clock, so progress made while the window is open is not picked up
    // from here.
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class UIHonorView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> HonorGroup;
    // Same ownership and destruction order as TaskList.
    std::vector<std::unique_ptr<HonorCell>> HonorList;

    static const UIWidgetTable<UIHonorView> widgets;

    void onMaskBtnClick();
    void initHonorList();
    void clearHonorList();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
