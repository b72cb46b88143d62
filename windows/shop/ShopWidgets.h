#pragma once
// Lookups and small drawing helpers shared by the shop and lottery windows.

#include <string>

#include "core/CommonUtil.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Color.h"
#include "windows/ViewWidgets.h"

namespace shopwidgets {

using viewwidgets::find;
using viewwidgets::widgetColor;

inline engine::GameObject* findObj(engine::Transform* root, const std::string& owner, const std::string& path) {
    engine::GameObject* found = root ? UIUtil::FindObj(root, path) : nullptr;
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return found;
}

// Pages are moved aside rather than hidden, so a rect node takes the place as its anchored position.
inline void placeNode(engine::GameObject* node, const engine::Vec3& at) {
    if (!node) return;
    engine::Transform& t = node->transform();
    if (t.isRect)
        t.anchoredPosition = at;
    else
        t.localPosition = at;
}

// For a window: its buttons may outlive the view component for a moment.
template <class View>
void bindViewPress(UIScaleButton* button, View& view, void (View::*handler)()) {
    if (!button) return;
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, handler] {
        if (View* v = self.get()) (v->*handler)();
    });
}

template <class View, class Fn>
void bindViewPress(UIScaleButton* button, View& view, Fn fn) {
    if (!button) return;
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, fn] {
        if (View* v = self.get()) fn(*v);
    });
}

}  // namespace shopwidgets
