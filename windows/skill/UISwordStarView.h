/*
 * The view holds only handles to its widgets, while level, items and coins stay with the player,
 * so onRefresh may be called again at any time once Awake has bound the table. Both groups of
 * property labels are filled by one routine that is told which group to use.
 */
#pragma once
// The flying sword window "UISwordStar": this level's bonuses, the next level's bonuses and price.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

// A forward declaration is enough, as this header only passes the record by pointer.
class MstSwordStar;

class UISwordStarView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> NowLevel;
    engine::Handle<engine::Text> NowProperty1, NowProperty2, NowProperty3, NowProperty4, NowProperty5, NowProperty6,
        NowProperty7;
    engine::Handle<engine::Text> NextLevel;
    engine::Handle<engine::Text> NextProperty1, NextProperty2, NextProperty3, NextProperty4, NextProperty5,
        NextProperty6, NextProperty7;
    engine::Handle<engine::Text> UpgradeCostItem;
    engine::Handle<engine::Text> UpgradeCostCoin;
    // Parent of the next level's labels, so hiding it takes them all away together.
    engine::Handle<engine::GameObject> NextPanel;
    engine::Handle<UIScaleButton> UpgradeBtn;

    static const UIWidgetTable<UISwordStarView> widgets;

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
    using Lines = engine::Handle<engine::Text> UISwordStarView::*[7];
    // The array is taken by reference, so only one of exactly seven labels compiles.
    void drawLines(const Lines& lines, const MstSwordStar* row);
};
