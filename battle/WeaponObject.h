#pragma once
// The hero's weapons, one kind per role skill group. A weapon takes its rhythm and damage rate from the
// skill chosen for its group and strikes through the hero's hit path, the hero being the attacker.

#include <array>
#include <string>
#include <unordered_map>

#include "battle/BattleObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/SpriteRenderer.h"

class PlayerObject;

class WeaponObject : public BattleObject {
public:
    BattleHandle owner;
    engine::Vec3 bornPos;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> renderer;
    int32_t skillId = 0;
    float damageRate = 1;
    float attackInterval = 1;
    float attackTimer = 0;

    void Clear() override;
    virtual void OnCreateComplete() { isInit = true; }
    // Reads the skill of the weapon's group from the player record: icon, interval and rate.
    virtual void syncSkill();

    // The role skill group of the kind (0: none).
    virtual int group() const = 0;

protected:
    WeaponObject(BattleObject* owner, engine::Vec3 bornPos, std::string path);
    // The concrete kinds call this last in their constructors.
    void initGameObject(engine::Transform* parent);
    bool ownerGone() const { return !owner || owner->isDead; }
    PlayerObject* hero() const;
    // Moves toward `goal` at `speed`; true when then within 0.5 of it.
    bool moveToward(engine::Vec3 goal, float speed, float delta);
    void trigger(const char* name);
};

// The extra firings a lucky draw buys: one or two, each `gap` after the previous one.
class DoubleAttack {
public:
    int doubleAttack = 0;
    float doubleAttackTimer = 0;

    // Advances both timers; true when the weapon fires this frame.
    bool ready(float& attackTimer, float attackInterval, float delta, float gap);
    // After every firing, whether or not a target was found.
    void afterFiring(float& attackTimer);
};

class WeaponSword : public WeaponObject, public DoubleAttack {
public:
    float searchRange = 5;
    float attackRange = 2;
    int state = 1;  // 1 idle, 2 flying out, 3 striking, 4 returning
    engine::Vec3 targetPos;
    float moveSpeed = 16;
    float playAttackAnimInterval = 0.35f;
    float playAttackAnimTimer = 0;

    WeaponSword(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);
    void onUpdate(float delta) override;
    void syncSkill() override;
    int group() const override { return 1; }
};

class WeaponArmor : public WeaponObject {
public:
    static constexpr const char* kEffectTemplate = "Prefabs/Game/Bullets/ArmorEffect";
    float attackRange = 3;
    std::array<engine::Handle<engine::GameObject>, 12> armorEffect;
    std::array<engine::Handle<engine::SpriteRenderer>, 12> armorEffectRender;
    int state = 0;
    float rotateSpeed = 30;

    WeaponArmor(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);
    void OnCreateComplete() override;
    void onUpdate(float delta) override;
    void syncSkill() override;
    void Clear() override;
    int group() const override { return 2; }
};

class WeaponArrow : public WeaponObject, public DoubleAttack {
public:
    float searchRange = 5;
    float attackRange = 2;
    int swordCount = 4;

    WeaponArrow(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);
    void onUpdate(float delta) override;
    void syncSkill() override;
    int group() const override { return 3; }
};

class WeaponMagic : public WeaponObject, public DoubleAttack {
public:
    float searchRange = 5;
    float attackRange = 2;
    int attackLimit = 5;

    WeaponMagic(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);
    void onUpdate(float delta) override;
    void syncSkill() override;
    int group() const override { return 4; }
};

class WeaponLiuxing : public WeaponObject, public DoubleAttack {
public:
    float searchRange = 5;
    float attackRange = 2;
    int state = 0;  // 0 waiting, 1 volley
    int liuxingLimit = 8;
    int liuxingCount = 0;
    float liuxingInterval = 0.07f;
    float liuxingTimer = 0;

    WeaponLiuxing(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);
    void onUpdate(float delta) override;
    void syncSkill() override;
    int group() const override { return 5; }
};

class WeaponCircle : public WeaponObject, public DoubleAttack {
public:
    float searchRange = 7;
    float attackRange = 2;
    int state = 1;  // 1 idle, 2 flying out, 3 lingering, 4 returning
    engine::Vec3 targetPos;
    float moveSpeed = 8;
    float playAttackAnimInterval = 0.2f;
    float playAttackAnimTimer = 0;
    float rotateSpeed = -0.5f;  // degrees a frame
    float checkAttackTimer = 0;
    std::unordered_map<int64_t, int> attackedEnemyDict;

    WeaponCircle(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);
    void onUpdate(float delta) override;
    void syncSkill() override;
    int group() const override { return 6; }

private:
    void hitTest(float delta);
};

// A weapon without behaviour and without a group.
class WeaponBullet : public WeaponObject {
public:
    float attackRange = 5;

    WeaponBullet(engine::Transform* parent, BattleObject* owner, engine::Vec3 bornPos, std::string path);
    void onUpdate(float) override {}
    void syncSkill() override {}
    int group() const override { return 0; }
};
