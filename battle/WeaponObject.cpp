/*
 * Drives the weapons that float around the hero. Each constructor builds the scene object,
 * syncSkill loads the chosen skill's icon, interval and rate and adds the weapon's artifact bonus,
 * and onUpdate runs the attack. Most timing goes through the DoubleAttack pair: ready() advances
 * the timers and says whether to fire, and afterFiring() must follow each firing to restart them
 * and settle the extra attacks. Some weapons fly out and back in numbered states, others stay in
 * place and hand bullets to BattleModule. Hits are dealt in the owner's name, so nothing runs once
 * the owner is gone.
 */
#include "battle/WeaponObject.h"

#include <algorithm>

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "core/UIUtil.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"
#include "player/DataManager.h"

namespace {

constexpr float kReachDistance = 0.5f;
const char* const kMagicBulletTemplate = "Prefabs/Game/Bullets/MagicBullet";
const char* const kLiuxingBulletTemplate = "Prefabs/Game/Bullets/LiuxingBullet";

const PlyPlayer& player() { return DataManager::Instance().player; }
BigInteger property(int32_t id) { return player().getPropertyValue(id); }
// Artifact values are ten-thousandths: 2500 becomes 0.25.
float artifactRate(int32_t kind) { return static_cast<float>(player().getArtifactValue(kind)) / 10000.0f; }

// The ring of armour effects: radius 0.85, every 30 degrees.
constexpr std::array<engine::Vec2, 12> kArmorRing = {{{0.85f, 0.0f},
                                                      {0.7362f, 0.4248f},
                                                      {0.42535f, 0.73585f},
                                                      {0.0f, 0.85f},
                                                      {-0.4242f, 0.73655f},
                                                      {-0.73555f, 0.42595f},
                                                      {-0.85f, 0.0f},
                                                      {-0.7369f, -0.4236f},
                                                      {-0.42655f, -0.7352f},
                                                      {0.0f, -0.85f},
                                                      {0.423f, -0.7372f},
                                                      {0.73485f, -0.4271f}}};

}  // namespace

// ---- WeaponObject ----

