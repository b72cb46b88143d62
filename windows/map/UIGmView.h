#pragma once
// The GM window "UIGm": a test panel whose nineteen buttons change the player record at once. Every
// press acts on the player the data manager holds at that moment, and only while the server's GM
// switch is on.

#include <array>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"

class UIGmView : public UIBaseView {
public:
    static constexpr int kButtonCount = 19;

    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> TestBtn1, TestBtn2, TestBtn3, TestBtn4, TestBtn5, TestBtn6, TestBtn7, TestBtn8,
        TestBtn9, TestBtn10, TestBtn11, TestBtn12, TestBtn13, TestBtn14, TestBtn15, TestBtn16, TestBtn17, TestBtn18,
        TestBtn19;

    // TestBtn1 .. TestBtn19 at index 0 .. 18.
    static const std::array<engine::Handle<UIScaleButton> UIGmView::*, kButtonCount> testButtons;
    static const UIWidgetTable<UIGmView> widgets;

    void onMaskBtnClick();
    // The effect of TestBtn<number>; refused silently while the GM switch is off.
    void onTestBtnClick(int number);
    void onRefresh() {}

    void onUpdateSecond() override {}
    void onInit(const std::string& v) override;
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
