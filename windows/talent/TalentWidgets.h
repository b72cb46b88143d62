#pragma once
// Lookups and press bindings shared by the talent windows and their rows.

#include <string>

#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "windows/ViewWidgets.h"

namespace talentwidgets {

using viewwidgets::find;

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
