/*
 * Takes an effect object from the pool, plays its sprite once placed, and flags itself dead when
 * its time is up. onUpdate only sets isDead; Clear is the step that returns the object to the
 * pool.
 */
#include "battle/DeathEffect.h"

#include "battle/BattleModule.h"
#include "battle/MySpriteEffect.h"
#include "core/ObjectPoolManager.h"

DeathEffect::DeathEffect(engine::Transform* parentTransform, engine::Vec3 born)
    : id(BattleModule::Instance().generateElementId()), bornPos(born) {
    if (parentTransform) parent = &parentTransform->gameObject();
    initGameObject(parentTransform);
}

void DeathEffect::initGameObject(engine::Transform* parentTransform) {
    engine::GameObject* obj = ObjectPoolManager::Instance().getGameObject(skillPath);
    if (!obj) return;
    gameObject = obj;
    transform = obj;
    obj->setParent(parentTransform ? &parentTransform->gameObject() : nullptr);
    // Set after setParent, so bornPos holds as a scene position whatever the parent's own offset
    // is.
    obj->transform().setPosition(bornPos);
    OnCreateComplete();
}

void DeathEffect::OnCreateComplete() {
    if (engine::GameObject* img = gameObject ? gameObject->find("Img") : nullptr)
        if (auto* effect = img->getComponent<MySpriteEffect>()) effect->Play();
    isInit = true;
}

void DeathEffect::Clear() {
    // Emptying the handles below makes a repeated Clear harmless, since no object is left to
    // recycle.
    if (engine::GameObject* obj = gameObject.get()) ObjectPoolManager::Instance().recycleGameObject(skillPath, obj);
    gameObject.reset();
    transform.reset();
}

void DeathEffect::onUpdate(float delta) {
    if (!isInit) return;
    lifeTimer += delta;
    if (lifeTimer >= life_interval) onDeath();
}
