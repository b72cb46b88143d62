#pragma once
// Lookup, press binding and show/hide shared by the sword, skill, bloodline and bullet windows.

#include <functional>
#include <string>

#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Text.h"

namespace skillwidgets {

// A template without the widget is an error in the log; the window goes on without it.
template <class T>
engine::Handle<T> find(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = root ? UIUtil::Find<T>(root, path) : nullptr;
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return engine::Handle<T>(found);
}

// The button may outlive the view component for a moment, so the press goes through a handle.
template <class View>
void bind(UIScaleButton* button, View& view, std::function<void(View&)> handler) {
    if (!button) return;
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, handler] {
        if (View* v = self.get()) handler(*v);
    });
}

inline void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* p = t.get()) p->setText(s);
}

template <class T>
void show(const engine::Handle<T>& c, bool on) {
    if (T* p = c.get()) p->gameObject().setActive(on);
}

}  // namespace skillwidgets
