#pragma once
// What every window view and list cell uses to draw into its widgets. Widgets are declared in a table
// (core/UIWidgetTable.h: lookup, handles, presses); views listen to events with UIBaseView::listen.
// Every setter takes a handle and does nothing when the widget is missing or gone.

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "core/CommonUtil.h"
#include "core/UIBaseView.h"
#include "core/UIScaleButton.h"
#include "core/UIWidgetTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace viewkit {

// The game's 8-bit colour as the widgets' colour.
inline engine::Color widgetColor(const ::Color& c) {
    return engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

inline void setText(const engine::Handle<engine::Text>& widget, std::string text) {
    if (engine::Text* t = widget.get()) t->setText(std::move(text));
}

inline void setText(const engine::Handle<engine::Text>& widget, std::string text, const ::Color& colour) {
    if (engine::Text* t = widget.get()) {
        t->setText(std::move(text));
        t->setColor(widgetColor(colour));
    }
}

// A text's or image's colour.
template <class T>
void setColor(const engine::Handle<T>& widget, const ::Color& colour) {
    if (T* w = widget.get()) w->setColor(widgetColor(colour));
}

// An image's sprite by resource path.
inline void setSprite(const engine::Handle<engine::Image>& widget, const std::string& path) {
    if (engine::Image* i = widget.get()) i->setSprite(engine::Resources::loadSprite(path));
}

// Shows or hides the widget's object (a node handle: the node itself).
template <class T>
void show(const engine::Handle<T>& widget, bool shown) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (engine::GameObject* o = widget.get()) o->setActive(shown);
    } else {
        if (T* w = widget.get()) w->gameObject().setActive(shown);
    }
}

// A bar's or a filled image's fraction, 0..1.
inline void setFill(const engine::Handle<engine::Slider>& widget, float fraction) {
    if (engine::Slider* s = widget.get()) s->setValue(fraction);
}

inline void setFill(const engine::Handle<engine::Image>& widget, float fraction) {
    if (engine::Image* i = widget.get()) i->setFillAmount(fraction);
}

// Moves a node to a place in its parent (pages are moved aside rather than hidden).
inline void moveTo(const engine::Handle<engine::GameObject>& node, const engine::Vec3& at) {
    engine::GameObject* o = node.get();
    if (!o) return;
    engine::Transform& t = o->transform();
    if (t.isRect)
        t.anchoredPosition = at;
    else
        t.localPosition = at;
}

// A button's label.
inline void setCaption(const engine::Handle<UIScaleButton>& widget, const std::string& caption) {
    if (UIScaleButton* b = widget.get()) b->setString(caption);
}

inline void setCaptionColor(const engine::Handle<UIScaleButton>& widget, const ::Color& colour) {
    if (UIScaleButton* b = widget.get()) b->setStringColor(colour);
}

// Tab labels: the chosen tab (1-based) in `on`, the others in `off`.
inline void colourTabs(std::initializer_list<const engine::Handle<UIScaleButton>*> tabs, int chosen, const ::Color& on,
                       const ::Color& off) {
    int n = 0;
    for (const engine::Handle<UIScaleButton>* tab : tabs) setCaptionColor(*tab, ++n == chosen ? on : off);
}

// A button's state and caption: interactable, its label's text and colour.
inline void setButton(const engine::Handle<UIScaleButton>& widget, bool interactable, const std::string& caption,
                      const ::Color& colour) {
    UIScaleButton* b = widget.get();
    if (!b) return;
    b->setInteractable(interactable);
    b->setString(caption);
    b->setStringColor(colour);
}

// A callback that may come after the view has gone (a server's answer): it reaches the view only while
// the view lives.
template <class View>
std::function<void(const std::string&)> whileOpen(View& view, void (View::*handler)(const std::string&)) {
    engine::Handle<View> self(&view);
    return [self, handler](const std::string& text) {
        if (View* v = self.get()) (v->*handler)(text);
    };
}

// A public handler for presses the template binds by name, through a weak handle to the view.
template <class View>
void publicHandler(View& view, const std::string& name, void (View::*handler)()) {
    engine::Handle<View> self(&view);
    view.registerHandler(name, std::function<void()>([self, handler] {
                             if (View* v = self.get()) (v->*handler)();
                         }));
}

template <class View>
void publicHandler(View& view, const std::string& name, void (View::*handler)(const std::string&)) {
    engine::Handle<View> self(&view);
    view.registerHandler(name, std::function<void(const std::string&)>([self, handler](const std::string& arg) {
                             if (View* v = self.get()) (v->*handler)(arg);
                         }));
}

}  // namespace viewkit
