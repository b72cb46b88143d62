#pragma once
// The start window: asks the server for the game switches, then the advert account, then the server time,
// each step only after the previous one succeeded, and then shows the start button. A failed step is
// logged and the button stays hidden for the rest of the run.

#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"

class UIStartView : public UIBaseView {
public:
    engine::Handle<UIScaleButton> StartGameBtn;

    static const UIWidgetTable<UIStartView> widgets;

    void onStartGameBtnClick();
    void onMaskBtnClick();

    void onGetGameInfoSuccess(const std::string& responseJson);
    void onGetGameInfoFail(const std::string& errorMsg);
    void onGetAdInfoSuccess(const std::string& responseJson);
    void onGetAdInfoFail(const std::string& errorMsg);
    void onGetServerTimeSuccess(const std::string& responseJson);
    void onGetServerTimeFail(const std::string& errorMsg);

protected:
    void Awake() override;
    void Start() override;
};
