#pragma once
// The one-time store review reward window "UITapReward": the first press opens the review page, later
// presses claim. Redrawn every second so the store's report shows without a press.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"

class UITapRewardView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> GetRewardBtn;

    static const UIWidgetTable<UITapRewardView> widgets;

    void onMaskBtnClick();
    void onGetRewardBtnClick();
    void onRefresh();

    void onUpdateSecond() override;
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
