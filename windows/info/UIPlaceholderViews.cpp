/*
 * Gives four mask-closed windows one shared behaviour and the battle-end sheet its own binding.
 * The mask-closed views differ just in the table handed to the base constructor, which Awake binds
 * and whose name onMaskBtnClick closes.
 */
#include "windows/info/UIPlaceholderViews.h"

#include <vector>

#include "core/UIManager.h"

namespace {

// Typed on the base class, since the button and its handler are members there; each call builds a
// fresh one-row list for one table.
std::vector<UIWidget<UIMaskClosedView>> shellWidgets() {
    return {{"ContentRoot/MaskBtn", &UIMaskClosedView::MaskBtn, &UIMaskClosedView::onMaskBtnClick}};
}

}  // namespace

const UIWidgetTable<UIMaskClosedView> UISettingView::widgets{"UISetting", shellWidgets()};
const UIWidgetTable<UIMaskClosedView> UIAchievementView::widgets{"UIAchievement", shellWidgets()};
const UIWidgetTable<UIMaskClosedView> UIMonsterRecordView::widgets{"UIMonsterRecord", shellWidgets()};
const UIWidgetTable<UIMaskClosedView> UIMailView::widgets{"UIMail", shellWidgets()};
const UIWidgetTable<UIBattleEndView> UIBattleEndView::widgets{
    "UIBattleEnd", {{"ContentRoot/ExitBtn", &UIBattleEndView::ExitBtn, &UIBattleEndView::onExitBtnClick}}};

void UIMaskClosedView::Awake() {
    UIBaseView::Awake();
    widgets_->bind(*this);
}

void UIMaskClosedView::Start() { UIBaseView::Start(); }

void UIMaskClosedView::Update() { UIBaseView::Update(); }

void UIMaskClosedView::onInit(const std::string& v) { viewName = v; }

// Taking the name from the table lets this one handler close whichever window the object stands
// for.
void UIMaskClosedView::onMaskBtnClick() { UIManager::Instance().CloseUI(widgets_->name()); }

void UIBattleEndView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIBattleEndView::Start() { UIBaseView::Start(); }

void UIBattleEndView::Update() { UIBaseView::Update(); }

void UIBattleEndView::onInit(const std::string& v) { viewName = v; }
