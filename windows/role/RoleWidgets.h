#pragma once
// Lookups and small helpers shared by the role windows and their cells.

#include <string>

#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "masterdata/ConfigRecords.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Text.h"
#include "windows/ViewWidgets.h"

namespace rolewidgets {

using viewwidgets::widgetColor;

// A template without the widget is logged; the window goes on without it.
template <class T>
T* find(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = root ? UIUtil::Find<T>(root, path) : nullptr;
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return found;
}

// For a cell: the cell lives as long as its button (the view drops both together).
template <class Owner, class... Args>
void bindPress(UIScaleButton* button, Owner* owner, void (Owner::*handler)(Args...), Args... args) {
    if (!button) return;
    button->onClick.addListener([owner, handler, args...] { (owner->*handler)(args...); });
}

// For a window: its buttons may outlive the view component for a moment.
template <class View, class... Args>
void bindViewPress(UIScaleButton* button, View& view, void (View::*handler)(Args...), Args... args) {
    if (!button) return;
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, handler, args...] {
        if (View* v = self.get()) (v->*handler)(args...);
    });
}

// "[<property name>] <value>" for a table property.
inline std::string propertyText(const MstProperty& p) {
    return "[" + StringManager::GetPropertyString(p.id) + "] " +
           StringManager::GetPropertyValueStr(p.type, p.id, p.value);
}

inline void setText(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

inline void setShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().setActive(shown);
}

}  // namespace rolewidgets
