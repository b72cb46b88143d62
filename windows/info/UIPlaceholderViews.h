#pragma once
// Windows that are shells for now: their templates carry the content and their views only close them.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"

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
    explicit UIMaskClosedView(const char* windowName) : windowName_(windowName) {}
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const char* windowName_;
};

class UISettingView : public UIMaskClosedView {
public:
    UISettingView() : UIMaskClosedView("UISetting") {}
};

class UIAchievementView : public UIMaskClosedView {
public:
    UIAchievementView() : UIMaskClosedView("UIAchievement") {}
};

class UIMonsterRecordView : public UIMaskClosedView {
public:
    UIMonsterRecordView() : UIMaskClosedView("UIMonsterRecord") {}
};

class UIMailView : public UIMaskClosedView {
public:
    UIMailView() : UIMaskClosedView("UIMail") {}
};

// The battle-end sheet: its exit button does nothing yet; only the window manager closes it.
class UIBattleEndView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> ExitBtn;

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
