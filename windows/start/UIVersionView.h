#pragma once
// The forced-update window: opens the store's update page or quits. It is never closed.

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"

class UIVersionView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> ExitBtn;
    engine::Handle<UIScaleButton> UpdateBtn;

    static const UIWidgetTable<UIVersionView> widgets;

    void onUpdateBtnClick();
    void onExitBtnClick();

protected:
    void Awake() override;
};
