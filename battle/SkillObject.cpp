/*
 * Builds the element skills and carries each one from creation to recycling. The constructors copy
 * the target's position and the owner's team, onUpdate ages the skill, strikes around the stored
 * point and sets isDead, and Clear hands the pooled effect back. The instant skills take their
 * effect from the pool at the strike, while the fire ball takes it in its constructor because it
 * has to be seen falling.
 */
#include "battle/SkillObject.h"

#include "battle/BattleModule.h"
#include "battle/MySpriteEffect.h"
#include "core/ObjectPoolManager.h"

namespace {

constexpr float kStrikeRadius = 2.0f;
constexpr float kArrivalDistance = 0.5f;

}  // namespace

SkillObject::SkillObject(engine::Transform* parentTransform, BattleObject* ownerObject, BattleObject* targetObject,
                         std::string path)
    : skillPath(std::move(path)) {
    if (parentTransform) parent = &parentTransform->gameObject();
    type = skill;
    // Copied so that strikeAroundTarget still knows its side once the owner handle is empty.
    team = ownerObject ? ownerObject->team : 0;
    born_pos = ownerObject ? ownerObject->position() : engine::Vec3{};
    owner = ownerObject;
    targetPos = targetObject ? targetObject->position() : engine::Vec3{};
}

bool SkillObject::initGameObject() {
    if (skillPath.empty()) return false;
    engine::GameObject* obj = ObjectPoolManager::Instance().getGameObject(skillPath);
    if (!obj) return false;
    gameObject = obj;
    obj->setParent(parent.get());
    obj->transform().setPosition(targetPos);
    initMonoObjectProperty();
    return true;
}

void SkillObject::playEffect(bool death) {
    engine::GameObject* img = gameObject ? gameObject->find("Img") : nullptr;
    MySpriteEffect* effect = img ? img->getComponent<MySpriteEffect>() : nullptr;
    if (!effect) return;
    if (death)
        effect->PlayDeath();
    else
        effect->Play();
}

void SkillObject::strikeAroundTarget(float rate) {
    // Negated so that NaN, for which the comparison is false, also falls back to 1, just like 0
    // and negative rates.
    if (!(rate > 0.0f)) rate = 1.0f;
    const int ownTeam = owner ? owner->team : team;
    for (BattleObject* enemy : BattleModule::Instance().getEnemyArrayByRadius(targetPos, ownTeam, kStrikeRadius))
        if (!enemy->isDead) enemy->onAttackHurt(owner.get(), rate);
}

void SkillObject::Clear() {
    if (engine::GameObject* obj = gameObject.get()) ObjectPoolManager::Instance().recycleGameObject(skillPath, obj);
    // Emptying the handle keeps a second Clear from giving the same effect to the pool twice.
    gameObject.reset();
    monoObjectProperty.reset();
}

InstantSkill::InstantSkill(engine::Transform* parentTransform, BattleObject* ownerObject, BattleObject* targetObject,
                           std::string path, float deadInterval)
    : SkillObject(parentTransform, ownerObject, targetObject, std::move(path)), dead_interval(deadInterval) {
    // Set before there is a scene object, because onUpdate has to count up to the strike that
    // creates it.
    isInit = true;
}

void InstantSkill::onUpdate(float delta) {
    if (!isInit) return;
    if (ownerGone()) onDeath();
    // With updates of 0.016 s the first one already strikes (0.016 >= 0.01), and a dead_interval
    // of 0.3 ends the skill on the 19th (0.304). One long delta does both in a single call, strike
    // first.
    lifeTimer += delta;
    if (!attackState && lifeTimer >= attack_interval) {
        attackState = true;
        if (initGameObject()) playEffect(false);
        if (engine::GameObject* marker = skillForwardGo.get()) {
            ObjectPoolManager::Instance().recycleGameObject(yujingPath, marker);
            skillForwardGo.reset();
        }
        // Kept outside the initGameObject check, so the damage lands even when the pool has no
        // effect to show.
        strikeAroundTarget(ownerRate());
    }
    if (!deadState && lifeTimer >= dead_interval) {
        deadState = true;
        onDeath();
    }
}

SkillFeng::SkillFeng(engine::Transform* parent, BattleObject* owner, BattleObject* target)
    : InstantSkill(parent, owner, target, "Prefabs/Game/Bullets/SkillFeng", 0.5f) {}

SkillIce::SkillIce(engine::Transform* parent, BattleObject* owner, BattleObject* target)
    : InstantSkill(parent, owner, target, "Prefabs/Game/Bullets/SkillIce", 0.3f) {}

SkillThor::SkillThor(engine::Transform* parent, BattleObject* owner, BattleObject* target)
    : InstantSkill(parent, owner, target, "Prefabs/Game/Bullets/SkillThor", 0.3f) {}

SkillFireBall::SkillFireBall(engine::Transform* parentTransform, BattleObject* ownerObject, BattleObject* targetObject)
    : SkillObject(parentTransform, ownerObject, targetObject, "Prefabs/Game/Bullets/SkillFire") {
    if (!initGameObject()) return;
    moveDir = {-0.5f, -0.5f, 0.0f};
    // The distance is about 7.07 and moveDir has length 0.707, so at speed 10 the ball covers 7.07
    // units a second. It comes within 0.5 of the point after about 0.93 s, well inside
    // life_interval.
    setPosition(targetPos + engine::Vec3{5.0f, 5.0f, 0.0f});
    playEffect(false);
    isInit = true;
}

void SkillFireBall::onUpdate(float delta) {
    if (!isInit) return;
    if (ownerGone()) onDeath();
    lifeTimer += delta;
    if (lifeTimer >= life_interval) onDeath();
    if (!attackState) {
        if (engine::Transform* t = transform()) {
            t->setPosition(t->position() + moveDir * moveSpeed * delta);
            t->setUp(engine::xy(moveDir));
        }
        if (engine::distance(position(), targetPos) <= kArrivalDistance) {
            attackState = true;
            playEffect(true);
        }
        // The arrival update ends here too, so the 0.2 s before the strike starts counting on the
        // next one.
        return;
    }
    attackTimer += delta;
    if (attackTimer >= attack_interval) {
        strikeAroundTarget(owner ? owner->getSkillHuo() : 0.0f);
        onDeath();
    }
}
