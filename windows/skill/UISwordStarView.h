#pragma once
// The flying sword window "UISwordStar": this level's bonuses, the next level's bonuses and price.

#include <array>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "platform/widgets/Text.h"

class MstSwordStar;

class UISwordStarView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> NowLevel;
    std::array<engine::Handle<engine::Text>, 7> NowProperty;  // NowProperty1..7
    engine::Handle<engine::Text> NextLevel;
    std::array<engine::Handle<engine::Text>, 7> NextProperty;  // NextProperty1..7
    engine::Handle<engine::Text> UpgradeCostItem;
    engine::Handle<engine::Text> UpgradeCostCoin;
    engine::GameObject* NextPanel = nullptr;
    engine::Handle<UIScaleButton> UpgradeBtn;

    void onMaskBtnClick();
    void onUpgradeBtnClick();
    void onRefresh();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void drawLines(std::array<engine::Handle<engine::Text>, 7>& lines, const MstSwordStar* row);
};
