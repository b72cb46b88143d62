/*
 * Declares the lottery window and the cell for one drawn reward. The view keeps the result of the
 * latest draw as data and builds a separate list of owned cells from it for the reward panel. The
 * odds panel has its own state, a chosen group and level, which every refresh of that panel reads.
 */
#pragma once
// The lottery window "UILottery": draws paid with tickets, the drawn rewards, and the odds of each quality
// at a chosen lottery level.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "masterdata/ConfigRecords.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UILotteryView;

class RewardItemCell : public WrapGroupCell {
public:
    // Position within the draw, counted from 1, and not an item id; it serves as the sort key.
    int32_t id = 0;
    // Held by value, so the cell stays valid when the view empties its reward array for the next
    // draw.
    DropConfigElement config;
    UILotteryView* mainView = nullptr;
    engine::Handle<engine::Image> ItemQaulity;
    engine::Handle<engine::Image> ItemImg;
    engine::Handle<engine::Text> ItemName;

    RewardItemCell(int32_t id, DropConfigElement config, UILotteryView* mainView);

    static const UIWidgetTable<RewardItemCell> widgets;

    void OnCreateComplete() override;
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class UILotteryView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> LotteryTenBtn1;
    engine::Handle<UIScaleButton> LotteryThreeBtn1;
    engine::Handle<engine::Text> RemainCount;
    // Cleared at each draw press and then filled by the draw itself; initRewardList reads it.
    std::vector<DropConfigElement> lotteryRewardArray;
    engine::Handle<engine::GameObject> RewardPanel;
    engine::Handle<UIScaleButton> GetRewardBtn;
    std::unique_ptr<UIWrapGroup> RewardGroup;
    std::vector<std::unique_ptr<RewardItemCell>> RewardList;
    engine::Handle<engine::GameObject> GroupDetialPanel;
    engine::Handle<UIScaleButton> GroupDetialPanelMaskBtn;
    // Level whose odds are on display, kept at 1 or above by the reduce button. It may differ from
    // the player's real level.
    int32_t choose_group_level = 1;
    int32_t choose_group_type = 1;
    engine::Handle<UIScaleButton> ReduceGroupLevelBtn;
    engine::Handle<UIScaleButton> AddGroupLevelBtn;
    engine::Handle<engine::Text> GroupLevel;
    // Separate members, but addressed by quality through an array of member pointers in the source
    // file.
    engine::Handle<engine::Text> QualityRate1, QualityRate2, QualityRate3, QualityRate4, QualityRate5, QualityRate6,
        QualityRate7;

    static const UIWidgetTable<UILotteryView> widgets;

    // Redraws the ticket count only; the odds panel has its own refresh.
    void onRefresh();
    void onLotteryBtnClick(int32_t group, int32_t count);
    void showLotteryReward();
    void initRewardList();
    void clearRewardList();
    void onGetRewardBtnClick();
    void onOpenGroupDetialPanelBtnClick(int32_t group);
    void onGroupDetialPanelRefresh();
    void onReduceGroupLevelBtnClick();
    void onAddGroupLevelBtnClick();
    void onGroupDetialPanelMaskBtnClick();
    void onMaskBtnClick();

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The template's odds button names its group as text.
    void onOpenGroupDetialPanelByName(const std::string& group);
};
