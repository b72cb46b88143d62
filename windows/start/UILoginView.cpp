/*
 * Runs the account login: it fills in the remembered account and password, checks the input, sends
 * the request and handles the answer. Start reads the account from the preferences first, because
 * it is the key for the password lookup. A click on login copies both values into the sent fields,
 * and the success handler stores those copies. A usable token goes to DataManager before the
 * window closes and the game starts; on a refusal or failure the window stays open.
 */
#include "windows/start/UILoginView.h"

#include "core/GameLaunch.h"
#include "core/UIManager.h"
#include "online/HttpAnswers.h"
#include "online/HttpModule.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"
#include "platform/widgets/Utf8.h"
#include "player/DataManager.h"
#include "windows/start/CredentialStore.h"
#include "windows/ViewKit.h"

const UIWidgetTable<UILoginView> UILoginView::widgets{
    "UILogin",
    {
        {"LoginBtn", &UILoginView::LoginBtn, &UILoginView::onLoginBtnClick},
        {"ExitBtn", &UILoginView::ExitBtn, &UILoginView::onExitBtnClick},
        UIWidget<UILoginView>{"ShowPasswdBtn", &UILoginView::ShowPasswdBtn, &UILoginView::onShowPasswdBtnClick}
            .withLabel(),
        {"AccountInput", &UILoginView::AccountInput},
        {"PasswordInput", &UILoginView::PasswordInput},
    }};

void UILoginView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UILoginView::Start() {
    UIBaseView::Start();
    std::string account;
    const platform::Loaded<std::string> stored = platform::Store::instance().preferences().loadString(kAccountKey);
    if (stored.isValue()) account = stored.value;
    if (AccountInput) AccountInput->setText(account);
    const std::optional<std::string> password = CredentialStore::lookup(account);
    // Registered as a log secret before the text reaches the input field.
    if (password) platform::addLogSecret(*password);
    if (PasswordInput) PasswordInput->setText(password.value_or(""));
    onRefresh();
}

// Draws both states of the flag. At 0 the password is masked and the caption offers to show it; at
// 1 it is readable and the caption offers to hide it.
void UILoginView::onRefresh() {
    viewkit::setCaption(ShowPasswdBtn, showPasswdFlag ? "隐藏密码" : "显示密码");
    if (!PasswordInput) return;
    PasswordInput->setContentType(showPasswdFlag ? engine::ContentType::Standard : engine::ContentType::Password);
    PasswordInput->activateInputField();
}

void UILoginView::onShowPasswdBtnClick() {
    showPasswdFlag = showPasswdFlag ? 0 : 1;
    onRefresh();
}

void UILoginView::onExitBtnClick() {
    engine::Debug::Log("退出 ");
    platform::quit();
}

void UILoginView::onMaskBtnClick() { UIManager::Instance().CloseUI("UILogin"); }

void UILoginView::onLoginBtnClick() {
    const std::string account = AccountInput ? AccountInput->text() : std::string();
    const std::string password = PasswordInput ? PasswordInput->text() : std::string();
    if (account.empty()) {
        engine::Debug::Log("账号不能为空");
        return;
    }
    if (password.empty()) {
        engine::Debug::Log("密码不能为空");
        return;
    }
    // Five is refused and six passes, which matches the message's minimum of 6.
    if (engine::utf8::length(password) <= 5) {
        engine::Debug::Log("密码长度不能小于6位");
        return;
    }
    // The input fields stay editable while the request is out, so the answer handler relies on
    // these copies and not on the fields' current text.
    sentAccount_ = account;
    sentPassword_ = password;
    HttpModule::login(account, password, viewkit::whileOpen(*this, &UILoginView::onGetLoginSuccess),
                      viewkit::whileOpen(*this, &UILoginView::onGetLoginFail));
}

void UILoginView::onGetLoginSuccess(const std::string& responseJson) {
    // The answer carries the token: it is not logged.
    engine::Debug::Log("onGetLoginSuccess ");
    const platform::JsonValue json = platform::parseJson(responseJson);
    if (json.isNull()) {
        engine::Debug::Log("onGetLoginSuccess error");
        return;
    }
    const HttpAnswers::LoginAnswer answer = HttpAnswers::readLogin(json);
    // Status 0 is success; another status is logged as text and nothing is saved.
    if (answer.status != 0) {
        engine::Debug::Log(HttpAnswers::loginStatusText(answer.status));
        return;
    }
    const platform::WriteResult saved = platform::Store::instance().preferences().saveString(kAccountKey, sentAccount_);
    // A failed save costs only the prefilled account next time, so the login carries on.
    if (!saved) engine::Debug::LogError("UILogin: the account was not stored: " + saved.error);
    CredentialStore::remember(sentAccount_, sentPassword_);
    if (answer.token.empty()) {
        engine::Debug::Log("登录失败， 未获得凭证");
        return;
    }
    // The token is made a log secret before it is shared through DataManager.
    platform::addLogSecret(answer.token);
    DataManager::Instance().token = answer.token;
    engine::Debug::Log("登录成功 ");
    // From here on no member of this view is used, so the code does not depend on the view
    // outliving its own close.
    UIManager::Instance().CloseUI("UILogin");
    GameLaunch::Instance().StartGame();
}

void UILoginView::onGetLoginFail(const std::string& errorMsg) { engine::Debug::Log("onGetLoginFail " + errorMsg); }
