/*
 * Loads a sprite's template fields, works out its size in world units and gathers the renderers to
 * draw. The draw list is built anew from the engine's roots on each call, and its pointers do not
 * own the renderers.
 */
#include "platform/widgets/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

void SpriteRenderer::readFields(FieldReader& r) {
    std::string path;
    if (r.read("sprite", path) && !path.empty()) {
        sprite_ = Resources::loadSprite(path);
        if (!sprite_) r.fail("sprite", "is not a usable resource path");
    }
    r.read("color", color_);
    r.read("flipX", flipX_);
    r.read("flipY", flipY_);
    r.read("sortingOrder", sortingOrder_);
    if (r.read("size", size_) && (size_.x < 0.0f || size_.y < 0.0f)) r.fail("size", "must not be negative");
}

Vec2 SpriteRenderer::worldSize() const {
    // One positive component is enough for the override to replace the picture's size as a whole.
    if (size_.x > 0.0f || size_.y > 0.0f) return size_;
    // A 128 x 64 picture measures 1.28 x 0.64 world units.
    if (sprite_ && sprite_->width > 0 && sprite_->height > 0)
        return {static_cast<float>(sprite_->width) / kPixelsPerUnit, static_cast<float>(sprite_->height) / kPixelsPerUnit};
    return {kPlaceholderSize, kPlaceholderSize};
}

std::vector<SpriteRenderer*> spriteDrawList(Engine& engine) {
    std::vector<SpriteRenderer*> out;
    for (GameObject* root : engine.roots()) {
        for (SpriteRenderer* r : root->getComponentsInChildren<SpriteRenderer>(false))
            if (r->isActiveAndEnabled()) out.push_back(r);
    }
    // The sort must be stable: renderers with equal sortingOrder keep the order in which the
    // hierarchy was walked.
    std::stable_sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

}  // namespace engine
