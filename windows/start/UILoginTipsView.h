#pragma once
// The login tips window: its only button quits the game.

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"

class UILoginTipsView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> ExitBtn;

    static const UIWidgetTable<UILoginTipsView> widgets;

    void onExitBtnClick();

protected:
    void Awake() override;
};
