#pragma once
// Windows that are shells for now: their templates carry the content and their views only close them.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"

// A shell closed by its mask button "ContentRoot/MaskBtn".
class UIMaskClosedView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;

    void onMaskBtnClick();
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    // widgets: the table of the shell's own window (the shells share its one row).
    explicit UIMaskClosedView(const UIWidgetTable<UIMaskClosedView>& widgets) : widgets_(&widgets) {}
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const UIWidgetTable<UIMaskClosedView>* widgets_;
};

class UISettingView : public UIMaskClosedView {
public:
    static const UIWidgetTable<UIMaskClosedView> widgets;
    UISettingView() : UIMaskClosedView(widgets) {}
};

class UIAchievementView : public UIMaskClosedView {
public:
    static const UIWidgetTable<UIMaskClosedView> widgets;
    UIAchievementView() : UIMaskClosedView(widgets) {}
};

class UIMonsterRecordView : public UIMaskClosedView {
public:
    static const UIWidgetTable<UIMaskClosedView> widgets;
    UIMonsterRecordView() : UIMaskClosedView(widgets) {}
};

class UIMailView : public UIMaskClosedView {
public:
    static const UIWidgetTable<UIMaskClosedView> widgets;
    UIMailView() : UIMaskClosedView(widgets) {}
};

// The battle-end sheet: its exit button does nothing yet; only the window manager closes it.
class UIBattleEndView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> ExitBtn;

    static const UIWidgetTable<UIBattleEndView> widgets;

    void onExitBtnClick() {}
    void onMaskBtnClick() {}
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
