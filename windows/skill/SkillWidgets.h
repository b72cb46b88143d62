#pragma once
// Lookup, press binding and show/hide shared by the sword, skill, bloodline and bullet windows.

#include <functional>
#include <string>

#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Text.h"
#include "windows/ViewWidgets.h"

namespace skillwidgets {

using viewwidgets::find;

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
