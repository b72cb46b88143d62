/*
 * Declares a list window and its row type, tied both ways: the view owns its cells through
 * OnlineRewardList, while a cell refers to its view through the plain pointer mainView. Each class
 * carries its own static widget table beside the handles it declares.
 */
#pragma once
// The online reward window "UIOnlineReward": rewards for the seconds spent online today, redrawn every
// second.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Text.h"

class UIOnlineRewardView;

class OnlineRewardCell : public WrapGroupCell {
public:
    int32_t id = 0;
    // Not owned; must point to a view that outlives the cell.
    UIOnlineRewardView* mainView = nullptr;
    engine::Handle<UIScaleButton> GetRewardBtn;
    engine::Handle<engine::Text> Time;
    engine::Handle<engine::Text> Reward;

    OnlineRewardCell(int32_t id, UIOnlineRewardView* mainView);

    static const UIWidgetTable<OnlineRewardCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onGetRewardBtnClick();
};

class UIOnlineRewardView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> OnlineTime;
    std::unique_ptr<UIWrapGroup> OnlineRewardGroup;
    // Owns the cells, so clearing it deletes them. Being declared after OnlineRewardGroup, it is
    // destroyed first and the group after it.
    std::vector<std::unique_ptr<OnlineRewardCell>> OnlineRewardList;

    static const UIWidgetTable<UIOnlineRewardView> widgets;

    void onMaskBtnClick();
    void initOnlineRewardList();
    void clearOnlineRewardList();
    void onRefresh();

    void onUpdateSecond() override;
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
