/*
 * Binds the exit button of the login tips window on Awake and quits the application when it is
 * clicked.
 */
#include "windows/start/UILoginTipsView.h"

#include "platform/device/Device.h"

const UIWidgetTable<UILoginTipsView> UILoginTipsView::widgets{
    "UILoginTips", {{"ContentRoot/ExitBtn", &UILoginTipsView::ExitBtn, &UILoginTipsView::onExitBtnClick}}};

void UILoginTipsView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UILoginTipsView::onExitBtnClick() { platform::quit(); }
