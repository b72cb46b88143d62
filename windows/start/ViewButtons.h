#pragma once
// Finds a window's button by path and connects its click to one of the view's handlers; a template
// without the button is an error in the log, and the window goes on without it.

#include <functional>
#include <string>

#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"

template <class View>
UIScaleButton* bindViewButton(View& view, const std::string& path, void (View::*handler)()) {
    UIScaleButton* button = UIUtil::FindScaleButton(&view.transform(), path);
    if (!button) {
        engine::Debug::LogError(view.gameObject().name() + ": no " + path + " in its template");
        return nullptr;
    }
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, handler] {
        if (View* v = self.get()) (v->*handler)();
    });
    return button;
}
