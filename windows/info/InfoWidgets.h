#pragma once
// Lookup and press binding shared by the info windows.

#include <string>

#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/engine/Debug.h"

namespace infowidgets {

// A template without the widget is an error in the log; the window goes on without it.
template <class T>
engine::Handle<T> find(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = root ? UIUtil::Find<T>(root, path) : nullptr;
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return engine::Handle<T>(found);
}

// The button may outlive the view component for a moment, so the press goes through a handle.
template <class View>
void bindViewPress(UIScaleButton* button, View& view, void (View::*handler)()) {
    if (!button) return;
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, handler] {
        if (View* v = self.get()) (v->*handler)();
    });
}

}  // namespace infowidgets
