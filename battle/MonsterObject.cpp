/*
 * Drives a monster from creation to its death reward. Construction takes a scene object from the
 * pool, places it and copies the stats of the current map, so the director's map must be set
 * first. After that onUpdate keeps a target and steps a small state machine, in which approach
 * leads either to a skill or to wind-up, swing and shot, and each path returns to approach. Death
 * is reported to the player record together with the map's info.
 */
#include "battle/MonsterObject.h"

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

const char* const kBulletTemplate = "Prefabs/Game/Bullets/BulletMonster";
constexpr float kDescentEndsAtY = 2.0f;

}  // namespace

std::string monsterTemplatePath(int32_t monsterConfigId) {
    return MonsterObject::kTemplatePrefix + std::to_string(monsterConfigId);
}

// The speed is drawn once per monster, from 2.5 to 6.0 units a second. Team 2 sets it against the
// hero, who is team 1.
MonsterObject::MonsterObject(engine::Transform* parent, engine::Vec3 bornPos, int32_t configId, bool boss)
    : born_pos(bornPos), isBoss(boss) {
    type = creature;
    team = 2;
    moveSpeed = static_cast<float>(CommonUtil::Random(250, 600)) / 100.0f;
    monsterConfigId = configId;
    prefabPath = monsterTemplatePath(configId);
    initGameObject(parent);
}

void MonsterObject::initGameObject(engine::Transform* parent) {
    // Without a scene object the setup ends here and isInit is not set by this call; onUpdate does
    // nothing until it is.
    if (!takeFromPool(parent)) return;
    if (engine::GameObject* img = gameObject->find("Img")) {
        renderer = img->getComponent<engine::SpriteRenderer>();
        animator = img->getComponent<engine::Animator>();
    }
    OnCreateComplete();
}

void MonsterObject::OnCreateComplete() {
    setPosition(born_pos);
    healthBarTransform = gameObject->find("HealthBar/Health");
    initProperty();
    // Comes after initProperty so that the bar is drawn from the new health values.
    onHealthChange();
    isInit = true;
}

void MonsterObject::initProperty() {
    const MapObject* map = BattleModule::Instance().map.get();
    // With no current map the stats stay as they were.
    if (!map) return;
    // The values are copied, so later changes to the map's block do not reach monsters already
    // alive.
    const MonsterProperty& block = isBoss ? map->monsterProperty_boss : map->monsterProperty;
    health_point = block.health_point;
    max_health_point = block.health_point;
    attack_point = block.attack_point;
    armor_point = block.armor_point;
    attack_interval = block.attack_interval;
    attack_speed = block.attack_speed;
    vampire_point = block.vampire_point;
    dodge_point = block.dodge_point;
    critical_rate = block.critical_rate;
    critical_damage = block.critical_damage;
    heal_rate = block.heal_rate;
}

void MonsterObject::Clear() {
    returnToPool();
    // These handles refer to parts of the scene object just given back, so they are dropped with
    // it.
    renderer.reset();
    animator.reset();
}

void MonsterObject::onHealthChange() { applyHealthBar(); }

void MonsterObject::onDeath() {
    // Keeps a second call from paying the kill reward again.
    if (isDead) return;
    BattleObject::onDeath();
    const MapObject* map = BattleModule::Instance().map.get();
    onMonsterDead(DataManager::Instance().player, false, map ? map->mapInfo : MapInfo(), false, nullptr, nullptr, false);
}

void MonsterObject::attack() {
    // The state is reset before the target check, so a swing whose target has gone still ends in
    // approach.
    state = 1;
    attackTimer = 0;
    BattleObject* t = target.get();
    if (!t) return;
    BattleModule& director = BattleModule::Instance();
    // The direction is fixed at the moment of firing, from the monster to where the target stands
    // now.
    director.addBullet(std::make_unique<BulletMonster>(director.getMapTransform(), this, position(),
                                                       engine::normalized(t->position() - position()),
                                                       kBulletTemplate));
}

void MonsterObject::prepareUseSkill1() {
    state = 2;
    attackTimer = 0;
}

bool MonsterObject::skillAnimationDone(float& timer, float animInterval, float delta) {
    // onUpdate has already added delta to this same timer, so it gains delta twice per tick: at
    // 0.02 it climbs by 0.04.
    timer += delta;
    if (timer < animInterval) return false;
    timer = 0;
    state = 1;
    return true;
}

void MonsterObject::onUpdate(float delta) {
    if (!isInit) return;
    if (BattleObject* t = target.get(); !t || t->isDead) target.reset();
    if (!target) target = BattleModule::Instance().getNearestEnemyByRadius(position(), 2, attackRange);
    BattleObject* t = target.get();
    // Without a target the monster stands still and none of its timers advance.
    if (!t) return;
    skill1Timer += delta;
    skill2Timer += delta;
    switch (state) {
    case 1:
        // Skills start only from approach, and skill 1 goes first. With both intervals at 3, both
        // fall due together: skill 1 runs, and skill 2, whose timer kept its value, follows at the
        // next approach tick.
        if (skill1Timer >= skill_1_interval) {
            state = 4;
            skill1Timer = 0;
        } else if (skill2Timer >= skill_2_interval) {
            state = 5;
            skill2Timer = 0;
        } else if (engine::distance(position(), t->position()) <= attackRange) {
            state = 2;
            attackTimer = 0;
        } else {
            const engine::Vec3 here = position();
            // The range test above comes first, so a monster that reaches its target during the
            // descent stops to attack.
            moveDir = descendsFirst() && here.y >= kDescentEndsAtY ? engine::Vec3{0.0f, -1.0f, 0.0f}
                                                                   : engine::normalized(t->position() - here);
            setPosition(here + moveDir * moveSpeed * delta);
        }
        break;
    case 2:
        attackTimer += delta;
        // A full cycle is the attack interval plus the 0.45 second swing, and a few ticks for
        // changing state.
        if (attackTimer >= getAttackInterval()) {
            state = 3;
            attackTimer = 0;
            if (engine::Animator* a = animator.get()) a->SetTrigger("attack");
        }
        break;
    case 3:
        attackTimer += delta;
        if (attackTimer >= attack_anim_interval) {
            state = 1;
            attackTimer = 0;
            attack();
        }
        break;
    case 4:
        if (skillAnimationDone(skill1Timer, skill_1_anim_interval, delta)) useSkill1();
        break;
    case 5:
        if (skillAnimationDone(skill2Timer, skill_2_anim_interval, delta)) useSkill2();
        break;
    default:
        break;
    }
    // The sprite is mirrored while the monster stands to the right of its target.
    if (engine::SpriteRenderer* r = renderer.get()) r->setFlipX(position().x > t->position().x);
}

MonsterBoss2001::MonsterBoss2001(engine::Transform* parent, engine::Vec3 bornPos, int32_t configId, bool boss)
    : MonsterObject(parent, bornPos, configId, boss) {
    attackRange = 5;
}
