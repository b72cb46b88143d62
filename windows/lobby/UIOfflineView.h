/*
 * Declares the window and the cell of its item list. The window owns its cells through unique_ptr
 * and keeps its own copy of the reward, so drawing doesn't depend on the shared parameter after
 * creation.
 */
#pragma once
// The offline reward window "UIOffline": what the time away earned. Its argument is taken once at
// creation; it is filled at its first frame and closes only through its confirm button.

#include <memory>
#include <string>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "core/UIWrapGroup.h"
#include "masterdata/OrderedMap.h"
#include "platform/bigint/BigInteger.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class OfflineRewardCell : public WrapGroupCell {
public:
    int32_t itemId = 0;
    BigInteger itemCount;
    engine::Handle<engine::Image> ItemQaulity;
    engine::Handle<engine::Image> ItemImg;
    engine::Handle<engine::Text> ItemName;

    OfflineRewardCell(int32_t itemId, BigInteger itemCount);

    static const UIWidgetTable<OfflineRewardCell> widgets;

    void OnCreateComplete() override;
    // Needs the widgets bound, which OnCreateComplete does just before calling it.
    void onRefresh() override;
    int RealCompareTo(const WrapGroupCell& other) const override;
};

class UIOfflineView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    // Seconds away; the text switches to minutes from 60 on.
    int32_t rewardTime = 0;
    int32_t rewardCount = 0;
    // Item id to amount; one cell is made for each entry.
    OrderedMap<int32_t, BigInteger> finalDropArray;
    BigInteger rewardExp;
    BigInteger rewardCoin;
    engine::Handle<engine::Text> OfflineTime;
    engine::Handle<engine::Text> RewardCoin;
    engine::Handle<engine::Text> RewardExp;
    engine::Handle<UIScaleButton> ConfirmBtn;
    std::unique_ptr<UIWrapGroup> OfflineRewardGroup;
    // Owns the cells; clearOfflineRewardList calls Clear on them before releasing them.
    std::vector<std::unique_ptr<OfflineRewardCell>> OfflineRewardList;

    static const UIWidgetTable<UIOfflineView> widgets;

    void onaConfirmBtnClick();
    void onMaskBtnClick();
    void initOfflineRewardList();
    void clearOfflineRewardList();
    void onRefresh();

    // Empty because the figures don't change once Awake has taken them.
    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