WeaponObject::WeaponObject(BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : owner(ownerObject), bornPos(born) {
    type = weapon;
    team = ownerObject ? ownerObject->team : 0;
    prefabPath = std::move(path);
}

void WeaponObject::initGameObject(engine::Transform* parent) {
    // Without a scene object OnCreateComplete is not reached, so a subclass that sets isInit there
    // stays idle.
    if (!instantiateDirectly(parent)) return;
    gameObject->transform().localPosition = bornPos;
    if (engine::GameObject* img = gameObject->find("Img")) {
        animator = img->getComponent<engine::Animator>();
        renderer = img->getComponent<engine::SpriteRenderer>();
    }
    OnCreateComplete();
}

void WeaponObject::Clear() {
    returnToPool();
    // The components belong to the object just given back, so the handles must not outlive this
    // call.
    animator.reset();
    renderer.reset();
}

void WeaponObject::syncSkill() {
    const PlyPlayer& record = player();
    const int32_t* chosen = record.role_skill_array.find(group());
    // Zero stands for no skill chosen in this weapon's group.
    skillId = chosen ? *chosen : 0;
    const MasterManager& master = MasterManager::Instance();
    if (engine::SpriteRenderer* r = renderer.get()) {
        const std::string icon = master.getItemPath(skillId);
        r->setSprite(icon.empty() ? nullptr : UIUtil::LoadSprite(icon));
    }
    // The row holds milliseconds and ten-thousandths: a cd of 1500 gives 1.5 s and a parameter of
    // 12000 gives a rate of 1.2. Without a row both fields keep their former values.
    if (const MstSkill* row = master.getSkill(skillId)) {
        attackInterval = static_cast<float>(row->cd) / 1000.0f;
        damageRate = static_cast<float>(row->skill_param_1) / 10000.0f;
    }
}

// Null when the owner is gone or is not a PlayerObject; the callers then use bornPos as the way
// home.
PlayerObject* WeaponObject::hero() const { return dynamic_cast<PlayerObject*>(owner.get()); }

bool WeaponObject::moveToward(engine::Vec3 goal, float speed, float delta) {
    const engine::Vec3 here = position();
    // The step is not shortened near the goal, so callers that need the exact spot set the
    // position themselves once this returns true. The direction is found anew on each call, which
    // turns the weapon back if it passes the goal.
    setPosition(here + engine::normalized(goal - here) * speed * delta);
    return engine::distance(position(), goal) <= kReachDistance;
}

void WeaponObject::trigger(const char* name) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

// ---- DoubleAttack ----

bool DoubleAttack::ready(float& attackTimer, float attackInterval, float delta, float gap) {
    attackTimer += delta;
    doubleAttackTimer += delta;
    // Two ways to fire: the full interval has passed, or an extra attack is pending and the
    // shorter gap has passed.
    return attackTimer >= attackInterval || (doubleAttackTimer > gap && doubleAttack > 0);
}

void DoubleAttack::afterFiring(float& attackTimer) {
    // New extras are rolled only when none is pending, so an extra attack cannot win further ones.
    if (doubleAttack <= 0) {
        const BigInteger r(CommonUtil::Random());
        if (r <= property(17)) {
            doubleAttack = 1;
            doubleAttackTimer = 0;
        }
        // Tested second so that the larger prize wins. With property 17 at 3000 and property 18 at
        // 1000, a roll of 2500 gives one extra attack, while 800 passes both tests and ends with
        // two.
        if (r <= property(18)) {
            doubleAttack = 2;
            doubleAttackTimer = 0;
        }
    } else {
        // This firing used up one pending extra. From 2 the count goes to 1 and then 0, each after
        // the gap, and the next attack waits for the full interval again.
        doubleAttack -= 1;
        doubleAttackTimer = 0;
    }
    attackTimer = 0;
}

// ---- WeaponSword ----

WeaponSword::WeaponSword(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : WeaponObject(ownerObject, born, std::move(path)) {
    attackInterval = 1;
    initGameObject(parent);
}

void WeaponSword::syncSkill() {
    WeaponObject::syncSkill();
    // Must come after the base call, which assigns damageRate from the row: 1.2 there and 2500
    // from the artifact make 1.45.
    damageRate += artifactRate(2);
}

void WeaponSword::onUpdate(float delta) {
    if (!isInit || ownerGone()) return;
    BattleModule& director = BattleModule::Instance();
    // State 1 rests, 2 flies to the target, 3 plays the swing, 4 flies home. The attack timers
    // advance in state 1 alone, so the interval and the gap are counted at rest.
    switch (state) {
    case 1:
        if (ready(attackTimer, attackInterval, delta, 0.1f)) {
            if (BattleObject* enemy = director.getRandomEnemyByRadius(position(), team, searchRange)) {
                // The position is copied, so the sword flies to where the monster stood even if it
                // moves or dies meanwhile.
                targetPos = enemy->position();
                state = 2;
            }
            // Runs even when no monster was in range: an empty search also restarts the interval.
            afterFiring(attackTimer);
        }
        break;
    case 2:
        if (moveToward(targetPos, moveSpeed, delta)) {
            trigger("attack");
            state = 3;
            playAttackAnimTimer = 0;
        }
        break;
    case 3:
        playAttackAnimTimer += delta;
        if (playAttackAnimTimer >= playAttackAnimInterval) {
            // The blow lands once the swing has played and hits whoever is near the sword by then,
            // which may not include the monster first chosen.
            for (BattleObject* enemy : director.getEnemyArrayByRadius(position(), team, attackRange))
                enemy->onAttackHurt(owner.get(), damageRate);
            state = 4;
        }
        break;
    case 4: {
        PlayerObject* h = hero();
        engine::GameObject* rest = h ? h->weaponPos(1) : nullptr;
        // Read on each update because the resting point can move while the sword is on its way.
        const engine::Vec3 goal = rest ? rest->transform().position() : bornPos;
        if (moveToward(goal, moveSpeed, delta)) {
            setPosition(goal);
            state = 1;
        }
        break;
    }
    default:
        break;
    }
}

// ---- WeaponArmor ----

WeaponArmor::WeaponArmor(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : WeaponObject(ownerObject, born, std::move(path)) {
    attackInterval = 0.3f;
    initGameObject(parent);
}

void WeaponArmor::OnCreateComplete() {
    // Set first, so the weapon still deals damage when the template or the hero is missing and no
    // ring can be built.
    isInit = true;
    engine::TemplatePtr effect = engine::Resources::loadTemplate(kEffectTemplate);
    BattleObject* h = owner.get();
    engine::Transform* heroTransform = h ? h->transform() : nullptr;
    if (!effect || !heroTransform) return;
    for (std::size_t i = 0; i < kArmorRing.size(); ++i) {
        engine::GameObject* obj = engine::Engine::current().instantiate(*effect, &heroTransform->gameObject());
        obj->transform().localPosition = {kArmorRing[i].x, kArmorRing[i].y, 0.0f};
        armorEffect[i] = obj;
        if (engine::GameObject* img = obj->find("Img")) armorEffectRender[i] = img->getComponent<engine::SpriteRenderer>();
    }
}

void WeaponArmor::syncSkill() {
    WeaponObject::syncSkill();
    damageRate += artifactRate(3);
    engine::SpriteRenderer* own = renderer.get();
    // The ring pieces wear the weapon's own icon, so this has to follow the base call that loads
    // it.
    for (auto& r : armorEffectRender)
        if (engine::SpriteRenderer* effect = r.get()) effect->setSprite(own ? own->sprite() : nullptr);
}

void WeaponArmor::onUpdate(float delta) {
    if (!isInit || ownerGone()) return;
    const engine::Vec3 centre = owner->position();
    attackTimer += delta;
    if (attackTimer >= attackInterval) {
        const std::vector<BattleObject*> near = BattleModule::Instance().getEnemyArrayByRadius(centre, team, attackRange);
        for (BattleObject* enemy : near) enemy->onAttackHurt(owner.get(), damageRate);
        attackTimer = 0;
        // Remembers whether the last damage tick found a monster; the ring's speed depends on it
        // until the next tick.
        state = near.empty() ? 0 : 1;
    }
    for (auto& e : armorEffect) {
        engine::GameObject* obj = e.get();
        if (!obj) continue;
        obj->transform().rotateAround(centre, -rotateSpeed * delta);  // clockwise seen from the camera
        // Orbiting also turns each piece, so its own rotation is set back to keep the icon
        // upright.
        obj->transform().setRotation(0.0f);
    }
    // Takes effect on the next update: 120 degrees a second, a turn in 3 s, while monsters are
    // near, otherwise 30 and a turn in 12 s.
    rotateSpeed = state == 1 ? 120.0f : 30.0f;
}

void WeaponArmor::Clear() {
    // The ring hangs under the hero, not under the weapon: it goes with the weapon.
    for (auto& e : armorEffect)
        if (engine::GameObject* obj = e.get()) obj->destroy();
    armorEffect = {};
    armorEffectRender = {};
    WeaponObject::Clear();
}

// ---- WeaponArrow ----

WeaponArrow::WeaponArrow(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : WeaponObject(ownerObject, born, std::move(path)) {
    attackInterval = 1;
    initGameObject(parent);
}

void WeaponArrow::syncSkill() {
    WeaponObject::syncSkill();
    swordCount = player().getArtifactValue(1) + 4;
}

void WeaponArrow::onUpdate(float delta) {
    if (!isInit || ownerGone()) return;
    if (!ready(attackTimer, attackInterval, delta, 0.3f)) return;
    if (BattleObject* enemy = BattleModule::Instance().getRandomEnemyByRadius(position(), team, searchRange))
        if (engine::Transform* t = transform()) t->setUp(engine::xy(enemy->position() - position()));
    afterFiring(attackTimer);
}

// ---- WeaponMagic ----

WeaponMagic::WeaponMagic(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : WeaponObject(ownerObject, born, std::move(path)) {
    attackInterval = 3;
    initGameObject(parent);
}

void WeaponMagic::syncSkill() {
    WeaponObject::syncSkill();
    // An artifact value of 2 gives 7; the limit is handed to each bullet when it is created, so
    // bullets already flying keep theirs.
    attackLimit = player().getArtifactValue(4) + 5;
}

void WeaponMagic::onUpdate(float delta) {
    if (!isInit || ownerGone()) return;
    if (!ready(attackTimer, attackInterval, delta, 0.3f)) return;
    trigger("attack");
    BattleModule& director = BattleModule::Instance();
    // With no monster in range the animation still plays and the interval restarts, but no bullet
    // is made.
    if (BattleObject* enemy = director.getRandomEnemyByRadius(position(), team, searchRange))
        director.addBullet(std::make_unique<BulletMagic>(director.getMapTransform(), owner.get(), position(),
                                                         engine::normalized(enemy->position() - position()),
                                                         attackLimit, kMagicBulletTemplate));
    afterFiring(attackTimer);
}

// ---- WeaponLiuxing ----

WeaponLiuxing::WeaponLiuxing(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : WeaponObject(ownerObject, born, std::move(path)) {
    attackInterval = 5;
    initGameObject(parent);
}

void WeaponLiuxing::syncSkill() {
    WeaponObject::syncSkill();
    liuxingLimit = player().getArtifactValue(5) + 8;
}

void WeaponLiuxing::onUpdate(float delta) {
    if (!isInit || ownerGone()) return;
    // State 0 waits for the next volley and state 1 releases it. ready() is not called during a
    // volley, so the gap before an extra volley starts counting after the last bullet.
    if (state == 0) {
        if (!ready(attackTimer, attackInterval, delta, 0.3f)) return;
        trigger("attack");
        liuxingCount = 0;
        liuxingTimer = 0;
        state = 1;
        afterFiring(attackTimer);
        return;
    }
    if (liuxingCount < liuxingLimit) {
        liuxingTimer += delta;
        if (liuxingTimer >= liuxingInterval) {
            // Set to zero without carrying the excess over, so a long delta still releases a
            // single bullet.
            liuxingTimer = 0;
            BattleModule& director = BattleModule::Instance();
            director.addBullet(std::make_unique<BulletLiuxing>(director.getMapTransform(), owner.get(), position(),
                                                               engine::Vec3{0.0f, 1.0f, 0.0f}, kLiuxingBulletTemplate));
            liuxingCount += 1;
        }
    }
    // Tested in the same update as the last bullet, which frees the weapon at once; a limit of 0
    // or less ends the volley here too.
    if (liuxingCount >= liuxingLimit) {
        state = 0;
        attackTimer = 0;
        liuxingCount = 0;
        liuxingTimer = 0;
    }
}

// ---- WeaponCircle ----

WeaponCircle::WeaponCircle(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : WeaponObject(ownerObject, born, std::move(path)) {
    attackInterval = 1;
    initGameObject(parent);
}

void WeaponCircle::syncSkill() {
    WeaponObject::syncSkill();
    damageRate += artifactRate(6);
}

void WeaponCircle::onUpdate(float delta) {
    if (!isInit || ownerGone()) return;
    engine::Transform* t = transform();
    // Uses the speed chosen in the previous update, since the switch below sets it after the turn.
    t->rotate(rotateSpeed);  // degrees a frame, not a second
    BattleModule& director = BattleModule::Instance();
    switch (state) {
    case 1:
        rotateSpeed = -0.5f;
        t->localScale = {1.0f, 1.0f, 1.0f};
        if (ready(attackTimer, attackInterval, delta, 0.3f)) {
            if (BattleObject* enemy = director.getFarthestEnemyByRadius(position(), team, searchRange)) {
                targetPos = enemy->position();
                state = 2;
            }
            afterFiring(attackTimer);
        }
        break;
    case 2: {
        // Cleared on each update of the flight, so a monster can be struck again at every hit test
        // on the way. From arrival on the record stays, and each monster is struck at most once
        // while the circle lingers.
        attackedEnemyDict.clear();
        rotateSpeed = -3.0f;
        engine::Vec3& s = t->localScale;
        // Growing by 8 a second, the circle goes from 1 to its full width of 3 in 0.25 s; on the
        // way home it shrinks by 5 a second and needs 0.4 s.
        s = {std::min(s.x + 8.0f * delta, 3.0f), std::min(s.y + 8.0f * delta, 3.0f), s.z + 8.0f * delta};
        if (moveToward(targetPos, moveSpeed, delta)) {
            state = 3;
            playAttackAnimTimer = 0;
        }
        break;
    }
    case 3:
        rotateSpeed = -3.0f;
        playAttackAnimTimer += delta;
        if (playAttackAnimTimer >= playAttackAnimInterval) state = 4;
        break;
    case 4: {
        rotateSpeed = -3.0f;
        PlayerObject* h = hero();
        engine::GameObject* rest = h ? h->weaponPos(6) : nullptr;
        const engine::Vec3 goal = rest ? rest->transform().position() : bornPos;
        engine::Vec3& s = t->localScale;
        s = {std::max(s.x - 5.0f * delta, 1.0f), std::max(s.y - 5.0f * delta, 1.0f), s.z - 5.0f * delta};
        if (moveToward(goal, 18.0f, delta)) {
            setPosition(goal);
            state = 1;
        }
        break;
    }
    default:
        break;
    }
    // Comes after the movement so that the test uses this update's position. The circle does no
    // damage at rest or on the way home.
    if (state == 2 || state == 3) hitTest(delta);
}

void WeaponCircle::hitTest(float delta) {
    checkAttackTimer += delta;
    // Limits the search to one per 0.05 s: with updates of 0.016 s it runs on every fourth, at
    // 0.064.
    if (checkAttackTimer < 0.05f) return;
    checkAttackTimer = 0;
    for (BattleObject* enemy : BattleModule::Instance().getEnemyArrayByRadius(position(), team, attackRange)) {
        if (attackedEnemyDict.count(enemy->id) || enemy->isDead) continue;
        enemy->onAttackHurt(owner.get(), damageRate);
        // Keyed by id, so the record holds no pointer to a monster that may be gone by the next
        // test.
        attackedEnemyDict[enemy->id] = 1;
    }
}

// ---- WeaponBullet ----

WeaponBullet::WeaponBullet(engine::Transform* parent, BattleObject* ownerObject, engine::Vec3 born, std::string path)
    : WeaponObject(ownerObject, born, std::move(path)) {
    // Holds until syncSkill finds a skill row; a cd of 800 then makes it 0.8 s.
    attackInterval = 1;
    initGameObject(parent);
}
