#pragma once
// Lookups and small helpers shared by the challenge family of windows.

#include <string>

#include "core/CommonUtil.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Text.h"

namespace challengewidgets {

// A template without the widget is an error in the log; the window goes on without it.
template <class T>
engine::Handle<T> find(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = root ? UIUtil::Find<T>(root, path) : nullptr;
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return engine::Handle<T>(found);
}

inline engine::Color widgetColor(const ::Color& c) {
    return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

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
