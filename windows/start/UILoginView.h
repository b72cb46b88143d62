#pragma once
// The account login window. The account last logged in is kept in the preferences; the password only in
// the desktop's credential store, when one runs. Refusals and server answers are log lines only.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/widgets/InputField.h"

class UILoginView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> LoginBtn;
    engine::Handle<UIScaleButton> ExitBtn;
    engine::Handle<UIScaleButton> ShowPasswdBtn;
    engine::Handle<engine::InputField> AccountInput;
    engine::Handle<engine::InputField> PasswordInput;
    int showPasswdFlag = 0;

    static const UIWidgetTable<UILoginView> widgets;

    void onLoginBtnClick();
    void onShowPasswdBtnClick();
    void onExitBtnClick();
    void onMaskBtnClick();
    void onRefresh();
    void onGetLoginSuccess(const std::string& responseJson);
    void onGetLoginFail(const std::string& errorMsg);

    static constexpr const char* kAccountKey = "GameSetting_Account";

protected:
    void Awake() override;
    void Start() override;

private:
    // What the last login request sent, kept for its answer.
    std::string sentAccount_;
    std::string sentPassword_;
};
