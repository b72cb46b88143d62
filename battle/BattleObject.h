#pragma once
// Everything of the scene battle that occupies the scene (hero, monsters, boss, weapons, flying sword,
// projectiles, area skills) is a BattleObject: stats as big integers, identity, scene handles, and the one
// hit path every attack goes through (onAttackHurt -> HurtSystem -> onDamage -> onDamageHpEvent).
//
// Ownership: the director's containers own monsters, projectiles and area skills, the hero owns its
// weapons and sword. Every back-reference (a target, a projectile's owner) is a Handle<BattleObject>,
// which tests false once the object is freed, so nothing dangles after a purge or gameOver.

#include <cstdint>
#include <string>

#include "core/MonoObjectProperty.h"
#include "platform/bigint/BigInteger.h"
#include "platform/engine/Engine.h"

enum BattleObjectType : int {
    creature = 1,
    bullet = 2,
    weapon = 3,
    skill = 4,
};

class BattleObject : public engine::Object {
public:
    // Takes its id from the director's element counter.
    BattleObject();
    ~BattleObject() override;

    int64_t id = 0;
    int type = 0;
    int team = 0;
    bool isDead = false;
    engine::Handle<BattleObject> target;
    std::string prefabPath;
    engine::Handle<engine::GameObject> gameObject;
    engine::Handle<engine::GameObject> healthBarTransform;
    engine::Handle<MonoObjectProperty> monoObjectProperty;
    bool isInit = false;

    BigInteger health_point = 1;
    BigInteger max_health_point = 1;
    BigInteger attack_point;
    BigInteger armor_point;
    BigInteger critical_rate;
    BigInteger critical_damage;
    BigInteger final_damage;
    BigInteger attack_speed;
    BigInteger attack_interval = 1000;  // milliseconds
    BigInteger dodge_point;
    BigInteger vampire_point;
    BigInteger heal_rate;
    BigInteger skill_feng;
    BigInteger skill_huo;
    BigInteger skill_bing;
    BigInteger skill_lei;

    virtual void onUpdate(float delta);
    virtual void Clear();
    virtual BigInteger getAttackPoint();
    virtual BigInteger getArmorPoint();
    virtual BigInteger getCriticalRate();
    virtual float getCriticalDamage();
    virtual float getFinalDamage();
    virtual float getAttackSpeed();
    // Seconds between two attacks: attack_interval, shortened by the attack speed.
    virtual float getAttackInterval();
    virtual BigInteger getDodgePoint();
    virtual float getVampirePoint();
    virtual float getHealRate();
    virtual float getSkillFeng();
    virtual float getSkillHuo();
    virtual float getSkillBing();
    virtual float getSkillLei();
    virtual float getSkillFengSpeed();
    virtual float getSkillHuoSpeed();
    virtual float getSkillBingSpeed();
    virtual float getSkillLeiSpeed();
    virtual int64_t getSkillFengCount();
    virtual int64_t getSkillHuoCount();
    virtual int64_t getSkillBingCount();
    virtual int64_t getSkillLeiCount();
    virtual void onAttackHurt(BattleObject* attacker, float damageRate);
    virtual void onHeal(const BigInteger& healValue);
    virtual void onDamage(const BigInteger& damageValue, bool isCritical, BattleObject* attacker);
    virtual void onDamageHpEvent(const BigInteger& damageValue, bool isCritical, BattleObject* attacker);
    virtual void hpChange(const BigInteger& curHealthPoint, const BigInteger& preHealthPoint);
    virtual void onHealthChange();
    virtual void onDeath();
    virtual void onDodge();
    virtual void createDodgeText();
    virtual void createDamageText(const BigInteger& damageValue, bool isCritical);
    virtual void onCritical();
    virtual void onNoCritical();
    virtual bool canBeTarget();
    virtual void onRewardCoin(const BigInteger& damageValue);

    void initMonoObjectProperty();
    const BigInteger& getHealthPoint() const { return health_point; }
    void setHealthPoint(const BigInteger& value) { health_point = value; }
    const BigInteger& getMaxHealthPoint() const { return max_health_point; }
    void setMaxHealthPoint(const BigInteger& value) { max_health_point = value; }

    // The scene object's transform, or nullptr while there is none.
    engine::Transform* transform() const;
    // The scene position (zero without a scene object).
    engine::Vec3 position() const;
    void setPosition(engine::Vec3 p) const;
    bool hasSceneObject() const { return static_cast<bool>(gameObject); }

protected:
    // The health bar of units: its x scale follows health / maximum.
    void applyHealthBar();
    // Takes a pooled object for prefabPath under parent at the origin (tagged); false when there is none.
    bool takeFromPool(engine::Transform* parent);
    // Loads and instantiates prefabPath directly under parent at the origin (tagged); false when missing.
    bool instantiateDirectly(engine::Transform* parent);
    // Gives the scene object back to the pool under prefabPath and drops the handles.
    void returnToPool();
};

using BattleHandle = engine::Handle<BattleObject>;
