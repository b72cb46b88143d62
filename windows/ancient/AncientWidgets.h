#pragma once
// Lookups and small drawing helpers shared by the ancient gear and artifact windows.

#include <string>

#include "core/CommonUtil.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "platform/bigint/BigInteger.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "windows/ViewWidgets.h"

namespace ancientwidgets {

using viewwidgets::find;
using viewwidgets::widgetColor;

inline void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* w = t.get()) w->setText(s);
}

inline void show(engine::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

// held / need as a bar; a need of 0 (top of the ladder) reads full.
inline void setFraction(const engine::Handle<engine::Slider>& s, const BigInteger& held, int64_t need) {
    engine::Slider* w = s.get();
    if (!w) return;
    if (need <= 0) {
        w->setValue(1.0f);
        return;
    }
    w->setValue(static_cast<float>(std::stod(held.toString()) / static_cast<double>(need)));
}

// For a row: the row lives as long as its button (the view drops both together).
template <class Owner>
void bindPress(UIScaleButton* button, Owner* owner, void (Owner::*handler)()) {
    if (!button) return;
    button->onClick.addListener([owner, handler] { (owner->*handler)(); });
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

}  // namespace ancientwidgets
