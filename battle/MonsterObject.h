#pragma once
// Monsters and the boss: stats from the current map's stat block; they walk to the hero, wind up, swing
// and fire one shot at the hero per swing; a dead monster pays the map's per-kill rewards.

#include <string>

#include "battle/BattleObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/SpriteRenderer.h"

class MonsterProperty {
public:
    BigInteger health_point;
    BigInteger attack_point;
    BigInteger armor_point;
    BigInteger attack_interval;  // milliseconds
    BigInteger attack_speed;
    BigInteger vampire_point;
    BigInteger dodge_point;
    BigInteger critical_rate;
    BigInteger critical_damage;
    BigInteger heal_rate;
};

class MonsterObject : public BattleObject {
public:
    static constexpr const char* kTemplatePrefix = "Prefabs/Game/Monsters/Monster";

    // States: 1 approach, 2 wind-up, 3 swing, 4 skill 1, 5 skill 2.
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> renderer;
    engine::Vec3 born_pos;
    float attackRange = 2;
    engine::Vec3 moveDir;
    float moveSpeed = 3;
    int32_t monsterConfigId = 1001;
    int state = 1;
    float attackTimer = 0;
    float skill1Timer = 0;
    float skill2Timer = 0;
    float attack_anim_interval = 0.45f;
    float skill_1_anim_interval = 0;
    float skill_1_interval = 3;
    float skill_2_anim_interval = 0;
    float skill_2_interval = 3;
    bool isBoss = false;

    MonsterObject(engine::Transform* parent, engine::Vec3 bornPos, int32_t monsterConfigId, bool isBoss);

    void onUpdate(float delta) override;
    void Clear() override;
    void onHealthChange() override;
    void onDeath() override;
    virtual void attack();
    virtual void useSkill1() {}
    virtual void useSkill2() {}
    virtual void prepareUseSkill1();
    void initProperty();

protected:
    // Ordinary monsters come straight down while their y is 2 or more; the boss walks to the hero at once.
    virtual bool descendsFirst() const { return true; }

private:
    void initGameObject(engine::Transform* parent);
    void OnCreateComplete();
    // A skill state's timer runs once more; when its animation time is reached the monster approaches again.
    bool skillAnimationDone(float& timer, float animInterval, float delta);
};

// The behaviour of every boss: a monster with a longer reach that walks straight to the hero.
class MonsterBoss2001 : public MonsterObject {
public:
    MonsterBoss2001(engine::Transform* parent, engine::Vec3 bornPos, int32_t monsterConfigId, bool isBoss);

protected:
    bool descendsFirst() const override { return false; }
};

std::string monsterTemplatePath(int32_t monsterConfigId);
