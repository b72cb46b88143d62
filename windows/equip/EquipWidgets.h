#pragma once
// Lookups and press bindings shared by the equipment and bag windows.

#include <string>

#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "windows/ViewWidgets.h"

namespace equipwidgets {

using viewwidgets::find;

// A window's buttons may outlive its view component for a moment, so presses go through a handle.
template <class View, class Fn>
void bindView(const engine::Handle<UIScaleButton>& button, View& view, Fn fn) {
    UIScaleButton* b = button.get();
    if (!b) return;
    engine::Handle<View> self(&view);
    b->onClick.addListener([self, fn] {
        if (View* v = self.get()) fn(*v);
    });
}

// A cell lives as long as its button: the window drops both together.
template <class Cell>
void bindCell(const engine::Handle<UIScaleButton>& button, Cell* cell, void (Cell::*handler)()) {
    UIScaleButton* b = button.get();
    if (!b) return;
    b->onClick.addListener([cell, handler] { (cell->*handler)(); });
}

}  // namespace equipwidgets
