#pragma once
// Lookups and small helpers shared by the challenge family of windows.

#include <string>

#include "core/CommonUtil.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Text.h"
#include "windows/ViewWidgets.h"

namespace challengewidgets {

using viewwidgets::find;
using viewwidgets::widgetColor;

inline void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* w = t.get()) w->setText(s);
}

inline void setText(const engine::Handle<engine::Text>& t, const std::string& s, const ::Color& c) {
    if (engine::Text* w = t.get()) {
        w->setText(s);
        w->setColor(widgetColor(c));
    }
}

inline void setShown(engine::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

// Buttons may outlive the view component for a moment, so presses go through a handle.
template <class View, class F>
void bindPress(const engine::Handle<UIScaleButton>& button, View& view, F handler) {
    UIScaleButton* b = button.get();
    if (!b) return;
    engine::Handle<View> self(&view);
    b->onClick.addListener([self, handler] {
        if (View* v = self.get()) handler(*v);
    });
}

}  // namespace challengewidgets
