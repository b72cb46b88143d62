/*
 * Declares a window whose own fields are widget handles alone; the figures stay in the player
 * record.
 */
#pragma once
// The daily first reward window "UIDailyReward", unlocked by the day's first rewarded advert.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UIDailyRewardView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> GetFirstRewardBtn;
    engine::Handle<engine::Text> ExtraCount;

    static const UIWidgetTable<UIDailyRewardView> widgets;

    void onMaskBtnClick();
    void onGetFirstRewardBtnClick();
    void onRefresh();

    // No redraw by the clock: the texts are set in Start and again after a successful claim.
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
