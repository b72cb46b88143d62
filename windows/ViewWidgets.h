#pragma once
// Widget lookup and colour conversion shared by every window family's views and cells.

#include <string>

#include "core/CommonUtil.h"
#include "core/UIUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Color.h"

namespace viewwidgets {

// The widget at path below root; a missing one is logged with the owner's name and gives an empty handle.
template <class T>
engine::Handle<T> find(engine::Transform* root, const std::string& owner, const std::string& path) {
    T* found = root ? UIUtil::Find<T>(root, path) : nullptr;
    if (!found) engine::Debug::LogError(owner + ": no " + path + " in its template");
    return engine::Handle<T>(found);
}

// The game's 8-bit colour as the widgets' floating-point colour.
inline engine::Color widgetColor(const ::Color& c) {
    return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace viewwidgets
