#pragma once
// The tower window "UITower": the soul-stone income of the next and the current floor, the stones held,
// the countdown to the next payment and the button that challenges the next floor.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/Text.h"

class UITowerView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> Coin;
    engine::Handle<engine::Text> ItemCount;
    engine::Handle<engine::Text> Time;
    engine::Handle<engine::Text> NowRewardCount;
    engine::Handle<UIScaleButton> ChallengeBtn;

    static const UIWidgetTable<UITowerView> widgets;

    void onRefresh();
    void onChallengeBtnClick();
    void onMaskBtnClick();

    void onUpdateSecond() override { onRefresh(); }
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
