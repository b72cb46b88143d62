#pragma once
// Base of the widgets a person operates (Button, Slider, Toggle, InputField): the interactable flag.

#include "platform/widgets/ConfigurableComponent.h"

namespace engine {

class Selectable : public ConfigurableComponent {
public:
    bool interactable() const { return interactable_; }
    virtual void setInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled, on an active object, not destroyed.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

protected:
    void readFields(FieldReader& r) override { r.read("interactable", interactable_); }

private:
    bool interactable_ = true;
};

}  // namespace engine
