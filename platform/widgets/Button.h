#pragma once
// The button widget, and the base of the game's own pressable buttons.
//
// Pointer down and up reach the button whether or not it is interactable (subclasses override
// OnPointerDown / OnPointerUp and call these first). The click, sent by the dispatcher only when the
// pointer is released over the button that got the press, does something only while the button is
// interactable: first the template-bound handler, then the onClick listeners.
//
// Template fields: "interactable", and "onClick": {"handler": NAME, "arg": TEXT or integer}. The handler
// is looked up in the nearest HandlerRegistry above the button when the button first runs (its first
// frame), and again on each click; an unknown name is logged as an error. "pressedSprite" and
// "disabledSprite" name the pictures its image shows while pressed and while not interactable, in place
// of its own; either way the front end draws the image darker while pressed and dimmed while disabled.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetEvent.h"

namespace engine {

struct ClickBinding {
    std::string handler;
    std::optional<std::string> arg;
};

class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    ClickEvent onClick;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    // Runs the click as a release over the button would; false (and nothing runs) when not interactable.
    bool press();

    bool isPressed() const { return pressed_; }    // between pointer down and up
    bool isHovered() const { return hovered_; }

    const SpritePtr& pressedSprite() const { return pressedSprite_; }
    const SpritePtr& disabledSprite() const { return disabledSprite_; }
    void setPressedSprite(SpritePtr sprite) { pressedSprite_ = std::move(sprite); }
    void setDisabledSprite(SpritePtr sprite) { disabledSprite_ = std::move(sprite); }

    const std::optional<ClickBinding>& clickBinding() const { return binding_; }
    void setClickBinding(std::optional<ClickBinding> binding) { binding_ = std::move(binding); }
    // Why the binding cannot run ("" when it can or there is none).
    std::string checkBinding() const;

protected:
    void readFields(FieldReader& r) override;
    void Start() override;

private:
    std::optional<ClickBinding> binding_;
    SpritePtr pressedSprite_;
    SpritePtr disabledSprite_;
    bool pressed_ = false;
    bool hovered_ = false;
};

// Every binding problem of the buttons in the tree under root (inactive ones included), one line each.
std::vector<std::string> checkHandlerBindings(GameObject& root);

}  // namespace engine
