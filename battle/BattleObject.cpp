/*
 * Resolves hits, healing and death for one battle unit and manages its scene object. A hit that
 * lands pays the attacker's life steal and reward first, then lowers the defender's health.
 * Healing and damage both end in hpChange, which stores the value and fires onHealthChange. These
 * steps are virtual, so a subclass can replace one and keep the rest. type, team and prefabPath
 * must be set before a scene object is taken, because the tag and the lookup read them.
 */
#include "battle/BattleObject.h"

#include <algorithm>

#include "battle/BattleModule.h"
#include "battle/BattleUtils.h"
#include "battle/HurtSystem.h"
#include "core/CommonUtil.h"
#include "core/ObjectPoolManager.h"
#include "platform/engine/Resources.h"

BattleObject::BattleObject() : id(BattleModule::Instance().generateElementId()) {}

BattleObject::~BattleObject() = default;

void BattleObject::onUpdate(float) {}
void BattleObject::Clear() {}
// HurtSystem, onDamage and getAttackInterval read stats through these virtual getters, not the
// fields, so an override changes the outcome without touching the stored values.
BigInteger BattleObject::getAttackPoint() { return attack_point; }
BigInteger BattleObject::getArmorPoint() { return armor_point; }
BigInteger BattleObject::getCriticalRate() { return critical_rate; }
float BattleObject::getCriticalDamage() { return critical_damage.toFloat(); }
float BattleObject::getFinalDamage() { return final_damage.toFloat(); }
float BattleObject::getAttackSpeed() { return attack_speed.toFloat(); }

float BattleObject::getAttackInterval() {
    const float a = attack_interval.toFloat() / 1000.0f;
    const float s = getAttackSpeed();
    // Attack speed is in ten-thousandths and raises attacks per second, so it never brings the
    // interval to zero by subtraction. An interval of 1000 ms with speed 5000 gives 1 / (1 * 1.5),
    // about 0.67 s; speed 10000 halves it.
    if (s > 0.0f) return 1.0f / ((1.0f / a) * (s / 10000.0f + 1.0f));
    return a;
}

BigInteger BattleObject::getDodgePoint() { return dodge_point; }
float BattleObject::getVampirePoint() { return vampire_point.toFloat(); }
float BattleObject::getHealRate() { return heal_rate.toFloat(); }
float BattleObject::getSkillFeng() { return skill_feng.toFloat(); }
float BattleObject::getSkillHuo() { return skill_huo.toFloat(); }
float BattleObject::getSkillBing() { return skill_bing.toFloat(); }
float BattleObject::getSkillLei() { return skill_lei.toFloat(); }
// The speed and count getters return constants, with no field behind them, so a kind that has such
// values must override them.
float BattleObject::getSkillFengSpeed() { return 0.0f; }
float BattleObject::getSkillHuoSpeed() { return 0.0f; }
float BattleObject::getSkillBingSpeed() { return 0.0f; }
float BattleObject::getSkillLeiSpeed() { return 0.0f; }
int64_t BattleObject::getSkillFengCount() { return 0; }
int64_t BattleObject::getSkillHuoCount() { return 0; }
int64_t BattleObject::getSkillBingCount() { return 0; }
int64_t BattleObject::getSkillLeiCount() { return 0; }

void BattleObject::onAttackHurt(BattleObject* attacker, float damageRate) {
    // Leaving before calcAttackDamage means a hit on a dead unit also uses up no random draws.
    if (!attacker || isDead) return;
    const HurtResult r = HurtSystem::calcAttackDamage(*attacker, *this, damageRate);
    if (r.isDodge) {
        onDodge();
        createDodgeText();
        return;
    }
    if (r.isCritical)
        onCritical();
    else
        onNoCritical();
    onDamage(r.damageValue, r.isCritical, attacker);
}

void BattleObject::onHeal(const BigInteger& healValue) {
    if (healValue.sign() <= 0) return;
    hpChange(health_point + healValue, health_point);
}

void BattleObject::onDamage(const BigInteger& damageValue, bool isCritical, BattleObject* attacker) {
    if (damageValue.sign() <= 0) return;
    if (attacker) {
        const float vampire = attacker->getVampirePoint();
        // Life steal is a share in ten-thousandths of the full damage, even when that exceeds the
        // health left: 500 damage at 2000 heals from a factor of 0.2.
        if (vampire > 0.0f) attacker->onHeal(CommonUtil::EnhanceMult(damageValue, vampire / 10000.0f));
        attacker->onRewardCoin(damageValue);
    }
    onDamageHpEvent(damageValue, isCritical, attacker);
}

void BattleObject::onDamageHpEvent(const BigInteger& damageValue, bool isCritical, BattleObject*) {
    if (damageValue.sign() <= 0) return;
    const BigInteger left = health_point - damageValue;
    // Several hits can reach a unit before it is removed; the later ones must not show another
    // text or change its health.
    if (isDead) return;
    BigInteger now = left;
    if (left.sign() <= 0) {
        // Runs before hpChange, so onHealthChange already sees isDead set. With 30 health and 50
        // damage, left is -20 and 0 is stored, while the text still shows 50.
        onDeath();
        now = 0;
    }
    createDamageText(damageValue, isCritical);
    hpChange(now, health_point);
}

