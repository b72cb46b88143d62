/*
 * Holds an on/off state and mirrors it in the check mark's Graphic. Clicks and setters meet in one
 * method that stores, redraws and then notifies; loading skips it and leaves the first redraw to
 * Awake.
 */
#include "platform/widgets/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Graphic.h"

namespace engine {

void Toggle::set(bool on, bool notify) {
    // Setting the current state again neither redraws nor notifies.
    if (on == isOn_) return;
    isOn_ = on;
    updateGraphic();
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::updateGraphic() {
    if (graphicPath_.empty()) return;
    if (GameObject* o = gameObject().find(graphicPath_))
        if (Graphic* g = o->getComponent<Graphic>()) g->setEnabled(isOn_);
}

void Toggle::Awake() {
    updateGraphic();
}

void Toggle::readFields(FieldReader& r) {
    Selectable::readFields(r);
    r.read("isOn", isOn_);
    r.read("graphic", graphicPath_);
}

}  // namespace engine
