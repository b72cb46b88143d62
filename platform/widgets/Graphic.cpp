/*
 * Implements what drawn widgets share: colour and hit flag from the template, and a pointer test
 * against the object's world rectangle that first rules out widgets that cannot be hit.
 */
#include "platform/widgets/Graphic.h"

#include "platform/engine/GameObject.h"

namespace engine {

Rect Graphic::canvasRect() const {
    return gameObject().transform().worldRect();
}

bool Graphic::hitTest(Vec2 p) const {
    if (!raycastTarget_ || !isActiveAndEnabled()) return false;
    const Vec3 scale = gameObject().transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;  // flattened to nothing
    return canvasRect().contains(p);
}

void Graphic::readFields(FieldReader& r) {
    r.read("color", color_);
    r.read("raycastTarget", raycastTarget_);
}

}  // namespace engine