// Caps only at the maximum: 90 health plus a heal of 25 under a maximum of 100 stores 100. The
// lower bound is the caller's job. Callers in this class pass health_point itself as the second
// argument, so an override that needs the old value must read it before the assignment here.
void BattleObject::hpChange(const BigInteger& curHealthPoint, const BigInteger&) {
    health_point = curHealthPoint > max_health_point ? max_health_point : curHealthPoint;
    onHealthChange();
}

void BattleObject::onHealthChange() {}

void BattleObject::onDeath() {
    // Makes death happen once, so a unit leaves a single effect. The unit is only flagged here,
    // not freed, which keeps its position readable for the effect.
    if (isDead) return;
    isDead = true;
    BattleModule& director = BattleModule::Instance();
    director.addDeathEffect(std::make_unique<DeathEffect>(director.getMapTransform(), position()));
}

void BattleObject::onDodge() {}

void BattleObject::createDodgeText() {
    if (team != 1) return;
    BattleModule& director = BattleModule::Instance();
    engine::Transform* panel = director.getBattlePanelTransform();
    if (!panel) return;
    director.addText(std::make_unique<PlayerTextObject>(panel, BattleUtils::WorldToScreenPoint(position()), "闪避"));
}

void BattleObject::createDamageText(const BigInteger& damageValue, bool isCritical) {
    BattleModule& director = BattleModule::Instance();
    engine::Transform* panel = director.getBattlePanelTransform();
    if (!panel) {
        // No lobby to show it in: the monster text's delay is still drawn, so the draws stay the same.
        if (team != 1) CommonUtil::Random(5, 25);
        return;
    }
    const engine::Vec3 screen = BattleUtils::WorldToScreenPoint(position());
    if (team == 1)
        director.addText(std::make_unique<PlayerDamageTextObject>(panel, screen, damageValue, isCritical));
    else
        director.addText(std::make_unique<DamageTextObject>(panel, screen, damageValue, isCritical));
}

void BattleObject::onCritical() {}
void BattleObject::onNoCritical() {}
// A unit without a finished set-up or already dead may still be held in a target list, so holders
// of a target ask this again before using it.
bool BattleObject::canBeTarget() { return isInit && !isDead; }
void BattleObject::onRewardCoin(const BigInteger&) {}

void BattleObject::initMonoObjectProperty() {
    engine::GameObject* obj = gameObject.get();
    if (!obj) return;
    MonoObjectProperty* tag = obj->getComponent<MonoObjectProperty>();
    // A pooled object may still carry the tag from an earlier use. It is reused and overwritten
    // with the current id, type and team, so tags don't pile up.
    if (!tag) tag = obj->addComponent<MonoObjectProperty>();
    tag->init(id, type, team);
    monoObjectProperty = tag;
}

engine::Transform* BattleObject::transform() const {
    engine::GameObject* obj = gameObject.get();
    return obj ? &obj->transform() : nullptr;
}

engine::Vec3 BattleObject::position() const {
    const engine::Transform* t = transform();
    return t ? t->position() : engine::Vec3{};
}

void BattleObject::setPosition(engine::Vec3 p) const {
    if (engine::Transform* t = transform()) t->setPosition(p);
    // The director is told about creature moves here; moving a creature through its transform
    // directly would skip the notice.
    if (type == creature) BattleModule::Instance().objectMoved();
}

void BattleObject::applyHealthBar() {
    engine::GameObject* bar = healthBarTransform.get();
    if (!bar || max_health_point.isZero()) return;
    double ratio = health_point.toDouble() / max_health_point.toDouble();
    // Infinity divided by infinity is NaN, the one value unequal to itself, and std::clamp would
    // let it through. Compiler options that assume no NaN would break this test.
    if (ratio != ratio) ratio = health_point >= max_health_point ? 1.0 : 0.0;  // both beyond double's range
    ratio = std::clamp(ratio, 0.0, 1.0);
    bar->transform().localScale = {static_cast<float>(ratio), 1.0f, 1.0f};
}

bool BattleObject::takeFromPool(engine::Transform* parent) {
    if (prefabPath.empty()) return false;
    engine::GameObject* obj = ObjectPoolManager::Instance().getGameObject(prefabPath);
    if (!obj) return false;
    // The handle has to be set before initMonoObjectProperty, which finds the object through it.
    gameObject = obj;
    obj->setParent(parent ? &parent->gameObject() : nullptr);
    obj->transform().localPosition = {};
    initMonoObjectProperty();
    return true;
}

bool BattleObject::instantiateDirectly(engine::Transform* parent) {
    if (prefabPath.empty()) return false;
    engine::TemplatePtr prefab = engine::Resources::loadTemplate(prefabPath);
    if (!prefab) return false;
    engine::GameObject* obj = engine::Engine::current().instantiate(*prefab, parent ? &parent->gameObject() : nullptr);
    gameObject = obj;
    obj->transform().localPosition = {};
    initMonoObjectProperty();
    return true;
}

void BattleObject::returnToPool() {
    // prefabPath must still be the path the object was taken under. A second call finds an empty
    // handle and recycles nothing.
    if (engine::GameObject* obj = gameObject.get()) ObjectPoolManager::Instance().recycleGameObject(prefabPath, obj);
    gameObject.reset();
    healthBarTransform.reset();
    monoObjectProperty.reset();
}
