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
}

std::vector<SpriteRenderer*> spriteDrawList(Engine& engine) {
    std::vector<SpriteRenderer*> out;
    for (GameObject* root : engine.roots()) {
        for (SpriteRenderer* r : root->getComponentsInChildren<SpriteRenderer>(false))
            if (r->isActiveAndEnabled()) out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

}  // namespace engine
