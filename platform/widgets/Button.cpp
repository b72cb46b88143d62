/*
 * Turns a click into a call of the handler named in the template, then of the onClick listeners.
 * readFields builds the binding, Start reports one that cannot run, and press() looks the registry
 * up afresh on each click. checkBinding words the problem for both of them and for
 * checkHandlerBindings, which gathers the problems of a whole tree without running any handler.
 */
#include "platform/widgets/Button.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/HandlerRegistry.h"

namespace engine {

void Button::OnPointerDown(PointerEventData&) {
    pressed_ = true;
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
    press();
}

void Button::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}

void Button::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

bool Button::press() {
    if (!isInteractable()) return false;
    if (binding_) {
        HandlerRegistry* registry = findHandlerRegistry(gameObject());
        // The call itself only reports failure; checkBinding then works out the reason for the
        // log.
        if (!registry || !registry->invokeHandler(binding_->handler, binding_->arg))
            Debug::LogError(checkBinding());
    }
    // Listeners run even when the bound handler could not, and press() still returns true.
    onClick.invoke();
    return true;
}

std::string Button::checkBinding() const {
    if (!binding_) return {};
    const std::string where = "Button " + gameObject().path() + ": ";
    HandlerRegistry* registry = findHandlerRegistry(gameObject());
    if (!registry) return where + "no view with handlers above it for \"" + binding_->handler + "\"";
    if (!registry->hasHandler(binding_->handler)) return where + "unknown handler \"" + binding_->handler + "\"";
    // Asked only once the handler is known to exist. The argument must match both ways: missing
    // where one is needed, or given where none is taken, is a problem.
    if (registry->handlerTakesArg(binding_->handler) && !binding_->arg)
        return where + "handler \"" + binding_->handler + "\" needs an argument";
    if (!registry->handlerTakesArg(binding_->handler) && binding_->arg)
        return where + "handler \"" + binding_->handler + "\" takes no argument";
    return {};
}

void Button::Start() {
    const std::string problem = checkBinding();
    if (!problem.empty()) Debug::LogError(problem);
}

void Button::readFields(FieldReader& r) {
    Selectable::readFields(r);
    for (auto [key, sprite] : {std::pair{"pressedSprite", &pressedSprite_}, std::pair{"disabledSprite", &disabledSprite_}}) {
        std::string path;
        // An absent or empty path leaves the sprite as it was.
        if (!r.read(key, path) || path.empty()) continue;
        *sprite = Resources::loadSprite(path);
        if (!*sprite) r.fail(key, "is not a usable resource path");
    }
    const platform::JsonValue* node = r.take("onClick");
    if (!node) return;
    if (!node->isObject()) r.fail("onClick", "must be {\"handler\": name, \"arg\": value}");
    ClickBinding binding;
    for (const auto& [key, value] : node->members()) {
        if (key == "handler" && value.isString() && !value.asString().empty()) {
            binding.handler = value.asString();
        } else if (key == "arg" && value.isString()) {
            binding.arg = value.asString();
        } else if (key == "arg" && value.isInteger()) {
            // Handlers get their argument as text, so an integer 3 arrives as "3".
            binding.arg = std::to_string(value.asLong());
        } else {
            // An empty handler name, or an argument that is neither text nor integer, also ends up
            // here.
            r.fail("onClick", "has a bad member \"" + key + "\"");
        }
    }
    // Catches an object without a handler, such as one holding only "arg".
    if (binding.handler.empty()) r.fail("onClick", "needs a \"handler\" name");
    binding_ = std::move(binding);
}

std::vector<std::string> checkHandlerBindings(GameObject& root) {
    std::vector<std::string> problems;
    for (Button* b : root.getComponentsInChildren<Button>(true)) {
        std::string p = b->checkBinding();
        if (!p.empty()) problems.push_back(std::move(p));
    }
    return problems;
}

}  // namespace engine
