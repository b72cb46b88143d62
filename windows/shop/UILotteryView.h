#pragma once
// The lottery window "UILottery": draws paid with tickets, the drawn rewards, and the odds of each quality
// at a chosen lottery level.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWrapGroup.h"
#include "masterdata/ConfigRecords.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class UILotteryView;

class RewardItemCell : public WrapGroupCell {
public:
    int32_t id = 0;
    DropConfigElement config;
    UILotteryView* mainView = nullptr;
    engine::Handle<engine::Image> ItemQaulity;
    engine::Handle<engine::Image> ItemImg;
    engine::Handle<engine::Text> ItemName;

    RewardItemCell(int32_t id, DropConfigElement config, UILotteryView* mainView);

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
    std::vector<DropConfigElement> lotteryRewardArray;
    engine::GameObject* RewardPanel = nullptr;
    engine::Handle<UIScaleButton> GetRewardBtn;
    std::unique_ptr<UIWrapGroup> RewardGroup;
    std::vector<std::unique_ptr<RewardItemCell>> RewardList;
    engine::GameObject* GroupDetialPanel = nullptr;
    engine::Handle<UIScaleButton> GroupDetialPanelMaskBtn;
    int32_t choose_group_level = 1;
    int32_t choose_group_type = 1;
    engine::Handle<UIScaleButton> ReduceGroupLevelBtn;
    engine::Handle<UIScaleButton> AddGroupLevelBtn;
    engine::Handle<engine::Text> GroupLevel;
    std::array<engine::Handle<engine::Text>, 7> QualityRate;  // quality q at index q - 1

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
};
