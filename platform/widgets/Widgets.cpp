/*
 * Ties each widget class to the name templates use for it. A new widget needs its own line here,
 * and changing a string breaks the templates that use the old name.
 */
#include "platform/widgets/Widgets.h"

#include "platform/engine/ComponentRegistry.h"

namespace engine {

void registerWidgets() {
    ComponentRegistry::add<Text>("Text");
    ComponentRegistry::add<Image>("Image");
    ComponentRegistry::add<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::add<Camera>("Camera");
    ComponentRegistry::add<AudioSource>("AudioSource");
    ComponentRegistry::add<Animator>("Animator");
    ComponentRegistry::add<Button>("Button");
    ComponentRegistry::add<InputField>("InputField");
    ComponentRegistry::add<Slider>("Slider");
    ComponentRegistry::add<Toggle>("Toggle");
    ComponentRegistry::add<ScrollRect>("ScrollRect");
    ComponentRegistry::add<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::add<Mask>("Mask");
}

}  // namespace engine
