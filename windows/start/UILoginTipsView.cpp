#include "windows/start/UILoginTipsView.h"

#include "platform/device/Device.h"
#include "windows/start/ViewButtons.h"

void UILoginTipsView::Awake() {
    UIBaseView::Awake();
    ExitBtn = bindViewButton(*this, "ContentRoot/ExitBtn", &UILoginTipsView::onExitBtnClick);
}

void UILoginTipsView::onExitBtnClick() { platform::quit(); }
