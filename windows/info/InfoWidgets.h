#pragma once
// Lookup and press binding shared by the info windows.

#include <string>

#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/engine/Debug.h"
#include "windows/ViewWidgets.h"

namespace infowidgets {

using viewwidgets::find;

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
