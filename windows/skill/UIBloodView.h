#pragma once
// The bloodline window "UIBlood": seven fixed rows, each with a level and a star button, and a reset.

#include <array>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "platform/widgets/Text.h"

class UIBloodView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> ResetBtn;
    engine::Handle<engine::Text> TotalPoint;
    engine::Handle<engine::Text> UsePoint;
    // Index 0 is bloodline 1.
    std::array<engine::Handle<engine::Text>, 7> Name;
    std::array<engine::Handle<engine::Text>, 7> StarLevel;
    std::array<engine::Handle<engine::Text>, 7> StarCostItem;
    engine::Handle<engine::Text> Tips7;
    std::array<engine::Handle<UIScaleButton>, 7> StartBtn;
    std::array<engine::Handle<UIScaleButton>, 7> UpgradeBtn;

    void onMaskBtnClick();
    void onResetBtnClick();
    void onStartBtnClick(int32_t id);
    void onUpgradeBtnClick(int32_t id);
    void onRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
