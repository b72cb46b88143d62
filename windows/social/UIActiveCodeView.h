#pragma once
// The gift-code window "UIActiveCode": the typed code is redeemed at the game server and its rewards are
// credited. The answer handlers work on the player alone, so a request still credits after the window
// has closed.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/InputField.h"

class UIActiveCodeView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> MaskBtn;
    engine::Handle<UIScaleButton> GetRewardBtn;
    engine::Handle<engine::InputField> CodeInput;

    static const UIWidgetTable<UIActiveCodeView> widgets;

    void onMaskBtnClick();
    void onGetRewardBtnClick();
    static void onActiveCodeSuccess(const std::string& responseJson);
    static void onActiveCodeFail(const std::string& errorMsg);

protected:
    void Awake() override;
    void Start() override;
};
