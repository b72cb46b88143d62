#pragma once
// The hero's four element skills. Each takes the chosen monster's position once, at creation, and strikes
// every enemy within 2 of that point through the owner's hit path with the owner's element rate: wind,
// ice and thunder at once (their effect shows at the strike), the fire ball after falling onto the point.

#include <string>

#include "battle/BattleObject.h"

class SkillObject : public BattleObject {
public:
    BattleHandle owner;
    engine::Handle<engine::GameObject> parent;
    engine::Vec3 born_pos;
    engine::Vec3 targetPos;
    std::string skillPath;
    bool attackState = false;
    float lifeTimer = 0;

    void onDeath() override { isDead = true; }  // no death effect for a skill
    void Clear() override;

protected:
    SkillObject(engine::Transform* parent, BattleObject* owner, BattleObject* target, std::string skillPath);
    bool ownerGone() const { return !owner || owner->isDead; }
    // The pooled effect at targetPos, its sprite-frame player started; false when there is none.
    bool initGameObject();
    // Every living enemy within 2 of targetPos, struck with `rate` (1 when it is not above 0).
    void strikeAroundTarget(float rate);
    void playEffect(bool death);
};

// Wind, ice and thunder: strike at an age of 0.01 s, show their effect until dead_interval.
class InstantSkill : public SkillObject {
public:
    engine::Handle<engine::GameObject> skillForwardGo;  // the warning marker; nothing makes one
    std::string yujingPath = "Prefabs/Game/SkillForward";
    float attack_interval = 0.01f;
    float dead_interval;
    bool deadState = false;

    void onUpdate(float delta) override;
    void initSkillForward(engine::Transform*) { isInit = true; }
    void OnSkillForwardCreateComplete() { isInit = true; }

protected:
    InstantSkill(engine::Transform* parent, BattleObject* owner, BattleObject* target, std::string skillPath,
                 float deadInterval);
    virtual float ownerRate() = 0;
};

class SkillFeng : public InstantSkill {
public:
    SkillFeng(engine::Transform* parent, BattleObject* owner, BattleObject* target);

protected:
    float ownerRate() override { return owner ? owner->getSkillFeng() : 0.0f; }
};

class SkillIce : public InstantSkill {
public:
    SkillIce(engine::Transform* parent, BattleObject* owner, BattleObject* target);

protected:
    float ownerRate() override { return owner ? owner->getSkillBing() : 0.0f; }
};

class SkillThor : public InstantSkill {
public:
    SkillThor(engine::Transform* parent, BattleObject* owner, BattleObject* target);

protected:
    float ownerRate() override { return owner ? owner->getSkillLei() : 0.0f; }
};

class SkillFireBall : public SkillObject {
public:
    engine::Vec3 moveDir;
    float moveSpeed = 10;
    float attack_interval = 0.2f;
    float attackTimer = 0;
    float life_interval = 3;

    SkillFireBall(engine::Transform* parent, BattleObject* owner, BattleObject* target);
    void onUpdate(float delta) override;
};
