/*
 * Declares two independent windows that share the player's advert counters but do not call each
 * other. The advert window keeps itself current through onRefresh, while the milestone window
 * leaves drawing to its cells, and its own onRefresh is empty. Milestone cells are owned by their
 * view and reach it through a plain pointer.
 */
#pragma once
// The diamond advert window "UIAdvertise" and the advert milestone window "UIAccumulativeAdvertise".

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Text.h"

class UIAccumulativeAdvertiseView;

// Keeps no counters of its own; the numbers are read from the player at each redraw or press.
class UIAdvertiseView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> AdvertiseCount;
    engine::Handle<engine::Text> WatchRewardTips;
    engine::Handle<UIScaleButton> WatchAdvertiseBtn;
    engine::Handle<engine::Text> ExtraRewardDiamond;

    static const UIWidgetTable<UIAdvertiseView> widgets;

    void onMaskBtnClick();
    void onWatchAdvertiseBtnClick();
    void onRefresh();

    // Repeats the redraw on this hook in addition to the event, so the counters catch up even if
    // no event was sent.
    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

// One milestone row, found by id in the master table; its claimed state comes from the player.
class AccumulativeAdvertiseCell : public WrapGroupCell {
public:
    int32_t id = 0;
    // Not owned; it is valid while the cell sits in that view's list.
    UIAccumulativeAdvertiseView* mainView = nullptr;
    engine::Handle<UIScaleButton> GetRewardBtn;
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Text> Reward;

    AccumulativeAdvertiseCell(int32_t id, UIAccumulativeAdvertiseView* mainView);

    static const UIWidgetTable<AccumulativeAdvertiseCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onGetRewardBtnClick();
};

class UIAccumulativeAdvertiseView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    std::unique_ptr<UIWrapGroup> AccumulativeAdvertiseGroup;
    // Owns the cells, which are cleared one by one before the vector is emptied.
    std::vector<std::unique_ptr<AccumulativeAdvertiseCell>> AccumulativeAdvertiseList;

    static const UIWidgetTable<UIAccumulativeAdvertiseView> widgets;

    void onMaskBtnClick();
    void initAccumulativeAdvertiseList();
    void clearAccumulativeAdvertiseList();
    void onAccumulativeAdvertiseBtnClick(int32_t id);
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
