/*
 * Moves projectiles, finds enemies near them and passes each contact to the enemy's onAttackHurt
 * with the owner as attacker. A constructor takes the pooled object, which triggers
 * OnCreateComplete and sets isInit; until then onUpdate does nothing. Each kind ends by setting
 * isDead, after its lifetime, the loss of its owner or its own rule, and Clear gives the object
 * back.
 */
#include "battle/BulletObject.h"

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"

namespace {

constexpr float kHitTestPeriod = 0.01f;
constexpr float kNearestRadius = 2.0f;
constexpr float kAreaRadius = 4.0f;

}  // namespace

BulletObject::BulletObject(BattleObject* ownerObject, engine::Vec3 bornPos, engine::Vec3 dir, std::string path)
    : born_pos(bornPos), owner(ownerObject), moveDir(dir) {
    type = bullet;
    // The team is copied so that ownerTeam still has an answer once the owner is freed.
    team = ownerObject ? ownerObject->team : 0;
    prefabPath = std::move(path);
}

void BulletObject::initGameObject(engine::Transform* parent) {
    if (!takeFromPool(parent)) return;
    OnCreateComplete();
}

void BulletObject::OnCreateComplete() {
    setPosition(born_pos);
    isInit = true;
}

void BulletObject::Clear() { returnToPool(); }

void BulletObject::strike(BattleObject& enemy) {
    enemy.onAttackHurt(owner.get(), getDamageRate());
    // Recorded even when the enemy dodged, so one projectile gets one try at each enemy.
    attackedEnemyDict[enemy.id] = 1;
    afterAttack();
}

void BulletObject::onUpdate(float delta) {
    if (!isInit) return;
    deadTimer += delta;
    if (deadTimer >= lifeTime) onDeath();
    if (ownerGone()) onDeath();
    if (engine::Transform* t = transform()) {
        t->setPosition(t->position() + moveDir * moveSpeed * delta);
        t->setUp(engine::xy(moveDir));
    }
    checkAttackTimer += delta;
    if (checkAttackTimer < kHitTestPeriod) return;
    // Resets to zero instead of subtracting the period, so a long frame gives one hit test, not
    // several to catch up.
    checkAttackTimer = 0;
    BattleModule& director = BattleModule::Instance();
    // The nearest enemy also gates area hits. One standing 3 units away is struck by a ranged
    // projectile only while some enemy is within 2, because only then is the radius of 4 searched.
    BattleObject* nearest = director.getNearestEnemyByRadius(position(), ownerTeam(), kNearestRadius);
    if (!nearest) return;
    auto fresh = [&](BattleObject& enemy) { return !attackedEnemyDict.count(enemy.id) && !enemy.isDead; };
    if (isRange == 0) {
        if (fresh(*nearest)) strike(*nearest);
        return;
    }
    for (BattleObject* enemy : director.getEnemyArrayByRadius(position(), ownerTeam(), kAreaRadius))
        if (fresh(*enemy)) strike(*enemy);
}

BulletPlayer::BulletPlayer(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 bornPos,
                           engine::Vec3 dir, float extraDamageRate, float extraMoveSpeedRate, int range,
                           int isThreeDamage, std::string path)
    : BulletObject(ownerObject, bornPos, dir, std::move(path)) {
    initGameObject(parent);
    moveSpeed = extraMoveSpeedRate * 10.0f;
    isRange = range;
    // The triple flag multiplies the given rate: 1.5 becomes 4.5.
    forceDamageRate = isThreeDamage == 1 ? extraDamageRate * 3.0f : extraDamageRate;
}

BulletMonster::BulletMonster(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 bornPos,
                             engine::Vec3 dir, std::string path)
    : BulletObject(ownerObject, bornPos, dir, std::move(path)) {
    initGameObject(parent);
    moveSpeed = 8;
}

BulletMagic::BulletMagic(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 bornPos,
                         engine::Vec3 dir, int limit, std::string path)
    : BulletPlayer(ownerObject, bornPos, dir, std::move(path)) {
    // Called here and not in the base constructor, because a virtual call made there would not
    // reach this class's OnCreateComplete and targetArray would stay empty.
    initGameObject(parent);
    isRange = 1;
    forceDamageRate = 3;
    moveSpeed = 15;
    attackLimit = limit;
}

void BulletMagic::OnCreateComplete() {
    setPosition(born_pos);
    // The targets are fixed at birth: enemies that come within 7 units later are not added.
    for (BattleObject* enemy : BattleModule::Instance().getEnemyArrayByRadius(position(), ownerTeam(), 7.0f))
        targetArray.emplace_back(enemy);
    isInit = true;
}

void BulletMagic::onUpdate(float delta) {
    if (!isInit) return;
    deadTimer += delta;
    const bool going = deadTimer < lifeTime && !ownerGone() && attackCount < static_cast<int>(targetArray.size()) &&
                       attackCount < attackLimit;
    if (!going) {
        onDeath();
        return;
    }
    BattleObject* current = targetArray[attackCount].get();
    if (!current || !current->canBeTarget()) {
        // A lost target still uses up one of the attackLimit jumps and this frame's move. With a
        // limit of 5 and two targets already dead, at most 3 strikes remain.
        attackCount += 1;
        return;
    }
    const engine::Vec3 here = position();
    setPosition(here + engine::normalized(current->position() - here) * moveSpeed * delta);
    if (engine::distance(position(), current->position()) <= 0.5f) {
        // Arrival hits everyone within 1 unit, and attackedEnemyDict is not consulted, so an enemy
        // near two stops can be hit at both.
        for (BattleObject* enemy : BattleModule::Instance().getEnemyArrayByRadius(position(), ownerTeam(), 1.0f))
            enemy->onAttackHurt(owner.get(), getDamageRate());
        attackCount += 1;
    }
}

BulletLiuxing::BulletLiuxing(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 bornPos,
                             engine::Vec3 dir, std::string path)
    : BulletPlayer(ownerObject, bornPos, dir, std::move(path)) {
    initGameObject(parent);
    isRange = 1;
    forceDamageRate = 3;
    moveSpeed = 15;
}

void BulletLiuxing::OnCreateComplete() {
    lifeTime = 10;
    setPosition(born_pos);
    const int n = CommonUtil::Random(1, 454);
    // The sideways part is small against 18 upward: n = 227 goes straight up, n = 327 leans by 1
    // in 18.
    startDir = engine::normalized(engine::Vec3{static_cast<float>(n - 227) / 100.0f, 18.0f, 0.0f});
    isInit = true;
}

void BulletLiuxing::onUpdate(float delta) {
    if (!isInit) return;
    deadTimer += delta;
    if (deadTimer >= lifeTime || ownerGone()) {
        onDeath();
        return;
    }
    if (state == 0) {
        if (engine::Transform* t = transform()) {
            t->setUp(engine::xy(startDir));
            t->setPosition(t->position() + startDir * startSpeed * delta);
        }
        // The rise lasts 0.7 s at speed 50, about 35 units. deadTimer runs during it, so roughly
        // 9.3 s of the 10 s lifetime are left afterwards.
        startTime -= delta;
        if (startTime <= 0) state = 1;
        return;
    }
    if (BattleObject* t = target.get(); !t || !t->canBeTarget()) {
        // The search is centred on the owner, not on the risen projectile. The ownerGone check
        // above makes the dereference valid.
        target = BattleModule::Instance().getRandomEnemyByRadius(owner->position(), ownerTeam(), 10.0f);
        if (!target) onDeath();
    }
}
