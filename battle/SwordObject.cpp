/*
 * Runs the flying sword as a three-state loop driven by onUpdate: rest until the interval has
 * passed, chase and strike monsters, then fly home. The player record's properties set the length
 * of the rest, the damage rate and the number of strikes, and are read at each use. The sword
 * starts hidden, and its timers stand still until show() is called.
 */
#include "battle/SwordObject.h"

#include "battle/BattleModule.h"
#include "player/DataManager.h"

namespace {

BigInteger property(int32_t id) { return DataManager::Instance().player.getPropertyValue(id); }

}  // namespace

SwordObject::SwordObject(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 bornPos, std::string path)
    : owner(ownerObject) {
    prefabPath = std::move(path);
    // The given point replaces the default and serves both as resting place and as the goal of
    // backToPlayer.
    leftBornPos = bornPos;
    if (!instantiateDirectly(parent)) return;
    setPosition(leftBornPos);
    pointAlong(idleDir);
    isInit = true;
}

void SwordObject::pointAlong(engine::Vec3 dir) {
    if (engine::Transform* t = transform()) t->setUp(engine::xy(dir));
}

void SwordObject::hide() {
    isHide = true;
    if (engine::GameObject* obj = gameObject.get()) obj->setActive(false);
}

void SwordObject::show() {
    isHide = false;
    if (engine::GameObject* obj = gameObject.get()) obj->setActive(true);
}

float SwordObject::getAttackInterval() {
    // A property of 300 gives 1.2 - 0.3 = 0.9 s.
    const float interval = 1.2f - property(19).toFloat() / 1000.0f;
    return interval < 0.0f ? 0.01f : interval;
}

// The property is a bonus in ten-thousandths on top of a full hit: 2500 gives 12500 / 10000 =
// 1.25.
float SwordObject::getAttackRate() { return (property(18) + BigInteger(10000)).toFloat() / 10000.0f; }

void SwordObject::backToPlayer() {
    swordState = 2;
    backPos = leftBornPos;
    backDir = engine::normalized(backPos - position());
}

void SwordObject::onUpdate(float delta) {
    if (isHide || !isInit || !owner || owner->isDead) return;
    BattleModule& director = BattleModule::Instance();
    switch (swordState) {
    case 0:
        attackTimer += delta;
        if (attackTimer >= getAttackInterval()) {
            attackCount = 0;
            moveTimer = 0;
            attackTimer = 0;
            swordState = 1;
            target = director.getRandomEnemy(ownerTeam());
        }
        pointAlong(idleDir);
        break;
    case 1: {
        // Not reset when a new target is picked, so move_interval limits the whole hunt and not
        // one chase.
        moveTimer += delta;
        BattleObject* t = target.get();
        if (moveTimer >= move_interval || !t || t->isDead || !t->hasSceneObject()) {
            backToPlayer();
            break;
        }
        const engine::Vec3 dir = engine::normalized(t->position() - position());
        setPosition(position() + dir * moveSpeed * delta);
        pointAlong(dir);
        if (engine::distance(position(), t->position()) > attack_trigger_dis) break;
        t->onAttackHurt(owner.get(), getAttackRate());
        attackCount += 1;
        // With the property at 2 the limit is 3: strikes one and two pick a new target, the third
        // sends the sword home.
        if (BigInteger(attackCount) < property(20) + BigInteger(1)) {
            target = director.getRandomEnemy(ownerTeam());
            if (!target) backToPlayer();
        } else {
            backToPlayer();
        }
        break;
    }
    case 2:
        // Worked out anew from the current position, so a step that passes the resting point is
        // corrected on the next update.
        backDir = engine::normalized(backPos - position());
        setPosition(position() + backDir * backSpeed * delta);
        pointAlong(backDir);
        if (engine::distance(position(), backPos) <= 0.5f) {
            swordState = 0;
            setPosition(backPos);
            pointAlong(idleDir);
        }
        break;
    default:
        break;
    }
}
