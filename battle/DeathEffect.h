/*
 * Declares a timed effect that holds a pooled scene object through handles and is driven by
 * onUpdate until isDead is set.
 */
#pragma once
// The short sprite effect left where a unit died: a pooled object under the map root, 0.3 s.

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"

class DeathEffect {
public:
    DeathEffect(engine::Transform* parent, engine::Vec3 bornPos);
    virtual ~DeathEffect() = default;
    // Two copies would hold the same pooled object and each could recycle it, so copying is ruled
    // out.
    DeathEffect(const DeathEffect&) = delete;
    DeathEffect& operator=(const DeathEffect&) = delete;

    int64_t id = 0;
    engine::Handle<engine::GameObject> gameObject;
    // Refers to the same GameObject as gameObject, not to a Transform.
    engine::Handle<engine::GameObject> transform;
    engine::Vec3 bornPos;
    bool isDead = false;
    bool isInit = false;
    engine::Handle<engine::GameObject> parent;
    std::string skillPath = "Prefabs/Game/DeathEffect";
    float lifeTimer = 0;
    float life_interval = 0.3f;

    virtual void Clear();
    virtual void onUpdate(float delta);
    virtual void onDeath() { isDead = true; }

private:
    void initGameObject(engine::Transform* parent);
    void OnCreateComplete();
};
