#pragma once
// Lookups and press bindings shared by the talent windows and their rows.

#include <string>

#include "core/UIScaleButton.h"
#include "core/UIUtil.h"

namespace talentwidgets {

// A template without the widget is an error in the log; the window goes on without it.
template <class T>
engine::Handle<T> find(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = root ? UIUtil::Find<T>(root, path) : nullptr;
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return engine::Handle<T>(found);
}

// For a row: the row lives as long as its button.
template <class Owner, class Fn>
void bindPress(UIScaleButton* button, Owner* owner, Fn fn) {
    if (!button) return;
    button->onClick.addListener([owner, fn] { fn(*owner); });
}

// For a window: its buttons may outlive the view component for a moment.
template <class View, class Fn>
void bindViewPress(UIScaleButton* button, View& view, Fn fn) {
    if (!button) return;
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, fn] {
        if (View* v = self.get()) fn(*v);
    });
}

}  // namespace talentwidgets
