#include "windows/info/UIPlaceholderViews.h"

#include "core/UIManager.h"
#include "windows/info/InfoWidgets.h"

void UIMaskClosedView::Awake() {
    UIBaseView::Awake();
    MaskBtn = infowidgets::find<UIScaleButton>(&transform(), windowName_, "ContentRoot/MaskBtn");
    infowidgets::bindViewPress(MaskBtn.get(), *this, &UIMaskClosedView::onMaskBtnClick);
}

void UIMaskClosedView::Start() { UIBaseView::Start(); }

void UIMaskClosedView::Update() { UIBaseView::Update(); }

void UIMaskClosedView::onInit(const std::string& v) { viewName = v; }

void UIMaskClosedView::onMaskBtnClick() { UIManager::Instance().CloseUI(windowName_); }

void UIBattleEndView::Awake() {
    UIBaseView::Awake();
    ExitBtn = infowidgets::find<UIScaleButton>(&transform(), "UIBattleEnd", "ContentRoot/ExitBtn");
    infowidgets::bindViewPress(ExitBtn.get(), *this, &UIBattleEndView::onExitBtnClick);
}

void UIBattleEndView::Start() { UIBaseView::Start(); }

void UIBattleEndView::Update() { UIBaseView::Update(); }

void UIBattleEndView::onInit(const std::string& v) { viewName = v; }
