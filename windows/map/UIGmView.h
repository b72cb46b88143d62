#pragma once
// The GM window "UIGm": a test panel whose nineteen buttons change the player record at once. Every
// press acts on the player the data manager holds at that moment, and only while the server's GM
// switch is on.

#include <array>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"

class UIGmView : public UIBaseView {
public:
    static constexpr int kButtonCount = 19;

    engine::Handle<UIScaleButton> MaskBtn;
    // TestBtn1 .. TestBtn19 at index 0 .. 18.
    std::array<engine::Handle<UIScaleButton>, kButtonCount> TestBtn;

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
