#pragma once
// The thirty-day sign-in window "UISign": one row per day, today's day claimable once a day.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "platform/widgets/Text.h"

class UISignView;

class SignCell : public WrapGroupCell {
public:
    int32_t id = 0;
    UISignView* mainView = nullptr;
    engine::Handle<UIScaleButton> RewardBtn;
    engine::Handle<engine::Text> Day;
    engine::Handle<engine::Text> RewardName;
    engine::Handle<engine::GameObject> Mask;
    // Set by this row's own claim: the day just signed stays drawn as claimed until the window reopens.
    bool justClaimed = false;

    SignCell(int32_t id, UISignView* mainView);

    static const UIWidgetTable<SignCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
    void onRewardBtnClick();
};

class UISignView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> Tips;
    std::unique_ptr<UIWrapGroup> SignGroup;
    std::vector<std::unique_ptr<SignCell>> SignList;

    static const UIWidgetTable<UISignView> widgets;

    void onMaskBtnClick();
    void initSignList();
    void clearSignList();
    void onRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
